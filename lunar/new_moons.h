// New moons: a closed-form series for the new moon of one lunation (Meeus,
// Astronomical Algorithms, first-edition constants) and the list of new moons
// of a range of local JulianDays of civil time; the same series for the first
// quarter, the full moon and the last quarter.
#pragma once

#include <vector>

#include "day_numbers.h"
#include "instant.h"

namespace ModuleQuenboXelmar {

// Julian Ephemeris Day of the new moon of lunation k (k = 0: 2000-01-06).
double NewMoonOfLunation(double k);

// Julian Ephemeris Day of phase `quarter` of lunation k: 0 the new moon
// (exactly NewMoonOfLunation(k)), 1 the first quarter, 2 the full moon, 3 the
// last quarter, which follow it; other values are taken modulo 4.  The mean
// phase of k + quarter / 4 with the periodic terms of the full moon or of the
// quarters (the quarters with the correction W, added at the first and taken
// off at the last) and the planetary terms of the new moon.
double MoonPhaseOfLunation(double k, int quarter);

// The Julian Ephemeris Day of phase `quarter` of lunation k counted on
// `scale`: MoonPhaseOfLunation, and for the observed universal time that
// instant finished on the modern Moon and Sun (ModernMoonPhase; each thread
// keeps the last 256 phases it finished).
double MoonPhaseOn(double k, int quarter, TimeScale scale);

// The mean phase of lunation k in Julian Ephemeris Days, k + 0.25, + 0.5 and
// + 0.75 for the first quarter, the full moon and the last quarter.  The
// periodic and planetary terms add up to less than 0.85 days, so that every
// phase lies within that of its mean phase.
double MeanMoonPhase(double k);

// Replaces list by the first new moon whose civil time (CivilJulianDay) is at
// or after start, then every later new moon before end, as local JulianDays;
// each new moon is counted on `scale` and takes the offset of civil time in
// force at its own instant.  The first one stays even when it is not before
// end.
void NewMoonsBetween(JulianDay start, JulianDay end, std::vector<double>& list, TimeScale scale = TimeScale::Dynamical);

// The same list, with the instant of each new moon beside it in instants.
void NewMoonsBetween(JulianDay start, JulianDay end, std::vector<double>& list, std::vector<Instant>& instants,
                     TimeScale scale);

}  // namespace ModuleQuenboXelmar
