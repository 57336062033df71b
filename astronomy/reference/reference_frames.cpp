// Precession, nutation, spherical to rectangular coordinates and TDB − TT,
// each evaluated in full.
#include <cmath>

#include "day_numbers.h"
#include "reference.h"

namespace ModuleQuenboXelmar {

void Precess(double fromJD, Vector3 inVector, double toJD, Vector3& outVector) {
  double zeta = 0.0;
  double z = 0.0;
  double theta = 0.0;
  PrecessionAngles(fromJD, toJD, zeta, z, theta);
  zeta /= ArcsecondsPerRadian;
  z /= ArcsecondsPerRadian;
  theta /= ArcsecondsPerRadian;
  const detail::PrecessionTrig p = {std::cos(zeta), std::sin(zeta),  std::cos(z),
                                    std::sin(z),    std::cos(theta), std::sin(theta)};
  detail::ApplyPrecession(p, inVector, outVector);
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
  detail::ApplyNutation(std::cos(meanRadians), std::sin(meanRadians), std::cos(trueRadians), std::sin(trueRadians),
                        std::cos(dpsiRadians), std::sin(dpsiRadians), direction, inVector, outVector);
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
  const detail::TdbArguments arguments =
      detail::TdbArgumentsAt(tdbJD, [](double x) { return FloorRemainder(x, ArcsecondsPerTurn); });
  const double g = arguments.meanAnomaly;
  // Eccentric anomaly to second order in the eccentricity.
  const double e = g + EarthOrbitEccentricity * std::sin(g) +
                   0.5 * EarthOrbitEccentricity * EarthOrbitEccentricity * std::sin(2.0 * g);
  secondsDifference =
      detail::TdbEccentricTerm * std::sin(e) + detail::TdbJupiterTerm * std::sin(arguments.longitudeDifference);
  ttJD = tdbJD - secondsDifference / SecondsPerDay;
}

}  // namespace ModuleQuenboXelmar
