// The program's own pictures, drawn with QPainter as vector shapes so that
// they stay sharp at every screen density: the window icon, the copyright
// badge (Image1) and the red seal (Image5(2)).
#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>

class QPainter;

// The window icon: a tear-off calendar page with a red head.
void PaintCalendarIcon(QPainter& painter, const QRectF& box);
// A round blue badge with a copyright ring.
void PaintCopyrightBadge(QPainter& painter, const QRectF& box);
// A square red seal with the character 历.
void PaintSeal(QPainter& painter, const QRectF& box);

// The icon rendered at the usual sizes (16 .. 256 pixels).
QIcon CalendarIcon();

// A picture control that draws itself with one of the painters above,
// stretched to its box.
class PictureBox : public QWidget {
 public:
  using Painter = std::function<void(QPainter&, const QRectF&)>;
  PictureBox(Painter painter, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Painter painter_;
};
