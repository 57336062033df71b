#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "day_numbers.h"
#include "growable_array.h"
#include "wannianli/floor_mod.h"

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

// The date arithmetic is in integers; the rule it was written with forms the
// quotient in double precision: sign(a) × Int(|a| / b).  Both agree on every
// number around zero, at the ends of the 32-bit range and on a sample between.
TEST(TruncatedDivide, AgreesWithTheQuotientInDoublePrecision) {
  const auto rule = [](int32_t a, int32_t b) {
    const double sign = a > 0 ? 1.0 : (a < 0 ? -1.0 : 0.0);
    return static_cast<int32_t>(sign * std::floor(std::fabs(static_cast<double>(a)) / static_cast<double>(b)));
  };
  std::mt19937 random(27);
  std::uniform_int_distribution<int32_t> anywhere(INT32_MIN, INT32_MAX);
  for (const int32_t b : {1, 3, 4, 7, 12, 100, 400, 146097, INT32_MAX - 1, INT32_MAX}) {
    for (int32_t a = -3'000'000; a <= 3'000'000; ++a) ASSERT_EQ(TruncatedDivide(a, b), rule(a, b)) << a << " / " << b;
    for (int64_t k = 0; k < 1000; ++k) {
      for (const int32_t a :
           {static_cast<int32_t>(INT32_MIN + k), static_cast<int32_t>(INT32_MAX - k), anywhere(random)})
        ASSERT_EQ(TruncatedDivide(a, b), rule(a, b)) << a << " / " << b;
    }
  }
}

// JulianDayFromDate counts the days of the proleptic Gregorian calendar:
// every day of the years 1 to 10000, and the first day of every month from
// the year −4799 (before it the formula's quotients of negative numbers round
// the wrong way) to 32767, is std::chrono's day count plus the Julian Day of
// 1970-01-01 (2440588 at noon).
TEST(JulianDayFromDate, IsTheGregorianDayCount) {
  using namespace std::chrono;
  const auto dayNumber = [](int y, unsigned m, unsigned d) {
    return 2440588.0 + static_cast<double>(sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count());
  };
  for (sys_days t = sys_days{year{1} / 1 / 1}; t <= sys_days{year{10000} / 12 / 31}; t += days{1}) {
    const year_month_day date{t};
    ASSERT_EQ(JulianDayFromDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), 12),
              dayNumber(int(date.year()), unsigned(date.month()), unsigned(date.day())))
        << t.time_since_epoch().count();
  }
  for (int y = -4799; y <= 32767; ++y)
    for (unsigned m = 1; m <= 12; ++m)
      ASSERT_EQ(JulianDayFromDate(y, int(m), 1, 12), dayNumber(y, m, 1)) << y << "-" << m;
}

TEST(FloorMod, KeepsTheSignOfTheDivisor) {
  static_assert(wannianli::FloorMod(-1, 60) == 59 && wannianli::FloorMod(61, 60) == 1);
  EXPECT_EQ(wannianli::FloorMod(-60, 60), 0);
  EXPECT_EQ(wannianli::FloorMod(-61, 60), 59);
  EXPECT_EQ(wannianli::FloorMod(-1LL, 86400), 86399);
  EXPECT_EQ(wannianli::FloorMod(INT32_MIN, 12), 4);  // −2^31 = −178956971 × 12 + 4
  EXPECT_EQ(wannianli::FloorMod(INT32_MAX, 60), 7);  // 2^31 − 1 = 35791394 × 60 + 7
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
