#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "day_numbers.h"
#include "instant.h"
#include "lunar_year.h"
#include "solar_longitude.h"
#include "solar_terms.h"

using namespace ModuleQuenboXelmar;

namespace {
double Day(int y, int m, int d) { return JulianDayFromDate(y, m, d, 12); }
}  // namespace

TEST(SolarTerms, TheTermsOf2012FallOnTheirDays) {
  double solstice = 0;
  std::vector<double> terms;
  SolarTermsOfYear(2012, solstice, terms);
  ASSERT_EQ(terms.size(), 25u);
  EXPECT_EQ(terms[24], 0);
  const int days[24][2] = {{1, 6}, {1, 21}, {2, 4},  {2, 19},  {3, 5},  {3, 20},  {4, 4},  {4, 20},
                           {5, 5}, {5, 20}, {6, 5},  {6, 21},  {7, 7},  {7, 22},  {8, 7},  {8, 23},
                           {9, 7}, {9, 22}, {10, 8}, {10, 23}, {11, 7}, {11, 22}, {12, 7}, {12, 21}};
  for (int i = 0; i < 24; ++i) EXPECT_EQ(DayNumberOf(terms[i]), Day(2012, days[i][0], days[i][1])) << i;
  EXPECT_EQ(DayNumberOf(solstice), Day(2011, 12, 22));
}

TEST(SolarTerms, EachTermIsPlacedAtTheInstantTheSunReachesItsLongitude) {
  double solstice = 0;
  std::vector<double> terms;
  for (int year : {1700, 1927, 1928, 2013, 2019, 2026, 3000}) {
    SolarTermsOfYear(year, solstice, terms);
    const double offset = year < 1928 ? LocalMeanTimeOffset : ZoneTimeOffset;
    for (int i = 0; i < 24; ++i) {
      const double dynamical = terms[i] - offset;
      const double target = 15.0 * (i + 1);
      const double before = detail::SampleSolarLongitude(dynamical - 1.0 / 86400).degrees;
      const double after = detail::SampleSolarLongitude(dynamical + 1.0 / 86400).degrees;
      // The target is crossed within one second either side (360 sits at the jump).
      if (i == 23) {
        EXPECT_GT(before, 359.9) << year;
        EXPECT_LT(after, 0.1) << year;
      } else {
        EXPECT_LT(before, target) << year << " term " << i;
        EXPECT_GT(after, target) << year << " term " << i;
      }
    }
    const double start = solstice - (year - 1 < 1928 ? LocalMeanTimeOffset : ZoneTimeOffset);
    EXPECT_GT(detail::SampleSolarLongitude(start - 1.0 / 86400).degrees, 359.9) << year;
    EXPECT_LT(detail::SampleSolarLongitude(start + 1.0 / 86400).degrees, 0.1) << year;
  }
  // Days that the two-hour search got wrong.
  SolarTermsOfYear(2013, solstice, terms);
  EXPECT_EQ(DayNumberOf(terms[2]), Day(2013, 2, 4));
  SolarTermsOfYear(2019, solstice, terms);
  EXPECT_EQ(DayNumberOf(terms[11]), Day(2019, 6, 21));
  SolarTermsOfYear(2026, solstice, terms);
  EXPECT_EQ(DayNumberOf(terms[10]), Day(2026, 6, 5));
}

TEST(SolarTerms, OffsetByYearAndTermsOutsideTheirUsualDays) {
  double s1927 = 0, s1928 = 0;
  std::vector<double> t1927, t1928;
  SolarTermsOfYear(1927, s1927, t1927);
  SolarTermsOfYear(1928, s1928, t1928);
  // The December 1927 solstice that begins the lunar year 1928 is term 23 of
  // 1927, one value with 1927's offset of 7 h 45 min 40 s; the terms of 1928
  // carry 8 h.
  EXPECT_EQ(s1928, t1927[23]);
  EXPECT_NEAR(t1927[0] - FindSolarTerm(1927, 0).instant, LocalMeanTimeOffset, 1e-9);
  EXPECT_NEAR(t1928[0] - FindSolarTerm(1928, 0).instant, ZoneTimeOffset, 1e-9);
  // 霜降 of these years falls after the 24th of October, its usual last day:
  // the Sun reaches 210° at 22:08, 21:37, 20:44 and 19:56 local mean time.
  const struct {
    int year;
    int minuteOfDay;
  } kLateFrostsDescent[] = {{1903, 22 * 60 + 8}, {1907, 21 * 60 + 37}, {1911, 20 * 60 + 44}, {1915, 19 * 60 + 55}};
  for (const auto& c : kLateFrostsDescent) {
    const double t = SolarTermOfYear(c.year, 19);
    EXPECT_EQ(DayNumberOf(t), Day(c.year, 10, 24)) << c.year;
    EXPECT_EQ(static_cast<int>(std::floor((t + 0.5 - std::floor(t + 0.5)) * 1440)), c.minuteOfDay) << c.year;
  }
  // 白露 8472 crosses into August; the search follows the Sun there.
  EXPECT_EQ(DayNumberOf(SolarTermOfYear(8472, 16)), Day(8472, 8, 31));
}

