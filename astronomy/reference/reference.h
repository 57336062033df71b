// The procedures of the solar astronomy one by one, each evaluated in full:
// the exact chain against which the tests check the library's one-pass
// evaluation of the apparent solar longitude (detail::SampleSolarLongitude).
// Only tests and benchmarks link this.
//
// Vectors are (x, y, z) with x towards the equinox, z towards the celestial pole
// and y completing a right-handed set; positions in AU, velocities in AU per
// day; instants are Julian Days.
#pragma once

#include <cstdint>

#include "astronomy_internal.h"
#include "frames.h"

namespace ModuleQuenboXelmar {

// Degrees of the Earth's turn in one hour (15, exact): turns hours of right
// ascension into degrees, and arcseconds into seconds of time.
inline constexpr double DegreesPerHour = DegreesPerTurn / HoursPerDay;

// ---------------------------------------------------------------- frames

// Precession (IAU 1976): rotates inVector, referred to the mean equator and
// equinox of fromJD, into outVector, referred to those of toJD.
void Precess(double fromJD, Vector3 inVector, double toJD, Vector3& outVector);

// Nutation (IAU 1980) at JD.  direction 0 turns a vector of the mean equator
// and equinox of date into the true equator and equinox of date; any other
// value turns a true-of-date vector into a mean-of-date one (the transpose).
void Nutate(double JD, int32_t direction, Vector3 inVector, Vector3& outVector);

// Right ascension (hours), declination (degrees) and distance (AU) to a
// rectangular equatorial vector.
void RaDecToVector(double rightAscension, double declination, double distance, Vector3& outVector);

// Terrestrial time for a barycentric dynamical time, from the Sun's mean
// anomaly and the mean longitudes of the Sun and Jupiter.
//   tdbJD              Julian Day, TDB
//   ttJD               receives the Julian Day, TT
//   secondsDifference  receives TDB − TT, seconds (at most 0.00167873 in size)
void TdbToTt(double tdbJD, double& ttJD, double& secondsDifference);

// -------------------------------------------------------------- nutation

// Fundamental arguments of the IAU 1980 nutation theory.
//   T     Julian centuries of dynamical time from J2000.0, (JD − J2000) / DaysPerJulianCentury
//   args  receives, in radians reduced to [0, 2π) by the modulus FullTurn:
//         0 l  mean anomaly of the Moon
//         1 l′ mean anomaly of the Sun
//         2 F  mean argument of latitude of the Moon
//         3 D  mean elongation of the Moon from the Sun
//         4 Ω  mean longitude of the ascending node of the Moon
void FundamentalArguments(double T, FundamentalArgumentArray& args);

// Nutation in longitude and obliquity, IAU 1980 theory (106 terms).
//   T     Julian centuries of dynamical time from J2000.0
//   dpsi  receives Δψ, arcseconds
//   deps  receives Δε, arcseconds
// The sines and cosines of the 106 angles come from five sine and five cosine
// evaluations and the angle recipe of the series tables; the four sums are
// taken in table order, smallest amplitudes first.
void NutationAngles(double T, double& dpsi, double& deps);

// Obliquity of the ecliptic, nutation and the equation of the equinoxes.
//   JD                   Julian Day, dynamical time
//   meanObliquity        receives ε0, degrees (IAU 1976: 84381.448″ − 46.815″ T − …)
//   trueObliquity        receives ε0 + Δε, degrees
//   equationOfEquinoxes  receives Δψ cos ε0 plus the two Ω terms, seconds of time
//   dpsi, deps           receive Δψ and Δε, arcseconds
void EarthTilt(double JD, double& meanObliquity, double& trueObliquity, double& equationOfEquinoxes, double& dpsi,
               double& deps);

namespace detail {

// Mean and true obliquity (degrees) and Δψ, Δε (arcseconds) at JD, with the
// fundamental arguments they were built from: everything EarthTilt computes
// but the equation of the equinoxes, and what Nutate turns by.
void ObliquityAndNutation(double JD, FundamentalArgumentArray& args, double& meanObliquity, double& trueObliquity,
                          double& dpsi, double& deps);

}  // namespace detail

// ------------------------------------------------------- Sun and Earth

// Arc sine through the arc tangent, in [−π/2, π/2]: arctan(x / √(1 − x²)),
// the radicand formed as −x × x + 1; ±π/2 (Pi / 2) for x = ±1.
double ArcSin(double x);

// Body codes of SolarSystemState.
inline constexpr int32_t BodySun = 0;    // 1 and 10 also stand for the Sun
inline constexpr int32_t BodyEarth = 3;  // 2 also stands for the Earth
// Origin codes: the barycentre; any other value is the Sun's centre.
inline constexpr int32_t OriginBarycentre = 0;
inline constexpr int32_t OriginSun = 1;
// Result codes.
inline constexpr int32_t StateOk = 0;
inline constexpr int32_t StateUnknownBody = 2;

// The Sun's geometric position from the 50-term solar series (latitude 0),
// referred to the mean equator and equinox of date.
//   JD              Julian Day, dynamical time
//   rightAscension  receives hours, in [0, 24)
//   declination     receives degrees
//   distance        receives AU
void SunEphemeris(double JD, double& rightAscension, double& declination, double& distance);

// Position and velocity of a body in the mean equator and equinox of J2000.0.
//   JD        Julian Day, dynamical time
//   body      0, 1 or 10: the Sun; 2 or 3: the Earth
//   origin    0: the solar-system barycentre (from the four giant planets);
//             any other value: the Sun's centre
//   position  receives AU
//   velocity  receives AU per day; for the Earth the central difference of
//             three samples of the solar series at JD − 0.1, JD and JD + 0.1
// Returns 0, or 2 for an unrecognised body, leaving both vectors untouched.
int32_t SolarSystemState(double JD, int32_t body, int32_t origin, Vector3& position, Vector3& velocity);

// ------------------------------------------------- the apparent longitude

// The apparent solar longitude counted from the winter solstice (see
// solar_longitude.h), by the procedures above one after the other: TDB, two
// full calls of SolarSystemState, aberration, precession, nutation, and the
// angle along the great circle through the true equinox and the Sun.
//   JD  Julian Day, terrestrial time
// Returns degrees in [0, 360).
double SolarLongitudeFromWinterSolstice(double JD);

}  // namespace ModuleQuenboXelmar
