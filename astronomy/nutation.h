// Nutation and obliquity: the five lunisolar fundamental arguments, the IAU 1980
// nutation in longitude and obliquity, the mean and true obliquity of the
// ecliptic and the equation of the equinoxes.
#pragma once

#include <array>

namespace ModuleQuenboXelmar {

// The five fundamental arguments, in the order 0 = l, 1 = l′, 2 = F, 3 = D,
// 4 = Ω; entry 5 is spare and left as it is.
using FundamentalArgumentArray = std::array<double, 6>;

// Fundamental arguments of the IAU 1980 nutation theory.
//   T     Julian centuries of dynamical time from J2000.0, (JD − J2000) / DaysPerJulianCentury
//   args  receives, in radians reduced to [0, 2π) by the modulus FullTurn:
//         0 l  mean anomaly of the Moon
//         1 l′ mean anomaly of the Sun
//         2 F  mean argument of latitude of the Moon
//         3 D  mean elongation of the Moon from the Sun
//         4 Ω  mean longitude of the ascending node of the Moon
//         (the IAU 1980 cubics with their arcsecond coefficients in radians)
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

}  // namespace ModuleQuenboXelmar
