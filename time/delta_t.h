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

// ΔT in seconds at a decimal year from observation, as universal time counts it:
//   before 1955  the cubic spline of F. R. Stephenson, L. V. Morrison and
//                C. Y. Hohenkerk (2016, Proc. R. Soc. A 472: 20160404) with
//                its 2020 addendum (Morrison et al. 2021, Proc. R. Soc. A 477:
//                20200776), fitted to eclipses, occultations and atomic time;
//                uncertain by about 15 s in 1600, 1 s in 1800, 0.1 s from
//                1900.  Being smoothed, it runs up to 0.7 s below the observed
//                values around 1955: from 1953 its last piece steps smoothly
//                up to meet them;
//   1955.0 .. 1971.5  the U.S. Naval Observatory's half-yearly values, from
//                atomic time (within 0.01 s);
//   1972-01 .. 2025-07  the IERS values (EOP C04) on the first of each month;
//                the observed values are interpolated linearly (within a few
//                milliseconds);
//   after them   an extrapolation: the integrated length of day of Morrison
//                et al. (2021), lod = 1.72 t − 3.5 sin(2π (t + 0.75) / 14) ms
//                with t = (year − 1825) / 100, raised or lowered to meet the
//                last observed value.  It gives 72 s in 2050 and 87 s in
//                2100; the Earth's rotation cannot be foretold, and the
//                uncertainty grows from about 2 s in 2030 to 5 s in 2050,
//                10–20 s in 2100, 2 minutes in 2500, an hour by 5000 and
//                several hours by 9999.
// The source tables and the script that makes this table from them are
// data/ephemeris/ and scripts/generate_delta_t.py.
double ObservedDeltaTSeconds(double decimalYear);

// The same in days at a Julian Day.
double ObservedDeltaTDays(double julianDay);

}  // namespace ModuleQuenboXelmar
