// The universal reckoning's Moon against the world: published instants of
// new and full moons and quarters, and an independent ephemeris (the Swiss
// Ephemeris on DE431, through the swetest program) where it is installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "day_numbers.h"
#include "new_moons.h"

using namespace ModuleQuenboXelmar;

namespace {

double JulianDayOf(int year, int month, int day, int hour, int minute) {
  return JulianDayFromDate(year, month, day, 0) + (hour + minute / 60.0) / 24.0;
}

// The lunation of the new moon nearest a Julian Day (0: 2000 January 6).
double LunationNear(double julianDay) { return std::round((julianDay - 2451550.1) / 29.530588853); }

}  // namespace

TEST(ModernMoon, PublishedPhasesToTheMinute) {
  // UTC to the minute as published (USNO): the quarter (0 new, 1 first
  // quarter, 2 full, 3 last quarter) and its date and time.
  struct Case {
    int quarter;
    int year, month, day, hour, minute;
  };
  const Case cases[] = {
      {0, 2000, 1, 6, 18, 14},  {0, 2017, 8, 21, 18, 30}, {0, 2024, 1, 11, 11, 57}, {1, 2024, 1, 18, 3, 52},
      {2, 2024, 1, 25, 17, 54}, {3, 2024, 2, 2, 23, 18},  {0, 2024, 4, 8, 18, 21},
  };
  for (const Case& c : cases) {
    const double published = JulianDayOf(c.year, c.month, c.day, c.hour, c.minute);
    const double k = LunationNear(published - c.quarter * 7.38);
    const Instant instant{MoonPhaseOn(k, c.quarter, TimeScale::ObservedUniversal), TimeScale::ObservedUniversal};
    // The published minute is rounded: within half a minute, and a few
    // seconds more for ΔT forecast when it was computed.
    EXPECT_NEAR((JulianDayOnScale(instant) - published) * 86400.0, 0.0, 40.0)
        << c.year << '-' << c.month << '-' << c.day << " quarter " << c.quarter;
  }
}

TEST(ModernMoon, AgreesWithDe431ThroughSwetest) {
  if (std::system("swetest -h > /dev/null 2>&1") != 0) GTEST_SKIP() << "swetest is not installed";
  // Lunations across 1600-2400, every phase: the Moon's apparent longitude
  // minus the Sun's that swetest gives at our instant (TT) is the phase's,
  // within 1 s of their motion over 1800-2200 and 2 s outside.
  for (double k : {-4947.0, -3333.0, -2174.0, -600.0, 0.0, 301.0, 1977.0, 3580.0, 4946.0})
    for (int quarter = 0; quarter < 4; ++quarter) {
      const double tt = MoonPhaseOn(k, quarter, TimeScale::ObservedUniversal);
      char command[160];
      std::snprintf(command, sizeof command, "swetest -j%.9f -p01 -fl -head -n2 -s0.01 -eswe 2>/dev/null", tt);
      std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
      ASSERT_TRUE(pipe);
      double sun = 0, moon = 0, sunLater = 0, moonLater = 0;
      ASSERT_EQ(std::fscanf(pipe.get(), "%lf %lf %lf %lf", &sun, &moon, &sunLater, &moonLater), 4)
          << "swetest gave no longitudes";
      const double elongation = std::remainder(moon - sun - 90.0 * quarter, 360.0);
      const double degreesPerDay = std::remainder((moonLater - sunLater) - (moon - sun), 360.0) / 0.01;
      const double year = 2000.0 + (tt - 2451545.0) / 365.25;
      EXPECT_NEAR(elongation / degreesPerDay * 86400.0, 0.0, year >= 1800 && year <= 2200 ? 1.0 : 2.0)
          << "lunation " << k << " quarter " << quarter;
    }
}
