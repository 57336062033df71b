// Where a window opened beside another goes on the screen.
#pragma once

#include <QRect>
#include <QSize>

// The place of a window of `size` beside `window` (both frames included) in
// the `available` part of a screen: to its right where that has room, else
// to its left, else over it against the screen's edge on the side with more
// room, so that it covers as little of it as it can; level with its top,
// moved up as far as needed to end on the screen.  Never off the available area: a
// size larger than it is cut to it.  With no available area (no screen),
// simply to the right of `window`.
QRect PlaceBeside(QRect window, QSize size, QRect available);
