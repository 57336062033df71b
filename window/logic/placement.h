// Where a window opened beside another goes on the screen.
#pragma once

#include <QRect>
#include <QSize>

// The place of a window of `size` beside `window` (both frames included) in
// the `available` part of a screen, never over `keepClear` (a part of
// `window`, such as its calendar) where the screen leaves room for it:
//  - to the right of `window` where that has room, else to its left;
//  - else over the rest of `window`, on the side of `keepClear` with more
//    room, against the screen's edge there and narrowed to that room (down to
//    `minimumWidth`);
//  - else over `window` against the screen's edge on the side with more room,
//    so that it covers as little of it as it can.
// Level with the window's top, moved up as far as needed to end on the
// screen.  Never off the available area: a size larger than it is cut to it.
// With no available area (no screen), simply to the right of `window`.
QRect PlaceBeside(QRect window, QRect keepClear, QSize size, int minimumWidth, QRect available);
