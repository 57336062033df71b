// The universal reckoning's Sun against the world: published instants of the
// equinoxes and solstices, and an independent ephemeris (the Swiss Ephemeris
// on DE431, through the swetest program) where it is installed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "day_numbers.h"
#include "modern_sun.h"
#include "solar_terms.h"

using namespace ModuleQuenboXelmar;

namespace {

// The universal time of term i of year, as a Julian Day.
double UniversalJulianDay(int year, int i) {
  return JulianDayOnScale(SolarTermInstant(year, i, TimeScale::ObservedUniversal));
}

double JulianDayOf(int year, int month, int day, int hour, int minute, double second) {
  return JulianDayFromDate(year, month, day, 0) + (hour + (minute + second / 60.0) / 60.0) / 24.0;
}

}  // namespace

TEST(ModernSun, PublishedEquinoxesAndSolsticesToTheMinute) {
  // UTC to the minute as published (USNO's tables, as reprinted): the March
  // equinox, June solstice, September equinox and December solstice, each
  // month and day then hour and minute.
  struct Row {
    int year;
    std::array<std::array<int, 4>, 4> events;  // month, day, hour, minute
  };
  const Row rows[] = {
      {2001, {{{3, 20, 13, 31}, {6, 21, 7, 38}, {9, 22, 23, 5}, {12, 21, 19, 22}}}},
      {2002, {{{3, 20, 19, 16}, {6, 21, 13, 25}, {9, 23, 4, 56}, {12, 22, 1, 15}}}},
      {2003, {{{3, 21, 1, 0}, {6, 21, 19, 11}, {9, 23, 10, 47}, {12, 22, 7, 4}}}},
      {2005, {{{3, 20, 12, 33}, {6, 21, 6, 46}, {9, 22, 22, 23}, {12, 21, 18, 35}}}},
      {2007, {{{3, 21, 0, 7}, {6, 21, 18, 6}, {9, 23, 9, 51}, {12, 22, 6, 8}}}},
      {2009, {{{3, 20, 11, 44}, {6, 21, 5, 45}, {9, 22, 21, 18}, {12, 21, 17, 47}}}},
      {2012, {{{3, 20, 5, 14}, {6, 20, 23, 9}, {9, 22, 14, 49}, {12, 21, 11, 11}}}},
      {2015, {{{3, 20, 22, 45}, {6, 21, 16, 38}, {9, 23, 8, 20}, {12, 22, 4, 48}}}},
      {2017, {{{3, 20, 10, 28}, {6, 21, 4, 24}, {9, 22, 20, 2}, {12, 21, 16, 28}}}},
  };
  const int terms[4] = {5, 11, 17, 23};
  for (const Row& row : rows)
    for (int k = 0; k < 4; ++k) {
      const auto& e = row.events[static_cast<size_t>(k)];
      const double published = JulianDayOf(row.year, e[0], e[1], e[2], e[3], 0.0);
      // The published minute is rounded: the instant lies within half a
      // minute of it, and up to ten seconds more for the sources' own
      // models (computed years ahead, with a forecast ΔT).
      EXPECT_NEAR((UniversalJulianDay(row.year, terms[k]) - published) * 86400.0, 0.0, 40.0)
          << row.year << " term " << terms[k];
    }
}

TEST(ModernSun, KnifeEdgesToTheSecond) {
  // Instants by DE431 in Beijing time (UTC+8): 2024's 立春, 春分 and 冬至, and
  // the 冬至 of 1951, 1.5 s after midnight, that puts it on 12-23.
  struct Case {
    int year, term;
    double julianDay;  // universal time
  };
  const Case cases[] = {
      {2024, 2, JulianDayOf(2024, 2, 4, 16 - 8, 27, 8)},
      {2024, 5, JulianDayOf(2024, 3, 20, 11 - 8, 6, 24)},
      {2024, 23, JulianDayOf(2024, 12, 21, 17 - 8, 20, 34)},
      {1951, 23, JulianDayOf(1951, 12, 22, 16, 0, 1.5)},
  };
  for (const Case& c : cases)
    EXPECT_NEAR((UniversalJulianDay(c.year, c.term) - c.julianDay) * 86400.0, 0.0, 1.5) << c.year << ' ' << c.term;
}

TEST(ModernSun, AgreesWithDe431ThroughSwetest) {
  if (std::system("swetest -h > /dev/null 2>&1") != 0) GTEST_SKIP() << "swetest is not installed";
  // A sample of years across 1600-2400, every term: the apparent longitude
  // swetest gives at our instant (TT) is the term's, within 1 s of the Sun's
  // motion over 1800-2200 and 2 s outside.
  for (int year : {1600, 1711, 1825, 1951, 2024, 2057, 2163, 2290, 2400}) {
    for (int i = 0; i < 24; ++i) {
      const double tt = SolarTermInstant(year, i, TimeScale::ObservedUniversal).dynamical;
      char command[160];
      std::snprintf(command, sizeof command, "swetest -j%.9f -p0 -fl -head -n2 -s0.01 -eswe 2>/dev/null", tt);
      std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
      ASSERT_TRUE(pipe);
      double now = 0, later = 0;
      ASSERT_EQ(std::fscanf(pipe.get(), "%lf %lf", &now, &later), 2) << "swetest gave no longitude";
      const double target = std::fmod(15.0 * (i + 1) + 270.0, 360.0);
      const double degreesPerDay = std::remainder(later - now, 360.0) / 0.01;
      const double seconds = std::remainder(now - target, 360.0) / degreesPerDay * 86400.0;
      EXPECT_NEAR(seconds, 0.0, year >= 1800 && year <= 2200 ? 1.0 : 2.0) << year << " term " << i;
    }
  }
}
