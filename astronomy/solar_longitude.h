// The apparent solar longitude counted from the winter solstice: the one value
// of the solar astronomy that the solar-term search asks for.
//
// The Sun's apparent geocentric longitude, referred to the true equator and
// equinox of date, plus 90 degrees and kept in [0, 360): 0 at the winter
// solstice, 90 at the March equinox, 180 at the June solstice, 270 at the
// September equinox, at a Julian Day of terrestrial time (no ΔT is applied
// anywhere).
//
// Chain: TDB from TT; the Earth's heliocentric position and barycentric
// velocity (mean equator of J2000.0); the Sun seen from the Earth; annual
// aberration with the light time; precession to the date; nutation to the
// true equator and equinox.  The longitude is then read without the obliquity:
// the angle from the true equinox to the Sun along the great circle through
// both, positive on the side y > 0.  The evaluation below takes the chain in
// one pass; the tests check it against the exact chain, its procedures called
// one after the other (SolarLongitudeFromWinterSolstice in
// astronomy/reference/).
#pragma once

namespace ModuleQuenboXelmar {

namespace detail {

// One evaluation of the longitude with what a search for a given longitude
// needs besides it.
struct SolarLongitudeSample {
  double degrees = 0.0;        // the apparent solar longitude from the winter solstice, [0, 360)
  double degreesPerDay = 0.0;  // rate of the Sun's geometric longitude (series derivative)
  double cosObliquity = 0.0;   // cosine of the mean obliquity of date
  double equatorX = 0.0;       // the apparent Sun, true equator and equinox of date, AU:
  double equatorY = 0.0;       //   x towards the equinox, y towards 6 h
};

// The longitude at JD, terrestrial time.
SolarLongitudeSample SampleSolarLongitude(double JD);

// A cheap estimate of the same longitude (degrees from the winter solstice,
// in [0, 360)) from the mean terms and the seven largest rows of the solar
// series with the constant of aberration; within about 20 arcseconds of the
// full chain (nutation is left out).  rate receives degrees per day.
double ApproximateSolarLongitude(double JD, double& degreesPerDay);

}  // namespace detail

}  // namespace ModuleQuenboXelmar
