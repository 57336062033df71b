// The details view of the selected day: a tool window beside the calendar
// that shows everything the calendar says about the day, the almanac
// included, as one text to read, select and copy.  It follows the selection
// while it is open; the text comes whole from the headless view
// (CalendarView::DetailsText).
#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "calendar_grid.h"
#include "form_dravik.h"
#include "placement.h"

namespace {

// The details view's width; its height is the window's.  Where the screen
// has no room beside the window it may be narrowed to this, to keep off the
// calendar.
constexpr int kDetailsWidth = 360;
constexpr int kDetailsMinimumWidth = 240;

}  // namespace

void FormDravik::CreateDetailsAction() {
  // The grid takes Enter itself (CalendarGrid::detailsRequested), only when
  // it has the focus; the action's shortcut shows the key in the menu, which
  // keeps Enter for its own items, and acts nowhere else.
  DetailsAction = new QAction(this);
  DetailsAction->setShortcut(QKeySequence(Qt::Key_Return));
  DetailsAction->setShortcutContext(Qt::WidgetShortcut);
  connect(DetailsAction, &QAction::triggered, this, &FormDravik::ShowDetails);
  connect(Grid, &CalendarGrid::detailsRequested, this, &FormDravik::ShowDetails);
}

void FormDravik::ShowDetails() {
  if (!details_ || !details_->isVisible()) {
    OpenDetails();
    return;
  }
  details_->raise();
  details_->activateWindow();
  if (auto* text = details_->findChild<QPlainTextEdit*>(QStringLiteral("DetailsText")))
    text->setFocus(Qt::OtherFocusReason);
}

void FormDravik::OpenDetails() {
  if (details_ && details_->isVisible()) {
    details_->raise();
    return;
  }
  if (!details_) {
    auto* box = new QDialog(this, Qt::Tool);
    box->setObjectName(QStringLiteral("Details"));
    // Shown beside the window, it leaves the window active and the focus in
    // the grid.
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* text = new QPlainTextEdit(box);
    text->setObjectName(QStringLiteral("DetailsText"));
    text->setReadOnly(true);
    // A caret to read by, select with Shift and the arrows and copy (Ctrl+A,
    // Ctrl+C); Tab goes on to the button.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setTabChangesFocus(true);
    text->setFocusPolicy(Qt::StrongFocus);
    auto* close = new QPushButton(box);
    close->setObjectName(QStringLiteral("DetailsClose"));
    close->setAutoDefault(false);  // Enter in the text closes nothing
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(text);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, box, &QDialog::reject);
    // Esc (QDialog's own key) and 关闭 close it; the focus returns to the grid.
    connect(box, &QDialog::rejected, this, [this] {
      if (!isVisible()) return;
      activateWindow();
      FocusGrid();
    });
    details_ = box;
  }
  LayOutDetails();
  PlaceDetails();
  details_->show();
}

void FormDravik::PlaceDetails() {
  // Beside the window on its screen, right if there is room, else left,
  // else over the window's search side, never over the calendar where the
  // screen leaves room; the frame the window manager puts around this window
  // is counted around the details view too.
  const QSize frame = frameGeometry().size() - size();
  const QRect available = screen() ? screen()->availableGeometry() : QRect();
  const QRect place = PlaceBeside(frameGeometry(), CalendarOnScreen(), QSize(kDetailsWidth, height()) + frame,
                                  kDetailsMinimumWidth + frame.width(), available);
  details_->resize(place.size() - frame);
  details_->move(place.topLeft());
}

QRect FormDravik::CalendarOnScreen() const { return QRect(Picture1->mapToGlobal(QPoint(0, 0)), Picture1->size()); }

void FormDravik::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window moved under the open details view: the view moves off the
  // calendar again.
  if (details_ && details_->isVisible() && details_->frameGeometry().intersects(CalendarOnScreen())) PlaceDetails();
}

void FormDravik::LayOutDetails() {
  if (!details_) return;
  details_->setWindowTitle(Tr("日期详情"));
  auto* text = details_->findChild<QPlainTextEdit*>(QStringLiteral("DetailsText"));
  auto* close = details_->findChild<QPushButton*>(QStringLiteral("DetailsClose"));
  if (!text || !close) return;
  text->setAccessibleName(Tr("日期详情"));
  close->setText(Tr("关闭"));
  // With no day selected it keeps the last day it described, as the panel does.
  const QString details = view_.DetailsText();
  if (details.isEmpty() || details == text->toPlainText()) return;
  text->setPlainText(details);  // the caret at the start, to read from the top
}
