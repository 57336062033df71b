// The 24 solar terms of a Gregorian year and the winter solstice before it,
// as local JulianDays.
#pragma once

#include <cstdint>
#include <vector>

#include "day_numbers.h"

namespace ModuleQuenboXelmar {

// The instant in [a, b] (dynamical time) at which the apparent solar
// longitude counted from the winter solstice reaches target (0 .. 360), to
// well within a millisecond; the nearer end of the bracket when that instant
// lies outside it.  At 90 and 270 the longitude jumps across the target as the
// Sun crosses the equator (the sign of y decides the side); there the instant
// is that of the crossing of the equator.
double SolarLongitudeSearch(double a, double b, double target);

namespace detail {

// The search of SolarLongitudeSearch, with the number of evaluations of the
// apparent solar longitude it took.
struct SolarLongitudeCrossing {
  double instant = 0.0;
  int evaluations = 0;
};
SolarLongitudeCrossing FindSolarLongitude(double a, double b, double target);

}  // namespace detail

// The local JulianDay of term i (0 小寒 .. 23 冬至) of year: the search within
// its bracket (days 1 to 10 of month 1 + i / 2 for even i, 15 to 24 for odd i)
// plus the local-time offset of the year.
double SolarTermOfYear(int32_t year, int i);

// The local JulianDay of the winter solstice of December year − 1, searched
// from 18 to 25 December, with the local-time offset of year.
double WinterSolsticeBefore(int32_t year);

// solstice: the local JulianDay of the winter solstice of December year − 1.
// terms: bounds 0 .. 24, element i the local JulianDay of term i (0 小寒 ..
// 23 冬至), element 24 = 0.  Local mean time of 116°25' before 1928, zone time
// of 120° from 1928 on, the solstice taking the offset of the year asked for.
void SolarTermsOfYear(int32_t year, double& solstice, std::vector<double>& terms);

}  // namespace ModuleQuenboXelmar
