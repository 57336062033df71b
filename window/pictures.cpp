/*
 * Draws the program's pictures with QPainter as vector shapes sized from a box, so they scale to
 * any size. Each painter takes the shorter side of its box as its unit and places every shape as a
 * fraction of that side. A PictureStroke guard turns on antialiasing and restores the caller's
 * painter state afterwards. CalendarIcon renders the icon painter into pixmaps of several sizes,
 * and PictureBox calls whichever painter it was given on each repaint.
 */
#include "pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Bold text at a whole pixel size of at least 1, taken from the first of these CJK families that
// is installed.
QFont SealFont(qreal pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                    QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(qMax(1, qRound(pixelSize)));
  font.setBold(true);
  return font;
}

// The side of the square a picture is drawn to: the box's shorter side.
qreal SideOf(const QRectF& box) { return qMin(box.width(), box.height()); }

// A square of `part` of the side, centred in the box.
QRectF CentredSquare(const QRectF& box, qreal part) {
  // Example: a 100 by 60 box with part 0.5 gives s = 60 and a 30 by 30 square around the box's
  // centre.
  const qreal s = SideOf(box);
  return QRectF(box.center().x() - s * part / 2, box.center().y() - s * part / 2, s * part, s * part);
}

// The painter as a picture wants it, smoothed, for the time one is drawn;
// as it was afterwards.
class PictureStroke {
 public:
  // The save here and the restore in the destructor bracket every pen, brush, font and hint set
  // while drawing, so the caller's painter comes back unchanged. Copying is deleted so that each
  // save is matched by exactly one restore.
  explicit PictureStroke(QPainter& painter) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
  }
  ~PictureStroke() { painter_.restore(); }
  PictureStroke(const PictureStroke&) = delete;
  PictureStroke& operator=(const PictureStroke&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace

void PaintCalendarIcon(QPainter& painter, const QRectF& box) {
  const PictureStroke stroke(painter);
  const qreal s = SideOf(box);
  // The page is 0.88 of the side wide and 0.84 tall, and its top sits 0.40 above the centre, which
  // leaves room above it for the rings.
  const QRectF page(box.center().x() - s * 0.44, box.center().y() - s * 0.40, s * 0.88, s * 0.84);
  const qreal radius = s * 0.10;

  // The page with a thin dark rim.
  painter.setPen(QPen(QColor(0x60, 0x20, 0x20), qMax<qreal>(1.0, s / 32)));
  // The rim pen is at least one pixel wide, so it still shows at 16 pixels, where s / 32 would be
  // only half a pixel.
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(page, radius, radius);

  // The red head of the page.
  QPainterPath head;
  const QRectF headBox(page.left(), page.top(), page.width(), page.height() * 0.30);
  head.addRoundedRect(headBox, radius, radius);
  QPainterPath lower;
  // Uniting the rounded head with a plain rectangle over its lower half keeps the top corners
  // round and makes the bottom corners square where the head meets the white page.
  lower.addRect(headBox.adjusted(0, headBox.height() / 2, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xD0, 0x10, 0x10));
  painter.drawPath(head.united(lower));

  // Two binding rings.
  painter.setBrush(QColor(0x50, 0x50, 0x50));
  const qreal ring = s * 0.07;
  for (const qreal x : {0.30, 0.70}) {
    // Each ring starts one ring height above the page and is 2.2 rings tall, so it sticks out over
    // the top edge and runs down into the red head.
    painter.drawRoundedRect(QRectF(page.left() + page.width() * x - ring / 2, page.top() - ring, ring, ring * 2.2),
                            ring / 2, ring / 2);
  }

  // The character 历 on the page; below 24 pixels a few day marks read better.
  const QRectF body(page.left(), headBox.bottom(), page.width(), page.bottom() - headBox.bottom());
  if (s >= 24) {
    painter.setPen(QColor(0xB0, 0x00, 0x00));
    painter.setFont(SealFont(body.height() * 0.80));
    painter.drawText(body, Qt::AlignCenter, QStringLiteral("历"));
  } else {
    painter.setBrush(QColor(0xB0, 0x00, 0x00));
    // Three bars in a row of four cells, each starting half a cell in. At s = 16 the page is 14.08
    // wide, which gives cells of 3.52.
    const qreal cell = body.width() / 4;
    for (int i = 0; i < 3; ++i) {
      painter.drawRect(
          QRectF(body.left() + cell * (i + 0.5), body.top() + body.height() * 0.3, cell * 0.6, body.height() * 0.4));
    }
  }
}

void PaintCopyrightBadge(QPainter& painter, const QRectF& box) {
  const PictureStroke stroke(painter);
  const qreal s = SideOf(box);
  const QRectF disc = CentredSquare(box, 0.94);
  // The gradient is centred up and to the left of the disc's centre, so the upper left is the
  // lighter side.
  QRadialGradient fill(disc.center() - QPointF(s * 0.15, s * 0.15), s * 0.6);
  fill.setColorAt(0, QColor(0x50, 0x90, 0xF0));
  fill.setColorAt(1, QColor(0x10, 0x40, 0xA0));
  painter.setPen(QPen(QColor(0x08, 0x28, 0x70), s / 24));
  painter.setBrush(fill);
  painter.drawEllipse(disc);

  // The ring and the open C of the copyright mark, in white.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, s * 0.06));
  painter.drawEllipse(disc.adjusted(s * 0.12, s * 0.12, -s * 0.12, -s * 0.12));
  QPen letter(Qt::white, s * 0.09);
  letter.setCapStyle(Qt::RoundCap);
  painter.setPen(letter);
  const QRectF c = disc.adjusted(s * 0.29, s * 0.29, -s * 0.29, -s * 0.29);
  // Qt takes angles in sixteenths of a degree, counterclockwise from three o'clock. The arc runs
  // from 45 to 315 degrees and leaves the gap on the right that makes the C.
  painter.drawArc(c, 45 * 16, 270 * 16);
}

void PaintSeal(QPainter& painter, const QRectF& box) {
  const PictureStroke stroke(painter);
  const qreal s = SideOf(box);
  const QRectF seal = CentredSquare(box, 0.92);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC8, 0x10, 0x20));
  painter.drawRoundedRect(seal, s * 0.10, s * 0.10);
  painter.setPen(QPen(Qt::white, s * 0.05));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(seal.adjusted(s * 0.08, s * 0.08, -s * 0.08, -s * 0.08), s * 0.06, s * 0.06);
  painter.setPen(Qt::white);
  painter.setFont(SealFont(s * 0.58));
  painter.drawText(seal, Qt::AlignCenter, QStringLiteral("历"));
}

QIcon CalendarIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    // A new QPixmap's contents are undefined, so it is cleared to transparent first. The painter
    // is ended before the pixmap is added to the icon. Of these sizes, only 16 falls below 24 and
    // gets day marks instead of the character.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintCalendarIcon(painter, QRectF(0, 0, size, size));
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

PictureBox::PictureBox(Painter painter, QWidget* parent) : QWidget(parent), painter_(std::move(painter)) {}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A box given an empty function paints nothing.
  if (painter_) painter_(painter, QRectF(rect()));
}
