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
  double d = SolarLongitudeFromWinterSolstice(jd) - target;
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

// Every term of a sample of years, equinoxes and the solstice included, lies
// within 0.2 ms of the crossing of the model's longitude found by bisection;
// and the search needs few evaluations.  Near 9999 one unit in the last place
// of a Julian Day is 0.08 ms, so this leaves two units.
TEST(SolarLongitudeSearch, EveryTermWithinTwoTenthsOfAMillisecondOfTheCrossing) {
  constexpr double kTolerance = 0.2e-3 / 86400;
  int searches = 0;
  int evaluations = 0;
  for (int year = 1600; year <= 9999; year += 97) {
    for (int i = -1; i < 24; ++i) {
      double first = 0;
      double last = 0;
      double target = 0;
      if (i < 0) {  // the winter solstice before the year
        first = JulianDayFromDate(year - 1, 12, 18, 12);
        last = JulianDayFromDate(year - 1, 12, 25, 12);
      } else {
        const int month = 1 + i / 2;
        const int day = 1 + 14 * (i % 2);
        first = JulianDayFromDate(year, month, day, 12);
        last = JulianDayFromDate(year, month, day + 9, 12);
        target = 15.0 * (i + 1);
      }
      const detail::SolarLongitudeCrossing found = detail::FindSolarLongitude(first, last, target);
      ++searches;
      evaluations += found.evaluations;
      if (found.instant == first || found.instant == last) continue;  // the crossing lies outside the bracket
      EXPECT_NEAR(found.instant, CrossingByBisection(found.instant, target), kTolerance)
          << year << " term " << i << std::setprecision(17) << " at " << found.instant;
      EXPECT_EQ(SolarLongitudeSearch(first, last, target), found.instant);
    }
  }
  EXPECT_LE(evaluations, 2 * searches + searches / 10);
}

// At the equinoxes the longitude jumps across 90 and 270 where the Sun
// crosses the true equator; the search returns that instant, where the
// longitude is just below the target on one side and above it on the other.
TEST(SolarLongitudeSearch, EquinoxesAtTheJump) {
  for (int year : {1600, 2000, 5000, 9999}) {
    for (const double target : {90.0, 270.0}) {
      const int month = target == 90.0 ? 3 : 9;
      const double t = SolarLongitudeSearch(JulianDayFromDate(year, month, 15, 12), JulianDayFromDate(year, month, 24, 12),
                                            target);
      const double ulp = std::nextafter(t, 1e9) - t;
      // Within a few units in the last place of the jump: below before, above after.
      EXPECT_LT(Distance(t - 4 * ulp, target), 0) << year << " " << target;
      EXPECT_GE(Distance(t + 4 * ulp, target), 0) << year << " " << target;
    }
  }
}
