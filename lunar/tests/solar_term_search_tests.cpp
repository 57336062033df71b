#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

#include "day_numbers.h"
#include "solar_longitude.h"
#include "solar_terms.h"

using namespace ModuleQuenboXelmar;

namespace {

// The longitude's distance from target, wrapped into (−180, 180].
double Distance(double jd, double target) {
  double d = detail::SampleSolarLongitude(jd).degrees - target;
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  return d;
}

// The crossing of target by bisection to the last bit: the first double at
// which the longitude has reached the target, starting from a bracket of a
// day either side of near.  Where the longitude jumps across the target (the
// equinoxes), this is the instant of the jump.
double CrossingByBisection(double near, double target) {
  double below = near - 1.0;
  double above = near + 1.0;
  EXPECT_LT(Distance(below, target), 0) << std::setprecision(17) << near;
  EXPECT_GE(Distance(above, target), 0) << std::setprecision(17) << near;
  for (;;) {
    const double middle = 0.5 * (below + above);
    if (middle <= below || middle >= above) return above;
    (Distance(middle, target) < 0 ? below : above) = middle;
  }
}

}  // namespace

// Every term of every year, equinoxes and solstices included, is found: it
// lies within 0.2 ms of the crossing of the model's longitude found by
// bisection, wherever it falls relative to its usual days; and the search
// needs few evaluations.  Near 9999 one unit in the last place of a Julian
// Day is 0.08 ms, so this leaves two units.  (The bisection itself is costly:
// it runs on a sample of the years, the finding on all of them.)
TEST(FindSolarLongitude, EveryTermFoundWithinTwoTenthsOfAMillisecondOfTheCrossing) {
  constexpr double kTolerance = 0.2e-3 / 86400;
#ifdef WANNIANLI_SANITIZED_BUILD
  constexpr int kStep = 37;
#else
  constexpr int kStep = 1;
#endif
  int searches = 0;
  int evaluations = 0;
  for (int year = 1599; year <= 9999; year += kStep) {
    for (int i = 0; i < 24; ++i) {
      const detail::SolarLongitudeCrossing found = FindSolarTerm(year, i);
      ++searches;
      evaluations += found.evaluations;
      ASSERT_TRUE(found.found) << year << " term " << i;
      ASSERT_LE(found.low, found.instant) << year << " term " << i;
      ASSERT_LE(found.instant, found.high) << year << " term " << i;
      if (year % 97 != 0) continue;
      EXPECT_NEAR(found.instant, CrossingByBisection(found.instant, 15.0 * (i + 1)), kTolerance)
          << year << " term " << i << std::setprecision(17) << " at " << found.instant;
    }
  }
  EXPECT_LE(evaluations, 2 * searches + searches / 10);
}

// Far from the crossing the search still finds it: from ten days away, and
// where the usual days of a term no longer hold it.
TEST(FindSolarLongitude, FollowsTheSunFromAfar) {
  const double crossing = FindSolarTerm(2012, 23).instant;
  for (const double offset : {-10.0, -3.0, 3.0, 10.0}) {
    const detail::SolarLongitudeCrossing found = detail::FindSolarLongitude(crossing + offset, 360.0);
    EXPECT_TRUE(found.found) << offset;
    EXPECT_NEAR(found.instant, crossing, 0.2e-3 / 86400) << offset;
  }
}

// At the equinoxes the longitude jumps across 90 and 270 where the Sun
// crosses the true equator; the search returns that instant, where the
// longitude is just below the target on one side and above it on the other.
TEST(FindSolarLongitude, EquinoxesAtTheJump) {
  for (int year : {1600, 2000, 5000, 9999}) {
    for (const double target : {90.0, 270.0}) {
      const int month = target == 90.0 ? 3 : 9;
      const double t = detail::FindSolarLongitude(JulianDayFromDate(year, month, 20, 0), target).instant;
      const double ulp = std::nextafter(t, 1e9) - t;
      // Within a few units in the last place of the jump: below before, above after.
      EXPECT_LT(Distance(t - 4 * ulp, target), 0) << year << " " << target;
      EXPECT_GE(Distance(t + 4 * ulp, target), 0) << year << " " << target;
    }
  }
}
