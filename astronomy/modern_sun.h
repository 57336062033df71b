// The Sun of the universal reckoning: its apparent geocentric longitude on the
// ecliptic and equinox of date of IAU 2006 with the IAU 2000A nutation (ERFA).
// The Earth's position comes from ERFA's ephemeris (eraEpv00's series, evaluated
// in one pass by erfa_series.h) over 1600–2400,
// where it keeps within 0.04" of DE431 (a second in a term's instant), and from
// the complete longitude series of VSOP87D (Bretagnon & Francou 1988) outside,
// passed from one to the other over a century; VSOP87D, fitted to DE200 and
// carried to the frame of date by the 1976 precession, lies 0.05"–0.25" from
// DE431 over 1600–2400.  The calendar's own rule does not use it
// (solar_longitude.h is that rule's).
#pragma once

namespace ModuleQuenboXelmar {

// The Earth's heliocentric ecliptic longitude (radians, not reduced) and its
// distance from the Sun (AU), ecliptic and dynamical equinox of date, at a
// Julian Ephemeris Day (TDB, taken equal to TT: they differ by under 2 ms):
// VSOP87D's own longitude and radius vector.
struct HeliocentricEarth {
  double longitude = 0.0;
  double distance = 0.0;
};
HeliocentricEarth VsopEarth(double julianEphemerisDay);

// The longitude (radians, in (−π, π]) of a direction given in the ICRS, on
// the mean ecliptic and equinox of date of IAU 2006 (ERFA's eraEcm06): the
// frame in which the Sun's and the Moon's longitudes are compared.
double LongitudeOfDate(double julianEphemerisDay, double (&icrs)[3]);

// The Sun's geometric longitude as seen from the Earth with the light time and
// the annual aberration (the Earth's longitude at the time the light left the
// Sun, plus 180°), in radians, in (−π, π], before nutation: referred to the
// mean ecliptic and equinox of date of IAU 2006.  The Moon's elongation is measured on
// this longitude and the Moon's, which share the nutation.
double SunMeanApparentLongitude(double julianEphemerisDay);

// Nutation in longitude Δψ, radians, IAU 2006/2000A (ERFA's eraNut06a, evaluated
// in one pass by erfa_series.h).
double NutationInLongitude(double julianEphemerisDay);

// The Sun's apparent geocentric longitude on the ecliptic of date from the
// true equinox of date, degrees in [0, 360): SunMeanApparentLongitude plus
// the nutation.
double ModernSolarLongitude(double julianEphemerisDay);

}  // namespace ModuleQuenboXelmar
