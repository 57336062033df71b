#include "delta_t.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "constants.h"

namespace ModuleQuenboXelmar {

namespace {

// One piece of the polynomial expressions: for years in [from, to), ΔT is the
// polynomial in t = (year − origin) / scale with coefficients c0 + c1 t + ….
struct Piece {
  double from, to;
  double origin, scale;
  std::array<double, 8> c;
};

// Espenak and Meeus (2006), "Polynomial Expressions for Delta T".  The
// coefficients that the source writes as 1/n are kept as 1/n.
constexpr std::array<Piece, 12> kPieces = {{
    {-500, 500, 0, 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521, 0}},
    {500, 1600, 1000, 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073, 0}},
    {1600, 1700, 1600, 1, {120, -0.9808, -0.01532, 1.0 / 7129, 0, 0, 0, 0}},
    {1700, 1800, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000, 0, 0, 0}},
    {1800,
     1860,
     1800,
     1,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875}},
    {1860, 1900, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174, 0, 0}},
    {1900, 1920, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0, 0, 0}},
    {1920, 1941, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936, 0, 0, 0, 0}},
    {1941, 1961, 1950, 1, {29.07, 0.407, -1.0 / 233, 1.0 / 2547, 0, 0, 0, 0}},
    {1961, 1986, 1975, 1, {45.45, 1.067, -1.0 / 260, -1.0 / 718, 0, 0, 0, 0}},
    {1986, 2005, 2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599, 0, 0}},
    {2005, 2050, 2000, 1, {62.92, 0.32217, 0.005589, 0, 0, 0, 0, 0}},
}};

// A segment of the observed spline: ΔT = a0 + a1 t + a2 t² + a3 t³ for
// years in [from, to), t = (year − from) / (to − from).
struct ObservedSplineSegment {
  double from, to;
  double a0, a1, a2, a3;
};

#include "delta_t_observed.inc"

// The integrated length of day of Morrison et al. (2021), in seconds, less
// an arbitrary constant.
double IntegratedLengthOfDay(double year) {
  const double t = (year - 1825) / 100;
  constexpr double kPeriodFactor = 2 * 3.14159265358979 / 14;
  return 31.4115 * t * t + 284.8435805251424 * std::cos(kPeriodFactor * (t + 0.75));
}

// The long-term parabola of tidal braking, −20 + 32u², u in centuries from 1820.
double Parabola(double year) {
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u;
}

}  // namespace

double DeltaTSeconds(double year) {
  for (const Piece& piece : kPieces) {
    if (year < piece.from || year >= piece.to) continue;
    const double t = (year - piece.origin) / piece.scale;
    double sum = 0;
    for (size_t i = piece.c.size(); i-- > 0;) sum = sum * t + piece.c[i];
    return sum;
  }
  // 2050 to 2150: the parabola, bent to meet the 2005–2050 piece.
  if (year >= 2050 && year < 2150) return Parabola(year) - 0.5628 * (2150 - year);
  return Parabola(year);
}

double ObservedDeltaTSeconds(double year) {
  if (year >= kLastObservedYear) return IntegratedLengthOfDay(year) + kExtrapolationOffset;
  if (year >= kFirstObservedYear) {
    constexpr size_t kCount = std::size(kObservedValues);
    const auto* next = std::upper_bound(std::begin(kObservedYears), std::end(kObservedYears), year);
    const size_t i = static_cast<size_t>(next - std::begin(kObservedYears)) - 1;
    if (i + 1 >= kCount) return kObservedValues[kCount - 1];
    const double f = (year - kObservedYears[i]) / (kObservedYears[i + 1] - kObservedYears[i]);
    return kObservedValues[i] + f * (kObservedValues[i + 1] - kObservedValues[i]);
  }
  const ObservedSplineSegment* segment = &kObservedSpline[0];
  for (const ObservedSplineSegment& s : kObservedSpline)
    if (s.from <= year) segment = &s;
  const double t = (year - segment->from) / (segment->to - segment->from);
  return segment->a0 + t * (segment->a1 + t * (segment->a2 + t * segment->a3));
}

double ObservedDeltaTDays(double julianDay) {
  constexpr double kDaysPerJulianYear = DaysPerJulianCentury / 100.0;
  return ObservedDeltaTSeconds(2000.0 + (julianDay - J2000) / kDaysPerJulianYear) / SecondsPerDay;
}

double DeltaTDays(double julianDay) {
  constexpr double kDaysPerJulianYear = DaysPerJulianCentury / 100.0;
  return DeltaTSeconds(2000.0 + (julianDay - J2000) / kDaysPerJulianYear) / SecondsPerDay;
}

}  // namespace ModuleQuenboXelmar
