#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "astronomy.h"
#include "day_numbers.h"

using namespace ModuleQuenboXelmar;

namespace {

// The apparent solar longitude from the winter solstice, computed by calling
// the public procedures one after the other: TDB, two full calls of
// SolarSystemState, aberration, precession, nutation, and the σ/ρ angle.
double StepByStep(double JD) {
  double tt = 0, seconds = 0;
  TdbToTt(JD, tt, seconds);
  const double t = JD + seconds / 86400;
  Vector3 H{}, W{}, Q{}, V{};
  SolarSystemState(t, 3, 1, H, W);
  SolarSystemState(t, 3, 0, Q, V);
  Vector3 S{};
  for (int k = 0; k < 3; ++k) S[k] = -H[k];
  const double d = std::sqrt(S[0] * S[0] + S[1] * S[1] + S[2] * S[2]);
  Vector3 A{}, P{}, N{};
  Aberrate(S, V, d / 173.14463348, A);
  Precess(2451545, A, t, P);
  Nutate(t, 0, P, N);
  const double sigma = N[1] > 0 ? 1.0 : -1.0;
  const double rho = sigma * std::sqrt(N[1] * N[1] + N[2] * N[2]);
  double phi = ArcTan2(rho, N[0]) + 1.570796326794895;
  if (phi < 0) phi += 6.28318530717958;
  return phi * 180 / 3.14159265358979;
}

}  // namespace

TEST(SolarLongitudeFromWinterSolstice, KnownInstantsOf2000) {
  struct Case {
    double jd, degrees;
  };
  const Case cases[] = {
      {2451545.0, 10.368},     // apparent longitude 280.368
      {2451623.816, 89.999},   // March equinox
      {2451716.575, 179.999},  // June solstice
      {2451810.228, 270.000},  // September equinox
      {2451900.0, 359.930},    // just before the December solstice
      {2451900.1, 0.032},      // just after it
  };
  for (const Case& c : cases) EXPECT_NEAR(SolarLongitudeFromWinterSolstice(c.jd), c.degrees, 5e-4) << c.jd;
}

TEST(SolarLongitudeFromWinterSolstice, JumpsFromNearly360ToZeroAtTheSolstice) {
  // The jump lies at JD 2451900.0685 (2000-12-21, about 13:38 TT).
  const double before = SolarLongitudeFromWinterSolstice(2451900.0685 - 0.0001);
  const double after = SolarLongitudeFromWinterSolstice(2451900.0685 + 0.0001);
  EXPECT_GT(before, 359.99);
  EXPECT_LT(before, 360.0);
  EXPECT_GE(after, 0.0);
  EXPECT_LT(after, 0.01);

  // Bisect the jump: the value comes arbitrarily close to 360 and never
  // reaches it, and the jump sits at 2451900.0685.
  double lo = 2451900.0, hi = 2451900.1;
  for (int i = 0; i < 40; ++i) {
    const double mid = 0.5 * (lo + hi);
    (SolarLongitudeFromWinterSolstice(mid) > 180.0 ? lo : hi) = mid;
  }
  EXPECT_NEAR(lo, 2451900.0685, 5e-5);
  EXPECT_GT(SolarLongitudeFromWinterSolstice(lo), 359.999999);
  EXPECT_LT(SolarLongitudeFromWinterSolstice(lo), 360.0);
}

TEST(SolarLongitudeFromWinterSolstice, StaysInRangeAndRisesThroughTheYear) {
  double previous = SolarLongitudeFromWinterSolstice(2451900.1);
  for (double jd = 2451900.1 + 5.0; jd < 2451900.1 + 360.0; jd += 5.0) {
    const double value = SolarLongitudeFromWinterSolstice(jd);
    EXPECT_GE(value, 0.0) << jd;
    EXPECT_LT(value, 360.0) << jd;
    EXPECT_GT(value, previous) << jd;
    previous = value;
  }
}

// The fast evaluation samples the solar series once and takes the neighbouring
// samples, the vectors and the small angles by the addition theorems, with its
// own sine and cosine; only last bits may differ from the public chain.
TEST(SolarLongitudeFromWinterSolstice, AgreesWithThePublicProceduresStepByStep) {
  const double first = JulianDayFromDate(1600, 1, 1, 0);
  const double last = JulianDayFromDate(9999, 12, 31, 23.999);
  const int count = 400;
  double worst = 0;
  for (int i = 0; i < count; ++i) {
    // An irregular fraction of the day so that every hour and season is visited.
    const double jd = first + (last - first) * i / (count - 1) + std::fmod(i * 0.618033988749895, 1.0);
    const double difference = std::fabs(SolarLongitudeFromWinterSolstice(jd) - StepByStep(jd));
    EXPECT_LE(difference, 1e-9) << std::setprecision(17) << jd;
    worst = std::max(worst, difference);
  }
  std::ostringstream text;
  text << std::scientific << worst;
  RecordProperty("WorstDifferenceDegrees", text.str());
}
