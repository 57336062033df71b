#include "solar_terms.h"

#include <cmath>

#include "constants.h"
#include "modern_sun.h"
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
// Half the width of the bracket around the estimate, in days: the estimate is
// within about ten minutes of the crossing.
constexpr double kBracketHalfWidth = 1.0;
// How far, in days, one Newton step on the cheap longitude may move and still
// be trusted as the estimate.
constexpr double kOneStepReach = 10.0;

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

SolarLongitudeCrossing FindSolarLongitude(double near, double target) {
  const bool equinox = target == DegreesPerHalfTurn / 2.0 || target == DegreesPerHalfTurn * 1.5;
  SolarLongitudeCrossing result;
  // Newton steps on the cheap longitude from `near`.  That longitude is
  // within about 20 arcseconds of the full chain, so its own crossing lies
  // within about ten minutes of the true one.  One step from up to ten days
  // away lands within about an hour of that crossing (the Sun's rate changes
  // by under 6e-4 of itself a day); from further away, as `near` may be for
  // a caller, two more steps close the gap.  The first step is where the
  // search on the full longitude starts; the last, the estimate, is the
  // middle of the bracket.
  auto newtonStep = [&](double x) {
    double rate = 0.0;
    const double longitude = ApproximateSolarLongitude(x, rate);
    return x - Wrapped(longitude - target) / rate;
  };
  const double start = newtonStep(near);
  double estimate = start;
  if (std::fabs(start - near) > kOneStepReach)
    for (int step = 0; step < 2; ++step) estimate = newtonStep(estimate);
  result.low = estimate - kBracketHalfWidth;
  result.high = estimate + kBracketHalfWidth;

  // A Newton step at the series' rate, then secant steps.
  double x0 = start;
  const Probe first = Measure(x0, target, equinox);
  result.evaluations = 1;
  double f0 = first.value;
  double x1 = x0 - f0 / first.rate;
  bool converged = false;
  while (result.evaluations < kMaxEvaluations) {
    const double f1 = Measure(x1, target, equinox).value;
    ++result.evaluations;
    if (f1 == f0) {
      converged = true;
      break;
    }
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    const double step = std::fabs(x1 - x0);
    x0 = x1;
    f0 = f1;
    x1 = x2;
    if (step < kTrustedStep) {
      converged = true;
      break;
    }
  }
  if (converged && result.low <= x1 && x1 <= result.high) {
    result.instant = x1;
    result.found = true;
    return result;
  }

  // The secant steps strayed: bisection inside the bracket, which holds the
  // crossing when the quantity changes sign across it.
  double below = result.low;
  double above = result.high;
  const double atLow = Measure(below, target, equinox).value;
  const double atHigh = Measure(above, target, equinox).value;
  result.evaluations += 2;
  if (!(atLow < 0.0 && atHigh >= 0.0)) {
    result.instant = estimate;  // no crossing in the bracket: found stays false
    return result;
  }
  for (;;) {
    const double middle = 0.5 * (below + above);
    if (middle <= below || middle >= above) break;
    (Measure(middle, target, equinox).value < 0.0 ? below : above) = middle;
    ++result.evaluations;
  }
  result.instant = above;
  result.found = true;
  return result;
}

}  // namespace detail

detail::SolarLongitudeCrossing FindSolarTerm(int32_t year, int i) {
  // The usual days of the term: the 1st to the 10th of month 1 + i / 2 for
  // an even i, the 15th to the 24th for an odd one.  The search starts from
  // their middle and follows the Sun wherever the crossing lies, also outside
  // those days (the seasons drift through the Gregorian months over the
  // millennia).
  const int month = 1 + i / 2;
  const int firstDay = 1 + 14 * (i % 2);
  const double middle = JulianDayFromDate(year, month, firstDay, 12) + 4.5;
  return detail::FindSolarLongitude(middle, DegreesPerSolarTerm * (i + 1));
}

double ModernSolarTerm(double estimate, int i) {
  // The term's apparent longitude on the ecliptic of date: 0° at the March
  // equinox, which the calendar counts as 90° from the winter solstice.
  const double target = Wrapped(DegreesPerSolarTerm * (i + 1) - DegreesPerHalfTurn / 2.0);
  double rate = 0.0;
  detail::ApproximateSolarLongitude(estimate, rate);
  // The estimate is within a minute of the crossing, and one Newton step at
  // the series' rate (right to 1e-4 of itself) leaves a few milliseconds.
  const double longitude =
      SunMeanApparentLongitude(estimate) * DegreesPerRadian + NutationInLongitude(estimate) * DegreesPerRadian;
  return estimate - Wrapped(longitude - target) / rate;
}

Instant SolarTermInstant(int32_t year, int i, TimeScale scale) {
  const double found = FindSolarTerm(year, i).instant;
  if (scale == TimeScale::ObservedUniversal) return {ModernSolarTerm(found, i), scale};
  return {found, scale};
}

double SolarTermOfYear(int32_t year, int i, TimeScale scale) {
  return CivilJulianDay(SolarTermInstant(year, i, scale));
}

double WinterSolsticeBefore(int32_t year, TimeScale scale) { return SolarTermOfYear(year - 1, 23, scale); }

void SolarTermsOfYear(int32_t year, double& solstice, std::vector<double>& terms, TimeScale scale) {
  std::vector<Instant> instants;
  SolarTermsOfYear(year, solstice, terms, instants, scale);
}

void SolarTermsOfYear(int32_t year, double& solstice, std::vector<double>& terms, std::vector<Instant>& instants,
                      TimeScale scale) {
  solstice = WinterSolsticeBefore(year, scale);
  terms.assign(25, 0.0);
  instants.resize(24);
  for (size_t i = 0; i < 24; ++i) {
    instants[i] = SolarTermInstant(year, static_cast<int>(i), scale);
    terms[i] = CivilJulianDay(instants[i]);
  }
}

}  // namespace ModuleQuenboXelmar
