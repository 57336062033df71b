#include "drop_down_list.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) { setEditable(false); }

void DropDownList::showPopup() {
  QComboBox::showPopup();
  if (openedHeight_ <= 0) return;
  QWidget* popup = view()->window();
  if (popup == window()) return;

  // Qt placed the list below the box, or above it when there was no room.
  const QRect box(mapToGlobal(QPoint(0, 0)), size());
  QRect place = popup->geometry();
  const bool above = place.bottom() < box.center().y();
  place.setHeight(qMax(openedHeight_ - height(), 1));
  const QScreen* shown = screen();
  const QRect room = shown ? shown->availableGeometry() : QRect();
  if (above) {
    place.moveBottom(box.top() - 1);
  } else {
    place.moveTop(box.bottom() + 1);
    if (room.isValid() && place.bottom() > room.bottom()) place.moveBottom(box.top() - 1);
  }
  popup->setGeometry(place);
}

void DropDownList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QString text = option.currentText;
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
  const QRect field(2, 0, qMax(0, arrow.left() - 2), height());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.setClipRect(field);
  painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter, text);
}

namespace ModuleQuenboXelmar {

void SetDropDownHeight(QComboBox* box, int32_t heightPixels) {
  if (box == nullptr || qobject_cast<QGroupBox*>(box->parentWidget()) != nullptr) return;
  if (auto* list = dynamic_cast<DropDownList*>(box)) list->SetOpenedHeight(heightPixels);
  // Whole rows that fit below the closed box; the exact height comes from
  // DropDownList::showPopup.
  const int row = qMax(1, box->view()->sizeHintForRow(0));
  box->setMaxVisibleItems(qMax(1, (heightPixels - box->height()) / row));
}

}  // namespace ModuleQuenboXelmar
