#include "solar_terms.h"

#include <cmath>

#include "constants.h"
#include "solar_longitude.h"

namespace ModuleQuenboXelmar {

namespace {

// The Sun's mean motion in degrees per day: the first step of the search.
constexpr double kMeanSolarMotion = DegreesPerTurn / 365.2422;
// A secant step shorter than this (about 9 s) leaves an error many orders of
// magnitude below a second: the secant error shrinks with the product of the
// last two errors, and the longitude bends by only 0.07° a day per half year.
constexpr double kAcceptedStep = 1e-4;
constexpr int kMaxSteps = 12;

// Signed distance from target to the longitude at x, wrapped into (−180, 180]
// so that the jump of the scale at the winter solstice does not disturb it.
double SignedDistance(double x, double target) {
  double d = SolarLongitudeFromWinterSolstice(x) - target;
  while (d > DegreesPerHalfTurn) d -= DegreesPerTurn;
  while (d <= -DegreesPerHalfTurn) d += DegreesPerTurn;
  return d;
}

}  // namespace

double SolarLongitudeSearch(double a, double b, double target) {
  // The longitude rises smoothly by about one degree a day, so the crossing
  // of the target is found by one Newton step at the mean motion from the
  // middle of the bracket and secant steps from there.
  double x0 = (a + b) / 2.0;
  double f0 = SignedDistance(x0, target);
  double x1 = x0 - f0 / kMeanSolarMotion;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double f1 = SignedDistance(x1, target);
    if (f1 == f0) break;
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    x0 = x1;
    f0 = f1;
    x1 = x2;
    if (std::fabs(x1 - x0) < kAcceptedStep) break;
  }
  // An instant outside the bracket gives the nearer end.
  if (x1 < a) return a;
  if (x1 > b) return b;
  return x1;
}

namespace {
double LocalOffset(int32_t year) { return year < 1928 ? LocalMeanTimeOffset : ZoneTimeOffset; }
}  // namespace

double SolarTermOfYear(int32_t year, int i) {
  const int month = 1 + i / 2;
  const int firstDay = 1 + 14 * (i % 2);
  const int lastDay = firstDay + 9;
  return SolarLongitudeSearch(JulianDayFromDate(year, month, firstDay, 12), JulianDayFromDate(year, month, lastDay, 12),
                              DegreesPerSolarTerm * (i + 1)) +
         LocalOffset(year);
}

double WinterSolsticeBefore(int32_t year) {
  return SolarLongitudeSearch(JulianDayFromDate(year - 1, 12, 18, 12), JulianDayFromDate(year - 1, 12, 25, 12), 0.0) +
         LocalOffset(year);
}

void SolarTermsOfYear(int32_t year, double& solstice, std::vector<double>& terms) {
  solstice = WinterSolsticeBefore(year);
  terms.assign(25, 0.0);
  for (int i = 0; i <= 23; ++i) terms[static_cast<size_t>(i)] = SolarTermOfYear(year, i);
}

}  // namespace ModuleQuenboXelmar
