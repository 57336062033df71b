// The numbers of the calendar's astronomy and time reckoning that more than one
// formula uses, each written once.  Several are the short decimal literals the
// calendar's formulas were written with rather than the exact mathematical
// values; results depend on their last bits, so each is kept exactly as it is
// written here.  The header lives with the day numbers, the lowest library, so
// that the astronomy, the lunar year and the date arithmetic all read the same
// definitions.
#pragma once

namespace ModuleQuenboXelmar {

// ---- Angles -------------------------------------------------------------

// π as the calendar's formulas write it: 15 significant digits, a few units
// in the last place of a double below the true π.
inline constexpr double Pi = 3.14159265358979;
// Radians per degree as the formulas write it (π / 180 rounded to 15 digits;
// not Pi / 180, which differs in the last bits).
inline constexpr double DegreeToRadian = 0.0174532925199433;
// Degrees per radian as the solar series reduction writes it (180 / π rounded
// to 15 digits; not 180 / Pi).
inline constexpr double DegreesPerRadian = 57.2957795130823;
// The full turn by which the solar longitude, the planets' mean longitudes and
// the nutation arguments are reduced: 2π rounded to 15 significant digits.
// It is not 2 × Pi (that is 6.28318530717958, one unit lower in the last
// written digit); the longitude's final wrap uses 2 × Pi instead.
inline constexpr double FullTurn = 6.28318530717959;
// Arcseconds per radian, 648000 / π to 15 digits.
inline constexpr double ArcsecondsPerRadian = 206264.806247096;
// Degrees in a turn and in half a turn.
inline constexpr double DegreesPerTurn = 360.0;
inline constexpr double DegreesPerHalfTurn = DegreesPerTurn / 2.0;
// Arcseconds in a degree and in a turn (1296000, exact).
inline constexpr double ArcsecondsPerDegree = 3600.0;
inline constexpr double ArcsecondsPerTurn = DegreesPerTurn * ArcsecondsPerDegree;

// ---- Time ---------------------------------------------------------------

// Hours and seconds in a day.
inline constexpr double HoursPerDay = 24.0;
inline constexpr double SecondsPerDay = 86400.0;
// The epoch J2000.0, 2000 January 1 12:00 dynamical time, as a Julian Day.
inline constexpr double J2000 = 2451545.0;
// Days in a Julian century: the time unit T of nutation and precession.
inline constexpr double DaysPerJulianCentury = 36525.0;
// Julian centuries in ten Julian millennia: the solar series counts time U in
// units of 10000 years, and its obliquity formula turns U into centuries.
inline constexpr double CenturiesPerTenMillennia = 100.0;
// Days in ten Julian millennia (3652500, exact): the time unit U of the solar
// series.
inline constexpr double DaysPerTenJulianMillennia = DaysPerJulianCentury * CenturiesPerTenMillennia;

// ---- The Earth's orbit and the ecliptic ---------------------------------

// Mean obliquity of the ecliptic, IAU 1976, in arcseconds:
//   ε0 = atJ2000 − perT T − perT2 T² + perT3 T³   (T in Julian centuries).
// The solar series and the nutation both use it, each summing in its own order.
struct ObliquityPolynomial {
  double atJ2000, perT, perT2, perT3;
};
inline constexpr ObliquityPolynomial MeanObliquityArcseconds = {84381.448, 46.815, 0.00059, 0.001813};
// Eccentricity of the Earth's orbit at J2000.0, for the eccentric anomaly of
// TDB − TT.
inline constexpr double EarthOrbitEccentricity = 0.01671022;
// The 50-term solar series gives its sums in units of 1e-7 (radians for the
// longitude, AU for the distance).
inline constexpr double SolarSeriesUnit = 1e-7;
// Nutation amplitudes are in units of 0.0001 arcsecond.
inline constexpr double NutationUnitsPerArcsecond = 10000.0;
// The speed of light, AU per day.
inline constexpr double SpeedOfLight = 173.14463348;
// The Earth's velocity is the central difference of samples this many days
// either side of the instant.
inline constexpr double EarthVelocitySampleStep = 0.1;

// ---- Solar terms and new moons ------------------------------------------

// 24 solar terms a year, 15 degrees of solar longitude apart.
inline constexpr int SolarTermsPerYear = 24;
inline constexpr double DegreesPerSolarTerm = DegreesPerTurn / SolarTermsPerYear;
// The hour of 31 December that closes a year's range of new moons: just
// before midnight, so that a new moon at 1 January 00:00 belongs to the next.
inline constexpr double YearEndHour = 23.999;
// The mean new moon of lunation 0 (2000 January 6), Julian Day of dynamical
// time: the epoch of the new-moon series and of its first guess.
inline constexpr double MeanNewMoonEpoch = 2451550.09765;
// The mean synodic month of the new-moon series (first edition), in days:
// the mean phases advance by it each lunation, and by a quarter of it from
// one principal phase to the next.
inline constexpr double SynodicMonth = 29.530588853;
// Every lunation is longer than this many days: a new moon farther than this
// after the start of a range may have another before it, and one nearer than
// this to the end of a range may have another after it.
inline constexpr double ShortestLunationDays = 29.0;
// The new moons either side of a year's months are searched this many days
// before the first and after the last (a lunation is 29.3 to 29.8 days).
inline constexpr double NeighbourMoonNearest = 25.0;
inline constexpr double NeighbourMoonFarthest = 35.0;

}  // namespace ModuleQuenboXelmar
