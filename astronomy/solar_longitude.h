// The apparent solar longitude counted from the winter solstice: the one value
// of the solar astronomy that the solar-term search asks for.
#pragma once

namespace ModuleQuenboXelmar {

// The Sun's apparent geocentric longitude, referred to the true equator and
// equinox of date, plus 90 degrees and kept in [0, 360): 0 at the winter
// solstice, 90 at the March equinox, 180 at the June solstice, 270 at the
// September equinox.
//   JD  Julian Day, terrestrial time (no ΔT is applied anywhere)
// Returns degrees in [0, 360).
//
// Chain: TDB from TT; the Earth's heliocentric position and barycentric
// velocity (mean equator of J2000.0); the Sun seen from the Earth; annual
// aberration with the light time; precession to the date; nutation to the
// true equator and equinox.  The longitude is then read without the obliquity:
// the angle from the true equinox to the Sun along the great circle through
// both, positive on the side y > 0.
double SolarLongitudeFromWinterSolstice(double JD);

}  // namespace ModuleQuenboXelmar
