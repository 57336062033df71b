// The one-pass Earth ephemeris and nutation against the linked ERFA routines
// they are made from, over the years they serve and beyond.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "constants.h"
#include "erfa_series.h"

using namespace ModuleQuenboXelmar;

namespace {

// Julian Ephemeris Days from about 1450 to 2550, at uneven steps so that the
// samples fall at every phase of the short-period terms.
template <typename Check>
void ForSampleDays(Check check) {
  for (double jde = J2000 - 200000.0; jde < J2000 + 200000.0; jde += 997.37) check(jde);
}

}  // namespace

TEST(ErfaSeries, EarthAsEpv00) {
  double worstPosition = 0.0, worstVelocity = 0.0;
  ForSampleDays([&](double jde) {
    double pvh[2][3], pvb[2][3];
    eraEpv00(J2000, jde - J2000, pvh, pvb);
    const EarthState earth = EarthHeliocentric(jde);
    for (int i = 0; i < 3; ++i) {
      worstPosition = std::max(worstPosition, std::abs(earth.position[i] - pvh[0][i]));
      worstVelocity = std::max(worstVelocity, std::abs(earth.velocity[i] - pvh[1][i]));
    }
  });
  // 1e-14 AU is 1.5 mm, a direction of 1e-14 rad.
  EXPECT_LT(worstPosition, 1e-14);
  EXPECT_LT(worstVelocity, 1e-16);
}

TEST(ErfaSeries, NutationAsNut06a) {
  double worst = 0.0;
  ForSampleDays([&](double jde) {
    double dpsi = 0.0, deps = 0.0;
    eraNut06a(J2000, jde - J2000, &dpsi, &deps);
    worst = std::max(worst, std::abs(Nutation06aLongitude(jde) - dpsi));
  });
  // 1e-15 rad is 0.2 microarcseconds.
  EXPECT_LT(worst, 1e-15);
}
