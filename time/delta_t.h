// ΔT = TT − UT: how far the Earth's rotation (universal time) lags behind
// uniform dynamical time, in seconds.
#pragma once

namespace ModuleQuenboXelmar {

// ΔT in seconds at a decimal year (2000.0 is the start of 2000; an instant's
// decimal year is 2000 + (JD − 2451545) / 365.25).
//
// The polynomial expressions of F. Espenak and J. Meeus, "Five Millennium
// Canon of Solar Eclipses: −1999 to +3000" (NASA TP-2006-214141, 2006), as
// published with NASA's eclipse pages ("Polynomial Expressions for Delta T"):
// piecewise from −500 to 2150, and −20 + 32u² with u = (year − 1820) / 100
// outside.  Values from about 1600 to the present rest on observations; after
// them they are a forecast, and beyond about 2100 an extrapolation of tidal
// braking whose uncertainty grows to hours by the year 9999.
double DeltaTSeconds(double decimalYear);

// ΔT in days at a Julian Day (dynamical or universal: the difference between
// the two does not matter at this precision).
double DeltaTDays(double julianDay);

}  // namespace ModuleQuenboXelmar
