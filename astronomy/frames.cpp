#include "frames.h"

#include <cmath>

#include "astronomy_internal.h"
#include "constants.h"
#include "fast_trig.h"

namespace ModuleQuenboXelmar {

void PrecessionAngles(double fromJD, double toJD, double& zeta, double& z, double& theta) {
  // t0: centuries from J2000.0 to the starting epoch; t: centuries of the interval.
  const double t0 = (fromJD - J2000) / DaysPerJulianCentury;
  const double t = (toJD - fromJD) / DaysPerJulianCentury;
  const double t0Squared = t0 * t0;
  const double tSquared = t * t;
  const double tCubed = tSquared * t;
  const double a = (2306.2181 + 1.39656 * t0 - 0.000139 * t0Squared) * t;
  zeta = a + (0.30188 - 0.000344 * t0) * tSquared + 0.017998 * tCubed;
  z = a + (1.09468 + 0.000066 * t0) * tSquared + 0.018203 * tCubed;
  theta =
      (2004.3109 - 0.8533 * t0 - 0.000217 * t0Squared) * t + (-0.42665 - 0.000217 * t0) * tSquared - 0.041833 * tCubed;
}

void Aberrate(Vector3 position, Vector3 observerVelocity, double lightTime, Vector3& outPosition) {
  // Distance of the body, AU: from the light time when it is given.
  double p = 0.0;
  if (lightTime != 0.0) {
    p = lightTime * SpeedOfLight;
  } else {
    p = std::sqrt(position[0] * position[0] + position[1] * position[1] + position[2] * position[2]);
    lightTime = p / SpeedOfLight;
  }
  const double v = std::sqrt(observerVelocity[0] * observerVelocity[0] + observerVelocity[1] * observerVelocity[1] +
                             observerVelocity[2] * observerVelocity[2]);
  const double beta = v / SpeedOfLight;
  const double g = std::sqrt(1.0 - beta * beta);
  const double dot =
      position[0] * observerVelocity[0] + position[1] * observerVelocity[1] + position[2] * observerVelocity[2];
  // Component of the observer's velocity along the line of sight, in units of c.
  const double q0 = beta * dot / (p * v);
  const double q = (1.0 + q0 / (1.0 + g)) * lightTime;
  const double r = 1.0 + q0;
  for (int i = 0; i < 3; ++i) outPosition[i] = (g * position[i] + q * observerVelocity[i]) / r;
}

namespace detail {

double FastTdbMinusTt(double tdbJD) {
  const TdbArguments arguments =
      TdbArgumentsAt(tdbJD, [](double x) { return FastFloorRemainder(x, ArcsecondsPerTurn, 1.0 / ArcsecondsPerTurn); });
  const double g = arguments.meanAnomaly;
  alignas(32) double angle[4] = {g, arguments.longitudeDifference, 0.0, 0.0};
  alignas(32) double sine[4];
  alignas(32) double cosine[4];
  SinCosAll(angle, sine, cosine);
  // sin 2g from sin g and cos g; sin e from sin g and cos g, e − g being small.
  const double e = g + EarthOrbitEccentricity * sine[0] +
                   0.5 * EarthOrbitEccentricity * EarthOrbitEccentricity * (2.0 * sine[0] * cosine[0]);
  double sinE = 0.0;
  double cosE = 0.0;
  AddSmallAngle(sine[0], cosine[0], e - g, sinE, cosE);
  return TdbEccentricTerm * sinE + TdbJupiterTerm * sine[1];
}

}  // namespace detail

}  // namespace ModuleQuenboXelmar
