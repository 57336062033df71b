#include "solar_terms.h"

#include <cmath>

#include "constants.h"
#include "solar_longitude.h"

namespace ModuleQuenboXelmar {

namespace {

// A secant step shorter than this (about half an hour) leaves an error far
// below a microsecond in the next: the secant error is about the product of
// the last two errors times half the relative change of the Sun's speed per
// day (3e-4), and a Newton step at the series' rate (within 1e-4 of the true
// rate) leaves under 1e-4 of the error before it.
constexpr double kTrustedStep = 0.02;
constexpr int kMaxEvaluations = 12;

// d wrapped into (−180, 180], so that the jump of the scale at the winter
// solstice does not disturb the search.
double Wrapped(double d) {
  while (d > DegreesPerHalfTurn) d -= DegreesPerTurn;
  while (d <= -DegreesPerHalfTurn) d += DegreesPerTurn;
  return d;
}

// The quantity driven to zero, in degrees, and its rate in degrees per day.
// Away from the equinoxes: the longitude's distance from the target.  At the
// equinoxes the longitude jumps across the target where y changes sign, so the
// search follows the continuous angle atan(y / x) instead, which is zero there
// and rises at about cos ε times the longitude's rate.
struct Probe {
  double value = 0.0;
  double rate = 0.0;
};

Probe Measure(double x, double target, bool equinox) {
  const detail::SolarLongitudeSample s = detail::SampleSolarLongitude(x);
  if (equinox) {
    return {std::atan(s.equatorY / s.equatorX) * DegreesPerRadian, s.degreesPerDay * s.cosObliquity};
  }
  return {Wrapped(s.degrees - target), s.degreesPerDay};
}

}  // namespace

namespace detail {

SolarLongitudeCrossing FindSolarLongitude(double a, double b, double target) {
  const bool equinox = target == DegreesPerHalfTurn / 2.0 || target == DegreesPerHalfTurn * 1.5;
  // First point: a Newton step on the estimate of the longitude (the series'
  // largest rows and the constant of aberration, within about 20 arcseconds
  // of the full chain) at its own rate from the middle of the bracket.  The
  // rate changes by under 6e-4 of itself a day, so from up to five days away
  // the step misses by under 0.008 day, and the estimate's own error adds
  // 0.006 day at most: within about twenty minutes of the crossing.
  const double middle = (a + b) / 2.0;
  double estimateRate = 0.0;
  const double estimate = ApproximateSolarLongitude(middle, estimateRate);
  double x0 = middle - Wrapped(estimate - target) / estimateRate;
  // A Newton step at the series' rate, then secant steps.
  const Probe first = Measure(x0, target, equinox);
  int evaluations = 1;
  double f0 = first.value;
  double x1 = x0 - f0 / first.rate;
  while (evaluations < kMaxEvaluations) {
    const double f1 = Measure(x1, target, equinox).value;
    ++evaluations;
    if (f1 == f0) break;
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    const double step = std::fabs(x1 - x0);
    x0 = x1;
    f0 = f1;
    x1 = x2;
    if (step < kTrustedStep) break;
  }
  // An instant outside the bracket gives the nearer end.
  if (x1 < a) return {a, evaluations};
  if (x1 > b) return {b, evaluations};
  return {x1, evaluations};
}

}  // namespace detail

double SolarLongitudeSearch(double a, double b, double target) {
  return detail::FindSolarLongitude(a, b, target).instant;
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
