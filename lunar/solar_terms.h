// The 24 solar terms of a Gregorian year and the winter solstice before it,
// as instants and as local JulianDays of civil time.
#pragma once

#include <cstdint>
#include <vector>

#include "day_numbers.h"
#include "instant.h"

namespace ModuleQuenboXelmar {

namespace detail {

// A search for a crossing of the apparent solar longitude, and what it found.
struct SolarLongitudeCrossing {
  double instant = 0.0;  // the crossing when found, else the estimate
  int evaluations = 0;   // of the full apparent longitude
  bool found = false;    // the crossing lies in [low, high] and was reached
  double low = 0.0;      // the bracket searched: a day either side of the
  double high = 0.0;     // estimate from the cheap longitude
};

// The crossing of target (0 .. 360) by the apparent solar longitude counted
// from the winter solstice nearest the instant `near` (dynamical time), to
// well within a millisecond: an estimate from the cheap longitude, then secant
// steps on the full one inside a bracket of a day either side of the estimate
// (bisection where they stray).  found is false when the bracket holds no
// crossing.  At 90 and 270 the longitude jumps across the target as the Sun
// crosses the equator (the sign of y decides the side); there the instant is
// that of the crossing of the equator.
SolarLongitudeCrossing FindSolarLongitude(double near, double target);

}  // namespace detail

// The search for term i (0 小寒 .. 23 冬至) of year, in dynamical time, from
// the middle of its usual days (the 1st to the 10th of month 1 + i / 2 for an
// even i, the 15th to the 24th for an odd one).
detail::SolarLongitudeCrossing FindSolarTerm(int32_t year, int i);

// The crossing of term i (0 小寒 .. 23 冬至) by the Sun of the modern ephemeris
// (ModernSolarLongitude), Julian Ephemeris Day, from an estimate within a few
// minutes of it (FindSolarTerm's): one Newton step.
double ModernSolarTerm(double estimate, int i);

// The instant of term i of year, counted on `scale`: the crossing FindSolarTerm
// finds, or on the observed universal scale that crossing finished on the
// modern ephemeris (ModernSolarTerm).
Instant SolarTermInstant(int32_t year, int i, TimeScale scale = TimeScale::Dynamical);

// The local JulianDay of term i of year: the civil time of its instant
// (CivilJulianDay), local mean time of 116°25' before 1928, zone time of 120°
// from 1928 on.
double SolarTermOfYear(int32_t year, int i, TimeScale scale = TimeScale::Dynamical);

// The local JulianDay of the winter solstice of December year − 1: the same
// value as term 23 of year − 1.
double WinterSolsticeBefore(int32_t year, TimeScale scale = TimeScale::Dynamical);

// solstice: the local JulianDay of the winter solstice of December year − 1.
// terms: bounds 0 .. 24, element i the local JulianDay of term i (0 小寒 ..
// 23 冬至), element 24 = 0.  Each as SolarTermOfYear gives it.
void SolarTermsOfYear(int32_t year, double& solstice, std::vector<double>& terms,
                      TimeScale scale = TimeScale::Dynamical);

// The same, with the instants of terms 0 .. 23 in instants.
void SolarTermsOfYear(int32_t year, double& solstice, std::vector<double>& terms, std::vector<Instant>& instants,
                      TimeScale scale);

}  // namespace ModuleQuenboXelmar
