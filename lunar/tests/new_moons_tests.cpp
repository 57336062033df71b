#include <gtest/gtest.h>

#include "day_numbers.h"
#include "new_moons.h"

using namespace ModuleQuenboXelmar;

TEST(NewMoonOfLunation, FirstEditionSeries) {
  EXPECT_NEAR(NewMoonOfLunation(0), 2451550.260248, 1e-6);
  EXPECT_NEAR(NewMoonOfLunation(-283), 2443192.651174, 1e-6);
  EXPECT_NEAR(NewMoonOfLunation(149), 2455949.819763, 1e-6);
  EXPECT_EQ(DayNumberOf(NewMoonOfLunation(149) + ZoneTimeOffset), JulianDayFromDate(2012, 1, 23, 12));
}

TEST(NewMoonsBetween, ListsAYearInLocalTime) {
  std::vector<double> list;
  NewMoonsBetween(JulianDayFromDate(2012, 1, 1, 0), JulianDayFromDate(2012, 12, 31, 23.999), list);
  const int days[][2] = {{1, 23}, {2, 22}, {3, 22}, {4, 21}, {5, 21}, {6, 19},
                         {7, 19}, {8, 17}, {9, 16}, {10, 15}, {11, 14}, {12, 13}};
  ASSERT_EQ(list.size(), 12u);
  for (size_t i = 0; i < 12; ++i)
    EXPECT_EQ(DayNumberOf(list[i]), JulianDayFromDate(2012, days[i][0], days[i][1], 12)) << i;
  for (size_t i = 1; i < list.size(); ++i) EXPECT_NEAR(list[i] - list[i - 1], 29.53, 0.4);
}

TEST(NewMoonsBetween, OffsetIsChosenByTheStartOfTheRange) {
  std::vector<double> before, after;
  const double start = 2425245.0;
  NewMoonsBetween(start - 1e-6, start + 400, before);
  NewMoonsBetween(start, start + 400, after);
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(after[i] - before[i], ZoneTimeOffset - LocalMeanTimeOffset, 1e-9) << i;
  }
  // Even a new moon long after 1928-01-01 keeps 7 h 45 min 40 s in the earlier range.
  EXPECT_GT(before.back(), JulianDayFromDate(1928, 12, 1, 0));
}

TEST(NewMoonsBetween, ShortRangesAndBoundaries) {
  std::vector<double> list{1, 2, 3};
  const double moon = NewMoonOfLunation(149) + ZoneTimeOffset;
  NewMoonsBetween(moon, moon, list);  // end at start: exactly the first new moon
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], moon);
  NewMoonsBetween(moon - 35, moon - 25, list);  // the single neighbouring new moon
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], NewMoonOfLunation(148) + ZoneTimeOffset);
  const double next = NewMoonOfLunation(150) + ZoneTimeOffset;
  NewMoonsBetween(moon, next, list);  // a new moon exactly at end is not listed
  ASSERT_EQ(list.size(), 1u);
  NewMoonsBetween(moon, next + 1e-6, list);
  ASSERT_EQ(list.size(), 2u);
}

TEST(NewMoonsBetween, ResultDoesNotDependOnTheGuess) {
  // Starts spread over a lunation and beyond give the first new moon at or after start.
  for (double start = 2305448; start < 5373484; start += 97013.3) {
    std::vector<double> list;
    NewMoonsBetween(start, start + 1, list);
    EXPECT_GE(list[0], start);
    EXPECT_LT(list[0] - start, 29.9);
  }
}
