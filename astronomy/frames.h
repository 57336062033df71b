// Frame and aberration corrections of the apparent solar longitude: the IAU
// 1976 precession angles between two mean equators and equinoxes, and annual
// aberration.  (The whole rotations, nutation, spherical coordinates and
// TDB − TT as procedures of their own are the reference chain the tests link,
// astronomy/reference/.)
//
// Vectors are (x, y, z) with x towards the equinox, z towards the celestial pole
// and y completing a right-handed set; positions in AU, velocities in AU per
// day; instants are Julian Days.
#pragma once

#include <array>

namespace ModuleQuenboXelmar {

using Vector3 = std::array<double, 3>;

// IAU 1976 precession angles from the mean equator and equinox of fromJD to
// those of toJD.
//   zeta, z, theta  receive ζ, z and θ, arcseconds
void PrecessionAngles(double fromJD, double toJD, double& zeta, double& z, double& theta);

// Relativistic annual aberration.
//   position          geometric position of the body seen from the observer, AU
//   observerVelocity  observer's velocity relative to the barycentre, AU/day
//   lightTime         light time in days, or 0 to take it from |position|
//   outPosition       receives the apparent position, same length scale
void Aberrate(Vector3 position, Vector3 observerVelocity, double lightTime, Vector3& outPosition);

}  // namespace ModuleQuenboXelmar
