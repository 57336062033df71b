// ERFA's Earth ephemeris and IAU 2006/2000A nutation in longitude, evaluated
// in one pass.  The terms and arguments are ERFA's own (erfa_series.inc, made
// from ERFA's sources by scripts/generate_erfa_series.py); only the way of
// summing differs: the angles of a whole series are formed first and their
// sines and cosines taken together (fast_trig.h), which makes an evaluation
// several times cheaper than eraEpv00 and eraNut06a while agreeing with them
// to about 1e-15 of the values (the astronomy tests compare the two).
#pragma once

namespace ModuleQuenboXelmar {

// The Earth's heliocentric position (AU) and velocity (AU a day), ICRS axes,
// at a Julian Ephemeris Day (TDB): eraEpv00's heliocentric result.
struct EarthState {
  double position[3];
  double velocity[3];
};
EarthState EarthHeliocentric(double julianEphemerisDay);

// The nutation in longitude Δψ of IAU 2006/2000A, radians: eraNut06a's.
double Nutation06aLongitude(double julianEphemerisDay);

}  // namespace ModuleQuenboXelmar
