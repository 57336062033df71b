// Where the details view goes beside the window.
#include <gtest/gtest.h>

#include "placement.h"

namespace {

// The calendar's place in a window frame placed at `window`.
QRect CalendarOf(QRect window) { return QRect(window.x() + 25, window.y() + 31, 425, 360); }

TEST(Placement, BesideTheWindowWhereThereIsRoomNeverOverTheCalendarAndAlwaysOnTheScreen) {
  const QSize details(360, 470);
  const QRect screen(0, 0, 1280, 800);
  // In the plain cases the view touches the window. On the right it starts at window x + 622: 100
  // + 622 = 722 ends at 1082 within 1280, and 298 + 622 = 920 ends exactly at 1280. On the left it
  // ends at window x: 600 - 360 = 240.
  const struct {
    const char* where;
    QRect window, available;
    QRect place;
  } cases[] = {
      {"right", {100, 100, 622, 470}, screen, {722, 100, 360, 470}},
      {"right, to the last pixel", {298, 100, 622, 470}, screen, {920, 100, 360, 470}},
      {"left", {600, 50, 622, 470}, screen, {240, 50, 360, 470}},
      {"neither: over the search side, against the right edge", {329, 165, 622, 470}, screen, {920, 165, 360, 470}},
      {"neither: left of the calendar, narrowed", {300, 0, 622, 470}, {0, 0, 1000, 800}, {0, 0, 325, 470}},
      {"twice the scale on 1920×1200: right of the calendar, narrowed",
       {170, 79, 622, 470},
       {0, 0, 960, 600},
       {620, 79, 340, 470}},
      {"moved up to end on the screen", {100, 600, 622, 470}, screen, {722, 330, 360, 470}},
      {"window above the screen's top", {100, -50, 622, 470}, screen, {722, 0, 360, 470}},
      {"cut to a small screen, right of the calendar", {0, 0, 622, 470}, {0, 0, 800, 400}, {450, 0, 350, 400}},
      {"no room beside the calendar: against the roomier edge", {0, 0, 622, 470}, {0, 0, 600, 500}, {0, 0, 360, 470}},
      {"a second screen", {1400, 100, 622, 470}, {1280, 0, 1920, 1040}, {2022, 100, 360, 470}},
      {"no screen", {100, 100, 622, 470}, {}, {722, 100, 360, 470}},
  };
  for (const auto& c : cases) {
    // CalendarOf gives the rectangle the view must not cover. In the narrowed case it spans x 325
    // to 750, so the view at x 0 is cut to 325 wide.
    const QRect place = PlaceBeside(c.window, CalendarOf(c.window), details, 240, c.available);
    EXPECT_EQ(place, c.place) << c.where << ": " << place.x() << "," << place.y() << " " << place.width() << "×"
                              << place.height();
    // An empty available rectangle stands for no screen and skips the containment check; the view
    // then goes right of the window as on a large screen.
    if (!c.available.isEmpty()) {
      EXPECT_TRUE(c.available.contains(place)) << c.where;
    }
  }
}

}  // namespace
