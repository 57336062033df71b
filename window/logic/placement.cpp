#include "placement.h"

#include <QtGlobal>

QRect PlaceBeside(QRect window, QRect keepClear, QSize size, int minimumWidth, QRect available) {
  if (available.isEmpty()) return QRect(QPoint(window.right() + 1, window.top()), size);
  size = size.boundedTo(available.size());
  // QRect's right and bottom are its last pixels: a place ends on them.
  const int roomRight = available.right() - window.right();
  const int roomLeft = window.left() - available.left();
  const int clearRight = available.right() - keepClear.right();
  const int clearLeft = keepClear.left() - available.left();
  int x = 0;
  if (roomRight >= size.width()) {
    x = window.right() + 1;
  } else if (roomLeft >= size.width()) {
    x = window.left() - size.width();
  } else if (qMax(clearRight, clearLeft) >= qMin(minimumWidth, size.width())) {
    // Over the part of the window beside what it keeps clear.
    if (clearRight >= clearLeft) {
      size.setWidth(qMin(size.width(), clearRight));
      x = available.right() + 1 - size.width();
    } else {
      size.setWidth(qMin(size.width(), clearLeft));
      x = available.left();
    }
  } else {  // over the window, against the screen's edge on its roomier side: it covers the least
    x = roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left();
  }
  x = qBound(available.left(), x, available.right() + 1 - size.width());
  const int y = qBound(available.top(), window.top(), available.bottom() + 1 - size.height());
  return QRect(QPoint(x, y), size);
}
