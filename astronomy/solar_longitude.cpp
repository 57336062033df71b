#include "solar_longitude.h"

#include <cmath>

#include "astronomy_internal.h"
#include "constants.h"
#include "day_numbers.h"
#include "frames.h"

namespace ModuleQuenboXelmar {

double SolarLongitudeFromWinterSolstice(double JD) {
  // Barycentric dynamical time.
  double tt = 0.0;
  double seconds = 0.0;
  TdbToTt(JD, tt, seconds);
  const double t = JD + seconds / SecondsPerDay;

  // The Earth relative to the Sun, and its velocity relative to the barycentre;
  // the same values as SolarSystemState(t, 3, 1, …) and SolarSystemState(t, 3, 0, …),
  // with the solar series sampled once for both.
  Vector3 earth{};
  Vector3 earthVelocity{};
  detail::EarthPositionAndBarycentricVelocity(t, earth, earthVelocity);

  // The geometric Sun seen from the Earth, and its distance.
  const Vector3 sun = {-earth[0], -earth[1], -earth[2]};
  const double distance = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);

  Vector3 apparent{};
  Aberrate(sun, earthVelocity, distance / SpeedOfLight, apparent);
  Vector3 ofDate{};
  Precess(J2000, apparent, t, ofDate);
  Vector3 trueOfDate{};
  Nutate(t, 0, ofDate, trueOfDate);

  // The angle from the true equinox along the great circle through the Sun: a
  // turn about the x axis keeps x and √(y² + z²), so for a body on the ecliptic
  // this is its ecliptic longitude whatever the obliquity.
  const double sigma = trueOfDate[1] > 0.0 ? 1.0 : -1.0;
  const double rho = sigma * std::sqrt(trueOfDate[1] * trueOfDate[1] + trueOfDate[2] * trueOfDate[2]);
  double phi = ArcTan2(rho, trueOfDate[0]) + Pi / 2.0;
  if (phi < 0.0) phi += 2.0 * Pi;
  return phi * DegreesPerHalfTurn / Pi;
}

}  // namespace ModuleQuenboXelmar
