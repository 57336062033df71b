// Pieces shared between the public procedures of the solar astronomy and the
// fast evaluation of the apparent solar longitude.  Each public procedure is
// built from these same pieces, so the fast path gives bit-for-bit the values
// of the public procedures called one after the other.
#pragma once

#include <array>

#include "nutation.h"

namespace ModuleQuenboXelmar::detail {

// Mean obliquity, true obliquity (degrees) and Δψ, Δε (arcseconds) at JD, with
// the fundamental arguments they were built from: everything EarthTilt
// computes except the equation of the equinoxes.
void ObliquityAndNutation(double JD, FundamentalArgumentArray& args, double& meanObliquity,
                          double& trueObliquity, double& dpsi, double& deps);

// Position and velocity of the Earth's centre relative to the Sun's centre,
// mean equator and equinox of J2000.0, AU and AU per day: the body-3 branch of
// SolarSystemState (three samples of the solar series at JD − 0.1, JD, JD + 0.1).
void EarthHeliocentric(double JD, std::array<double, 3>& position, std::array<double, 3>& velocity);

// Position B and velocity V of the solar-system barycentre seen from the Sun,
// from the four giant planets on circular orbits; AU and AU per day, J2000.0.
void BarycentreFromSun(double JD, std::array<double, 3>& position, std::array<double, 3>& velocity);

// The two results of SolarSystemState that the apparent solar longitude needs
// at one instant: the Earth's heliocentric position (body 3, origin 1) and its
// barycentric velocity (body 3, origin 0), with the three solar-series samples
// taken once for both.
void EarthPositionAndBarycentricVelocity(double JD, std::array<double, 3>& heliocentricPosition,
                                         std::array<double, 3>& barycentricVelocity);

}  // namespace ModuleQuenboXelmar::detail
