// New moons: a closed-form series for the new moon of one lunation (Meeus,
// Astronomical Algorithms, first-edition constants, new moon only) and the
// list of new moons of a range of local JulianDays.
#pragma once

#include <vector>

#include "day_numbers.h"

namespace ModuleQuenboXelmar {

// Julian Ephemeris Day of the new moon of lunation k (k = 0: 2000-01-06).
double NewMoonOfLunation(double k);

// Replaces list by the first new moon at or after start (local time), then
// every later new moon before end.  The local-time offset is decided once by
// the start of the range: before JulianDay 2425245 (1927-12-30 noon) the
// 116°25' local mean time, otherwise 120° zone time.
void NewMoonsBetween(JulianDay start, JulianDay end, std::vector<double>& list);

}  // namespace ModuleQuenboXelmar
