#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "day_numbers.h"
#include "growable_array.h"

using namespace ModuleQuenboXelmar;

TEST(JulianDayFromDate, KnownDays) {
  struct Case {
    int y, m, d;
    double hours, expected;
  };
  const Case cases[] = {
      {2000, 1, 1, 12, 2451545},   {1927, 12, 30, 12, 2425245}, {1928, 1, 1, 12, 2425247}, {1600, 1, 1, 12, 2305448},
      {9999, 12, 31, 12, 5373484}, {2000, 2, 29, 0, 2451603.5}, {2000, 3, 1, 12, 2451605}, {1900, 3, 1, 12, 2415080},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(JulianDayFromDate(c.y, c.m, c.d, c.hours), c.expected) << c.y << "-" << c.m << "-" << c.d;
}

TEST(JulianDayFromDate, ConsecutiveDaysAcrossTheRangeDifferByOne) {
  double previous = JulianDayFromDate(1599, 12, 31, 12);
  for (int y = 1600; y <= 9999; y += 1) {
    for (int m = 1; m <= 12; ++m) {
      using namespace std::chrono;
      const int length = int(unsigned((year{y} / month{unsigned(m)} / last).day()));
      for (int d = 1; d <= length; d += (length - 1)) {  // first and last day of each month
        const double n = JulianDayFromDate(y, m, d, 12);
        if (d == 1) {
          ASSERT_EQ(n, previous + 1) << y << "-" << m;
        }
        previous = n;
      }
    }
  }
}

TEST(DayNumber, MidnightBelongsToTheDayItStarts) {
  const double n = JulianDayFromDate(2012, 1, 23, 12);
  EXPECT_EQ(DayNumberOf(n - 0.5), n);
  EXPECT_EQ(DayNumberOf(n + 0.4999), n);
  EXPECT_EQ(DayNumberOf(n + 0.5), n + 1);
}

TEST(TruncatedDivide, RoundsTowardZero) {
  EXPECT_EQ(TruncatedDivide(-13, 12), -1);
  EXPECT_EQ(TruncatedDivide(-2, 12), 0);
  EXPECT_EQ(TruncatedDivide(13, 12), 1);
  EXPECT_EQ(TruncatedDivide(0, 12), 0);
}

TEST(RealHelpers, RemaindersAndArcTangent) {
  EXPECT_EQ(FloorRemainder(-30, 360), 330);
  EXPECT_EQ(FloorRemainder(360, 360), 0);
  EXPECT_EQ(FloorRemainder(725, 360), 5);
  EXPECT_DOUBLE_EQ(NormalizedRadians(-90), 270 * DegreeToRadian);

  EXPECT_EQ(ArcTan2(0, 0), 0);
  EXPECT_EQ(ArcTan2(1, 0), 1.570796326794895);
  EXPECT_EQ(ArcTan2(-1, 0), -1.570796326794895);
  EXPECT_DOUBLE_EQ(ArcTan2(0, -1), 3.14159265358979);
  EXPECT_DOUBLE_EQ(ArcTan2(-1, -1), 3.9269908169872383);
}

TEST(GrowableArray, AppendRemoveAndRound) {
  std::vector<double> a{1.0};
  AppendElement(a, 2.0);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(LastElement(a), 2.0);

  RemoveElementAt(a, LowerBound(a));
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], 2.0);
  RemoveElementAt(a, 0);  // the only element stays: the array never becomes empty
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], 2.0);

  std::vector<double> instants{2455950.153, 2455949.5, 2455950.4999};
  RoundToDayNumbers(instants);
  EXPECT_EQ(instants, (std::vector<double>{2455950, 2455950, 2455950}));
}
