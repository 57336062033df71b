/*
 * Gives the window's calendar its clickable labels and its drawing panel. A ClickLabel counts a
 * left press followed by a release inside it as a click, and one with Tab focus also counts Enter,
 * Return and Space as a click and draws a focus frame. CalendarPanel keeps a line layer over the
 * whole panel and raises it above its children. The wheel, whether it reaches the panel directly
 * or a watched cell, is added up into whole notches and emitted while over the grid area.
 */
#include "calendar_panel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

namespace {

// Paints the lines of Picture1 above its controls; clicks pass through.
class LineLayer : public QWidget {
 public:
  LineLayer(std::span<const PanelLine> lines, QWidget* parent) : QWidget(parent), lines_(lines) {
    setObjectName(QStringLiteral("LineH"));
    // Clicks and tooltips reach the labels beneath the lines.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const PanelLine& line : lines_) {
      QPen pen(QColor::fromRgb(line.colour), line.width);
      pen.setCapStyle(Qt::FlatCap);
      painter.setPen(pen);
      // Twips become pixels at 15 to the pixel, so 1500 twips draws at 100 pixels.
      painter.drawLine(QLineF(line.x1 / 15.0, line.y1 / 15.0, line.x2 / 15.0, line.y2 / 15.0));
    }
  }

 private:
  std::span<const PanelLine> lines_;
};

}  // namespace

// ---------------------------------------------------------------------------

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
  // Accepting the press keeps it from travelling up to the panel.
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that began with another button, or a release outside the label, is no click, so
  // dragging off the label cancels it.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  event->accept();
  if (click) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  QLabel::mouseDoubleClickEvent(event);  // the second press of the pair, as a press
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Only labels that take Tab focus treat these keys as a click; the rest pass them to QLabel.
      if (focusPolicy() & Qt::TabFocus) {
        event->accept();
        emit clicked();
        return;
      }
      break;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = rect();
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// ---------------------------------------------------------------------------

CalendarPanel::CalendarPanel(std::span<const PanelLine> lines, QRect gridArea, QWidget* parent)
    : QWidget(parent), lines_(new LineLayer(lines, this)), gridArea_(gridArea) {}

void CalendarPanel::RaiseLines() {
  // The layer is resized to the panel on each call, because the panel may have been resized since.
  lines_->setGeometry(rect());
  lines_->raise();
}

// The cells get wheel events before the panel does, so the filter takes them there.
void CalendarPanel::WatchWheel(QWidget* cell) { cell->installEventFilter(this); }

bool CalendarPanel::TurnWheel(QPoint position, int angle) {
  // Outside the grid the remainder is left as it is and the event is not taken.
  if (!gridArea_.contains(position)) return false;
  wheelRemainder_ += angle;
  // Integer division truncates toward zero, so the remainder keeps its sign: 60 then 120 gives
  // 180, one step, 60 left; −150 gives −1 step, −30 left.
  const int steps = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
  wheelRemainder_ -= steps * QWheelEvent::DefaultDeltasPerStep;
  if (steps != 0) emit wheelTurned(steps);
  return true;
}

void CalendarPanel::wheelEvent(QWheelEvent* event) {
  // The event is accepted only over the grid, so a wheel turned elsewhere goes on to the parent.
  event->setAccepted(TurnWheel(event->position().toPoint(), event->angleDelta().y()));
}

bool CalendarPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return false;
  const auto* cell = static_cast<QWidget*>(watched);
  const auto* wheel = static_cast<QWheelEvent*>(event);
  // The cell's point is mapped into the panel so that gridArea can test it; true consumes the
  // wheel before the label sees it.
  return TurnWheel(cell->mapTo(this, wheel->position().toPoint()), wheel->angleDelta().y());
}
