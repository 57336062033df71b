#include "placement.h"

#include <QtGlobal>

QRect PlaceBeside(QRect window, QSize size, QRect available) {
  if (available.isEmpty()) return QRect(QPoint(window.right() + 1, window.top()), size);
  size = size.boundedTo(available.size());
  const int roomRight = available.right() - window.right();
  const int roomLeft = window.left() - available.left();
  int x = 0;
  if (roomRight >= size.width())
    x = window.right() + 1;
  else if (roomLeft >= size.width())
    x = window.left() - size.width();
  else  // over the window, against the screen's edge on its roomier side: it covers the least
    x = roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left();
  // QRect's right and bottom are its last pixels: the place ends on them.
  x = qBound(available.left(), x, available.right() + 1 - size.width());
  const int y = qBound(available.top(), window.top(), available.bottom() + 1 - size.height());
  return QRect(QPoint(x, y), size);
}
