// Frame, aberration and time-scale corrections: precession between two mean
// equators and equinoxes, nutation between the mean and the true equator and
// equinox of date, annual aberration, spherical to rectangular equatorial
// coordinates, and TDB − TT.
//
// Vectors are (x, y, z) with x towards the equinox, z towards the celestial pole
// and y completing a right-handed set; positions in AU, velocities in AU per
// day; instants are Julian Days.
#pragma once

#include <array>
#include <cstdint>

#include "constants.h"

namespace ModuleQuenboXelmar {

using Vector3 = std::array<double, 3>;

// IAU 1976 precession angles from the mean equator and equinox of fromJD to
// those of toJD.
//   zeta, z, theta  receive ζ, z and θ, arcseconds
void PrecessionAngles(double fromJD, double toJD, double& zeta, double& z, double& theta);

// Precession (IAU 1976): rotates inVector, referred to the mean equator and
// equinox of fromJD, into outVector, referred to those of toJD.
void Precess(double fromJD, Vector3 inVector, double toJD, Vector3& outVector);

// Nutation (IAU 1980) at JD.  direction 0 turns a vector of the mean equator
// and equinox of date into the true equator and equinox of date; any other
// value turns a true-of-date vector into a mean-of-date one (the transpose).
void Nutate(double JD, int32_t direction, Vector3 inVector, Vector3& outVector);

// Relativistic annual aberration.
//   position          geometric position of the body seen from the observer, AU
//   observerVelocity  observer's velocity relative to the barycentre, AU/day
//   lightTime         light time in days, or 0 to take it from |position|
//   outPosition       receives the apparent position, same length scale
void Aberrate(Vector3 position, Vector3 observerVelocity, double lightTime, Vector3& outPosition);

// Right ascension (hours), declination (degrees) and distance (AU) to a
// rectangular equatorial vector.
void RaDecToVector(double rightAscension, double declination, double distance, Vector3& outVector);

// Terrestrial time for a barycentric dynamical time, from the Sun's mean
// anomaly and the mean longitudes of the Sun and Jupiter.
//   tdbJD              Julian Day, TDB
//   ttJD               receives the Julian Day, TT
//   secondsDifference  receives TDB − TT, seconds (at most 0.00167873 in size)
void TdbToTt(double tdbJD, double& ttJD, double& secondsDifference);

}  // namespace ModuleQuenboXelmar
