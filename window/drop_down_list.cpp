#include "drop_down_list.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <utility>

namespace {

// Opens the list below the box as a plain list with a scroll bar, the way
// the design's drop-down lists open, rather than as a menu laid over the box
// with scroll arrows (which the Fusion style would choose, placing the
// current item where it likes and eating two rows for the arrows).
class PlainListStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Rows of the opened list, all of the list's row height.
class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(DropDownList* box) : QStyledItemDelegate(box), box_(box) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), box_->RowHeight());
  }

 private:
  DropDownList* box_;
};

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // The wheel does not take the focus (see wheelEvent).
  setFocusPolicy(Qt::StrongFocus);
  auto* plain = new PlainListStyle();
  plain->setParent(this);
  setStyle(plain);
  setItemDelegate(new RowDelegate(this));
  connect(this, &QComboBox::activated, this, [this] {
    if (std::exchange(closing_, false)) emit chosenFromList();
  });
}

int DropDownList::RowHeight() const {
  const QFont& shown = font();
  const qreal em = shown.pixelSize() > 0 ? shown.pixelSize() : shown.pointSizeF() * logicalDpiY() / 72.0;
  return int(std::ceil(em * 1.3));
}

void DropDownList::showPopup() {
  QComboBox::showPopup();
  QAbstractItemView* list = view();
  QWidget* popup = list->window();
  if (popup == window()) return;

  if (openedHeight_ > 0) {
    // Whole rows below the box, no more than the items.
    const int frame = popup->height() - list->viewport()->height();
    const int room = qMax(openedHeight_ - height() - frame, RowHeight());
    const int rows = qMin(count(), qMax(1, room / RowHeight()));
    QRect place = popup->geometry();
    place.setHeight(rows * RowHeight() + frame);

    // Qt placed the list below the box, or above it when there was no room.
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    const bool above = place.bottom() < box.center().y();
    const QScreen* shown = screen();
    const QRect screenRoom = shown ? shown->availableGeometry() : QRect();
    if (above) {
      place.moveBottom(box.top() - 1);
    } else {
      place.moveTop(box.bottom() + 1);
      if (screenRoom.isValid() && place.bottom() > screenRoom.bottom()) place.moveBottom(box.top() - 1);
    }
    popup->setGeometry(place);
  }

  // The current item in the middle of the list, selected.
  const QModelIndex current = model()->index(currentIndex(), modelColumn(), rootModelIndex());
  list->setCurrentIndex(current);
  list->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void DropDownList::hidePopup() {
  // A choice in the list closes it and then reports the item activated.
  closing_ = true;
  QComboBox::hidePopup();
  QTimer::singleShot(0, this, [this] { closing_ = false; });
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
  closing_ = false;
  QComboBox::keyPressEvent(event);
}

void DropDownList::wheelEvent(QWheelEvent* event) {
  // A wheel turned over a box the user is not working in is no choice: it
  // goes on to what lies under the box.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  closing_ = false;
  QComboBox::wheelEvent(event);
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
