#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "day_numbers.h"
#include "reference.h"
#include "solar_longitude.h"

using namespace ModuleQuenboXelmar;

namespace {

// The library's evaluation: the apparent solar longitude from the winter
// solstice in one pass.
double Longitude(double JD) { return detail::SampleSolarLongitude(JD).degrees; }

}  // namespace

TEST(SolarLongitude, KnownInstantsOf2000) {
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
  for (const Case& c : cases) EXPECT_NEAR(Longitude(c.jd), c.degrees, 5e-4) << c.jd;
}

TEST(SolarLongitude, JumpsFromNearly360ToZeroAtTheSolstice) {
  // The jump lies at JD 2451900.0685 (2000-12-21, about 13:38 TT).
  const double before = Longitude(2451900.0685 - 0.0001);
  const double after = Longitude(2451900.0685 + 0.0001);
  EXPECT_GT(before, 359.99);
  EXPECT_LT(before, 360.0);
  EXPECT_GE(after, 0.0);
  EXPECT_LT(after, 0.01);

  // Bisect the jump: the value comes arbitrarily close to 360 and never
  // reaches it, and the jump sits at 2451900.0685.
  double lo = 2451900.0, hi = 2451900.1;
  for (int i = 0; i < 40; ++i) {
    const double mid = 0.5 * (lo + hi);
    (Longitude(mid) > 180.0 ? lo : hi) = mid;
  }
  EXPECT_NEAR(lo, 2451900.0685, 5e-5);
  EXPECT_GT(Longitude(lo), 359.999999);
  EXPECT_LT(Longitude(lo), 360.0);
}

TEST(SolarLongitude, StaysInRangeAndRisesThroughTheYear) {
  double previous = Longitude(2451900.1);
  for (double jd = 2451900.1 + 5.0; jd < 2451900.1 + 360.0; jd += 5.0) {
    const double value = Longitude(jd);
    EXPECT_GE(value, 0.0) << jd;
    EXPECT_LT(value, 360.0) << jd;
    EXPECT_GT(value, previous) << jd;
    previous = value;
  }
}

// The library's evaluation samples the solar series once and takes the
// neighbouring samples, the vectors and the small angles by the addition
// theorems, with its own sine and cosine; only last bits may differ from the
// exact chain, its procedures called one after the other.
TEST(SolarLongitude, AgreesWithTheDescriptionsProceduresStepByStep) {
  const double first = JulianDayFromDate(1600, 1, 1, 0);
  const double last = JulianDayFromDate(9999, 12, 31, 23.999);
  const int count = 400;
  double worst = 0;
  for (int i = 0; i < count; ++i) {
    // An irregular fraction of the day so that every hour and season is visited.
    const double jd = first + (last - first) * i / (count - 1) + std::fmod(i * 0.618033988749895, 1.0);
    const double difference = std::fabs(Longitude(jd) - SolarLongitudeFromWinterSolstice(jd));
    EXPECT_LE(difference, 1e-9) << std::setprecision(17) << jd;
    worst = std::max(worst, difference);
  }
  std::ostringstream text;
  text << std::scientific << worst;
  RecordProperty("WorstDifferenceDegrees", text.str());
}
