// The two kinds of control the window builds its calendar of: labels that
// report clicks (the grid's cells, 今, the link) and the drawing panel
// Picture1 that holds them and draws the grid lines over them.
#pragma once

#include <QLabel>
#include <QRgb>
#include <QWidget>
#include <span>

// A label that reports a click (press and release inside it).  One that takes
// the keyboard focus (今, the link) reports Enter and Space as a click too and
// shows a focus frame.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();
  void doubleClicked();  // with the left button, after the click of its first press

 protected:
  // The left button pressed and let go inside the label is a click.
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  // Enter and Space, and the focus frame, when it takes the focus.
  void keyPressEvent(QKeyEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  bool pressed_ = false;
};

// A line the panel draws, in twips of the panel: from (x1, y1) to (x2, y2),
// `width` pixels wide.
struct PanelLine {
  int x1, y1, x2, y2, width;
  QRgb colour;
};

// The drawing panel Picture1: holds the calendar and draws its lines
// (LineH(0) .. LineH(17)) above its children.  The wheel over gridArea (in
// pixels of the panel) turns the month.
class CalendarPanel : public QWidget {
  Q_OBJECT
 public:
  CalendarPanel(std::span<const PanelLine> lines, QRect gridArea, QWidget* parent = nullptr);
  void RaiseLines();               // keeps the lines above controls added later
  void WatchWheel(QWidget* cell);  // the wheel over a grid cell turns the month too

 signals:
  void wheelTurned(int steps);  // whole notches over the grid, positive away from the user

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TurnWheel(QPoint position, int angle);  // true when over the grid
  QWidget* lines_;
  QRect gridArea_;
  int wheelRemainder_ = 0;
};