TEST(LunarYear, PrincipalTermsAndTwelveMonthSpans) {
  const std::vector<double> terms = {0,    10.2, 0,    40.7, 0,    70.1, 0,    1000, 0,    1000, 0,    1000, 0,
                                     1000, 0,    1000, 0,    1000, 0,    1000, 0,    1000, 0,    1000, 0};
  EXPECT_TRUE(HasPrincipalTerm(10, 20, terms));     // the term's day is the month's first day
  EXPECT_FALSE(HasPrincipalTerm(11, 40.4, terms));  // 40.7 belongs to day 41, the next month's first
  EXPECT_FALSE(HasPrincipalTerm(41.5, 70.4, terms));
  std::vector<double> moons;
  for (int i = 0; i < 13; ++i) moons.push_back(100 + 29.5 * i);
  EXPECT_TRUE(IsTwelveMonthSpan(100 + 29.5 * 11, moons));
  EXPECT_FALSE(IsTwelveMonthSpan(100 + 29.5 * 12, moons));
  EXPECT_FALSE(IsTwelveMonthSpan(100 + 29.5 * 10, moons));
}

TEST(LunarYear, Year2012) {
  const LunarYear r = LunarYearOf(2012);
  const int days[12][2] = {{1, 23}, {2, 22}, {3, 22}, {4, 21},  {5, 21},  {6, 19},
                           {7, 19}, {8, 17}, {9, 16}, {10, 15}, {11, 14}, {12, 13}};
  const double numbers[12] = {1, 2, 3, 4, 4.5, 5, 6, 7, 8, 9, 10, 11};
  ASSERT_EQ(r.NewMoons.size(), 12u);
  ASSERT_EQ(r.MonthNumbers.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(r.NewMoons[i], Day(2012, days[i][0], days[i][1])) << i;
    EXPECT_EQ(r.MonthNumbers[i], numbers[i]) << i;
  }
  EXPECT_EQ(r.FirstMonthStart, Day(2011, 12, 25));
  EXPECT_EQ(r.FirstMonthNumber, 12);
  EXPECT_EQ(r.NextNewMoon, Day(2013, 1, 12));
  EXPECT_EQ(r.SolarTerms.size(), 25u);
  EXPECT_EQ(r.SolarTerms[24], 0);
}

TEST(LunarYear, LeapMonths) {
  struct Case {
    int year;
    double number;
    int y, m, d;
  };
  const Case cases[] = {
      {1984, 10.5, 1984, 11, 23}, {2017, 6.5, 2017, 7, 23}, {2020, 4.5, 2020, 5, 23},
      {2023, 2.5, 2023, 3, 22},   {1651, 1.5, 1651, 2, 20}, {4380, 12.5, 4380, 1, 22},
      {1987, 6.5, 1987, 7, 26},   {1917, 2.5, 1917, 3, 23}, {2033, 11.5, 2033, 12, 22},
  };
  for (const auto& c : cases) {
    const LunarYear r = LunarYearOf(c.year);
    int leaps = 0;
    for (size_t i = 0; i < r.MonthNumbers.size(); ++i) {
      if (r.MonthNumbers[i] != std::floor(r.MonthNumbers[i])) {
        ++leaps;
        EXPECT_EQ(r.MonthNumbers[i], c.number) << c.year;
        EXPECT_EQ(r.NewMoons[i], Day(c.y, c.m, c.d)) << c.year;
      }
    }
    EXPECT_EQ(leaps, 1) << c.year;
  }
  // 4380: the leap month follows the twelfth month begun 4379-12-23.
  EXPECT_EQ(LunarYearOf(4380).FirstMonthStart, Day(4379, 12, 23));
}

TEST(LunarYear, TheLeapEleventhMonthOf2033RunsInto2034) {
  const LunarYear r = LunarYearOf(2034);
  EXPECT_EQ(r.FirstMonthStart, Day(2033, 12, 22));
  EXPECT_EQ(r.FirstMonthNumber, 11.5);
  for (double number : r.MonthNumbers) EXPECT_EQ(number, std::floor(number));
}
