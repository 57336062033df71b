// Day numbers and date arithmetic of the calendar.
//
// A JulianDay is a double on the Julian Day scale reckoned in the local civil
// time of China: JulianDayFromDate turns a local date and hour into a
// JulianDay with no time-zone shift.  The day number of a civil day is the
// whole JulianDay of its local noon; any instant x of that day gives it back
// as Int(x + 0.5).  Astronomical instants become local JulianDays through
// CivilJulianDay (instant.h).
#pragma once

#include <cstdint>

#include "constants.h"

namespace ModuleQuenboXelmar {

using JulianDay = double;

// a / b rounded toward zero (b > 0), in integers: −13 by 12 gives −1.
int32_t TruncatedDivide(int32_t a, int32_t b);

// Proleptic Gregorian date and hour to JulianDay (Fliegel and Van Flandern),
// in 32-bit integer steps; only the last step, N − 0.5 + hours / 24, is done in
// double precision.
JulianDay JulianDayFromDate(int32_t year, int32_t month, int32_t day, double hours);

// The whole day number of the day an instant falls in: Int(x + 0.5).
inline double DayNumberOf(JulianDay x);

// x − Int(x / m) × m: the remainder with the sign of the divisor.
inline double FloorRemainder(double x, double m);

// Degrees reduced to [0, 360) and turned into radians, in [0, 2π).
double NormalizedRadians(double degrees);

// Arc tangent of y / x in [−π/2, 3π/2): points with x < 0 land in (π/2, 3π/2).
double ArcTan2(double y, double x);

}  // namespace ModuleQuenboXelmar

#include <cmath>

inline double ModuleQuenboXelmar::DayNumberOf(JulianDay x) { return std::floor(x + 0.5); }
inline double ModuleQuenboXelmar::FloorRemainder(double x, double m) { return x - std::floor(x / m) * m; }
