// The Moon of the universal reckoning: its geocentric longitude from the
// lunar theory ELP/MPP02 (Chapront & Francou 2003, fitted to DE405/DE406),
// carried to the mean ecliptic and equinox of date of IAU 2006, the frame of
// SunMeanApparentLongitude (modern_sun.h).  The calendar's own rule does not
// use it (new_moons.h is that rule's).
#pragma once

namespace ModuleQuenboXelmar {

// The Moon's apparent geocentric longitude before nutation (radians, in
// (−π, π]) at a Julian Ephemeris Day, with the light time (the Moon as it was
// when the light left it), and its rate in radians per day.
struct MoonLongitude {
  double longitude = 0.0;
  double rate = 0.0;
};
MoonLongitude MoonMeanApparentLongitude(double julianEphemerisDay);

// The Julian Ephemeris Day at which the Moon's apparent longitude exceeds the
// Sun's (SunMeanApparentLongitude) by quarter × 90°, found by Newton steps from
// an estimate within a few minutes of it.
double ModernMoonPhase(double estimate, int quarter);

}  // namespace ModuleQuenboXelmar
