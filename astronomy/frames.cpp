#include "frames.h"

#include <cmath>

#include "astronomy_internal.h"
#include "constants.h"
#include "day_numbers.h"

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
  theta = (2004.3109 - 0.8533 * t0 - 0.000217 * t0Squared) * t + (-0.42665 - 0.000217 * t0) * tSquared -
          0.041833 * tCubed;
}

void Precess(double fromJD, Vector3 inVector, double toJD, Vector3& outVector) {
  double zeta = 0.0;
  double z = 0.0;
  double theta = 0.0;
  PrecessionAngles(fromJD, toJD, zeta, z, theta);
  zeta /= ArcsecondsPerRadian;
  z /= ArcsecondsPerRadian;
  theta /= ArcsecondsPerRadian;
  const double cosZeta = std::cos(zeta);
  const double sinZeta = std::sin(zeta);
  const double cosZ = std::cos(z);
  const double sinZ = std::sin(z);
  const double cosTheta = std::cos(theta);
  const double sinTheta = std::sin(theta);

  const double x = inVector[0];
  const double y = inVector[1];
  const double w = inVector[2];
  outVector[0] = (cosZeta * cosTheta * cosZ - sinZeta * sinZ) * x + (-sinZeta * cosTheta * cosZ - cosZeta * sinZ) * y -
                 sinTheta * cosZ * w;
  outVector[1] = (cosZeta * cosTheta * sinZ + sinZeta * cosZ) * x + (-sinZeta * cosTheta * sinZ + cosZeta * cosZ) * y -
                 sinTheta * sinZ * w;
  outVector[2] = cosZeta * sinTheta * x - sinZeta * sinTheta * y + cosTheta * w;
}

void Nutate(double JD, int32_t direction, Vector3 inVector, Vector3& outVector) {
  FundamentalArgumentArray args{};
  double meanObliquity = 0.0;
  double trueObliquity = 0.0;
  double dpsi = 0.0;
  double deps = 0.0;
  detail::ObliquityAndNutation(JD, args, meanObliquity, trueObliquity, dpsi, deps);

  const double meanRadians = meanObliquity * DegreeToRadian;
  const double trueRadians = trueObliquity * DegreeToRadian;
  const double dpsiRadians = dpsi / ArcsecondsPerRadian;
  const double cosMean = std::cos(meanRadians);
  const double sinMean = std::sin(meanRadians);
  const double cosTrue = std::cos(trueRadians);
  const double sinTrue = std::sin(trueRadians);
  const double cosDpsi = std::cos(dpsiRadians);
  const double sinDpsi = std::sin(dpsiRadians);

  // The nutation matrix N, mean of date to true of date.
  const double n11 = cosDpsi;
  const double n12 = -sinDpsi * cosMean;
  const double n13 = -sinDpsi * sinMean;
  const double n21 = sinDpsi * cosTrue;
  const double n22 = cosDpsi * cosMean * cosTrue + sinMean * sinTrue;
  const double n23 = cosDpsi * sinMean * cosTrue - cosMean * sinTrue;
  const double n31 = sinDpsi * sinTrue;
  const double n32 = cosDpsi * cosMean * sinTrue - sinMean * cosTrue;
  const double n33 = cosDpsi * sinMean * sinTrue + cosMean * cosTrue;

  const double x = inVector[0];
  const double y = inVector[1];
  const double w = inVector[2];
  if (direction == 0) {
    outVector[0] = n11 * x + n12 * y + n13 * w;
    outVector[1] = n21 * x + n22 * y + n23 * w;
    outVector[2] = n31 * x + n32 * y + n33 * w;
  } else {
    outVector[0] = n11 * x + n21 * y + n31 * w;
    outVector[1] = n12 * x + n22 * y + n32 * w;
    outVector[2] = n13 * x + n23 * y + n33 * w;
  }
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
  const double dot = position[0] * observerVelocity[0] + position[1] * observerVelocity[1] +
                     position[2] * observerVelocity[2];
  // Component of the observer's velocity along the line of sight, in units of c.
  const double q0 = beta * dot / (p * v);
  const double q = (1.0 + q0 / (1.0 + g)) * lightTime;
  const double r = 1.0 + q0;
  for (int i = 0; i < 3; ++i) outPosition[i] = (g * position[i] + q * observerVelocity[i]) / r;
}

void RaDecToVector(double rightAscension, double declination, double distance, Vector3& outVector) {
  const double delta = declination * DegreeToRadian;
  // Radians per hour of right ascension (0.26179938779914946).
  constexpr double radiansPerHour = DegreesPerHour * DegreeToRadian;
  const double alpha = rightAscension * radiansPerHour;
  outVector[0] = distance * std::cos(delta) * std::cos(alpha);
  outVector[1] = distance * std::cos(delta) * std::sin(alpha);
  outVector[2] = distance * std::sin(delta);
}

void TdbToTt(double tdbJD, double& ttJD, double& secondsDifference) {
  const double d = tdbJD - J2000;
  // Mean anomaly of the Sun, radians.
  const double g =
      FloorRemainder((357.51716 + 0.985599987 * d) * ArcsecondsPerDegree, ArcsecondsPerTurn) / ArcsecondsPerRadian;
  // Mean longitudes of the Sun and of Jupiter, arcseconds.
  const double meanLongitudeSun = FloorRemainder((280.46435 + 0.9856091 * d) * ArcsecondsPerDegree, ArcsecondsPerTurn);
  const double meanLongitudeJupiter =
      FloorRemainder((34.40438 + 0.083086762 * d) * ArcsecondsPerDegree, ArcsecondsPerTurn);
  // Eccentric anomaly to second order in the eccentricity.
  const double e = g + EarthOrbitEccentricity * std::sin(g) +
                   0.5 * EarthOrbitEccentricity * EarthOrbitEccentricity * std::sin(2.0 * g);
  secondsDifference = 0.001658 * std::sin(e) + 0.00002073 * std::sin(meanLongitudeSun / ArcsecondsPerRadian -
                                                                        meanLongitudeJupiter / ArcsecondsPerRadian);
  ttJD = tdbJD - secondsDifference / SecondsPerDay;
}

}  // namespace ModuleQuenboXelmar
