#include "sun.h"

#include <cmath>
#include <utility>

#include "astronomy_internal.h"
#include "constants.h"
#include "day_numbers.h"
#include "series_tables.h"

namespace ModuleQuenboXelmar {

namespace {

// Obliquity of J2000.0, 23.43929111 degrees, in radians (0.4090928042029366).
constexpr double ObliquityJ2000 = 23.43929111 * FullTurn / DegreesPerTurn;
const double SinObliquityJ2000 = std::sin(ObliquityJ2000);
const double CosObliquityJ2000 = std::cos(ObliquityJ2000);

// The mass of the Sun and the four giant planets, in solar masses.
constexpr double SystemMass() {
  double mass = 1.0;
  for (double inverseMass : PlanetInverseMass) mass += 1.0 / inverseMass;
  return mass;
}
constexpr double SolarSystemMass = SystemMass();

// Term `Row` of the 50-term solar series at U (10000 Julian years from J2000.0):
// adds l sin(α + ν U) to the longitude sum and r cos(α + ν U) to the distance
// sum.  A zero amplitude would add a zero, which leaves its sum as it is, so
// the sine or cosine it would multiply is not evaluated.
template <std::size_t Row>
inline void AddSolarTerm(double U, double& longitudeSum, double& distanceSum) {
  constexpr double l = SolarSeries[Row][0];
  constexpr double r = SolarSeries[Row][1];
  constexpr double alpha = SolarSeries[Row][2];
  constexpr double nu = SolarSeries[Row][3];
  const double a = U * nu + alpha;
  if constexpr (l != 0.0) longitudeSum += std::sin(a) * l;
  if constexpr (r != 0.0) distanceSum += std::cos(a) * r;
}

}  // namespace

void SunEphemeris(double JD, double& rightAscension, double& declination, double& distance) {
  // Units of 10000 Julian years from J2000.0.
  const double U = (JD - J2000) / DaysPerTenJulianMillennia;
  // The series in row order, unrolled with its coefficients known at compile time.
  double longitudeSum = 0.0;
  double distanceSum = 0.0;
  [&]<std::size_t... Row>(std::index_sequence<Row...>) {
    (AddSolarTerm<Row>(U, longitudeSum, distanceSum), ...);
  }(std::make_index_sequence<SolarSeries.size()>{});
  // Geometric longitude (mean equinox of date) and distance of the Sun.
  const double lambda = FloorRemainder(4.9353929 + 62833.196168 * U + SolarSeriesUnit * longitudeSum, FullTurn);
  distance = 1.0001026 + SolarSeriesUnit * distanceSum;
  // Mean obliquity of date (IAU 1976), t in Julian centuries.
  const double t = CenturiesPerTenMillennia * U;
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double epsilon =
      (ObliquityRateT3 * t3 - ObliquityRateT2 * t2 - ObliquityRateT * t + ObliquityAtJ2000Arcseconds) /
      ArcsecondsPerRadian;

  const double sinLambda = std::sin(lambda);
  rightAscension =
      FloorRemainder(ArcTan2(std::cos(epsilon) * sinLambda, std::cos(lambda)) * DegreesPerRadian, DegreesPerTurn) /
      DegreesPerHour;
  declination = ArcSin(std::sin(epsilon) * sinLambda) * DegreesPerRadian;
}

namespace detail {

void EarthHeliocentric(double JD, Vector3& position, Vector3& velocity) {
  // Columns: the Earth seen from the Sun at JD − 0.1, JD and JD + 0.1.
  Vector3 columns[3];
  for (int i = 0; i < 3; ++i) {
    const double t = JD + EarthVelocitySampleStep * (i - 1);
    double rightAscension = 0.0;
    double declination = 0.0;
    double distance = 0.0;
    SunEphemeris(t, rightAscension, declination, distance);
    Vector3 ofDate{};
    RaDecToVector(rightAscension, declination, distance, ofDate);
    Vector3 j2000{};
    Precess(t, ofDate, J2000, j2000);
    for (int k = 0; k < 3; ++k) columns[i][k] = -j2000[k];
  }
  position = columns[1];
  for (int k = 0; k < 3; ++k) velocity[k] = (columns[2][k] - columns[0][k]) / (2.0 * EarthVelocitySampleStep);
}

void BarycentreFromSun(double JD, Vector3& position, Vector3& velocity) {
  position = {0.0, 0.0, 0.0};
  velocity = {0.0, 0.0, 0.0};
  for (std::size_t p = 0; p < PlanetInverseMass.size(); ++p) {
    const double a = PlanetSemiMajorAxis[p];
    const double n = PlanetMeanMotion[p];
    const double L = FloorRemainder((JD - J2000) * n + PlanetMeanLongitude[p], FullTurn);
    const double cosL = std::cos(L);
    const double sinL = std::sin(L);
    // A circular orbit in the ecliptic of J2000.0, turned into the equator.
    const double planetPosition[3] = {a * cosL, a * sinL * CosObliquityJ2000, a * sinL * SinObliquityJ2000};
    const double planetVelocity[3] = {-a * n * sinL, a * n * cosL * CosObliquityJ2000, a * n * cosL * SinObliquityJ2000};
    const double weight = 1.0 / (PlanetInverseMass[p] * SolarSystemMass);
    for (int k = 0; k < 3; ++k) {
      position[k] += weight * planetPosition[k];
      velocity[k] += weight * planetVelocity[k];
    }
  }
}

void EarthPositionAndBarycentricVelocity(double JD, Vector3& heliocentricPosition, Vector3& barycentricVelocity) {
  Vector3 heliocentricVelocity{};
  EarthHeliocentric(JD, heliocentricPosition, heliocentricVelocity);
  Vector3 barycentre{};
  Vector3 barycentreVelocity{};
  BarycentreFromSun(JD, barycentre, barycentreVelocity);
  for (int k = 0; k < 3; ++k) barycentricVelocity[k] = heliocentricVelocity[k] - barycentreVelocity[k];
}

}  // namespace detail

int32_t SolarSystemState(double JD, int32_t body, int32_t origin, Vector3& position, Vector3& velocity) {
  Vector3 bodyPosition{};
  Vector3 bodyVelocity{};
  switch (body) {
    case 0:
    case 1:
    case 10:
      // The Sun: at the origin of the heliocentric frame.
      break;
    case 2:
    case 3:
      detail::EarthHeliocentric(JD, bodyPosition, bodyVelocity);
      break;
    default:
      return StateUnknownBody;
  }
  if (origin != OriginBarycentre) {
    position = bodyPosition;
    velocity = bodyVelocity;
    return StateOk;
  }
  Vector3 barycentre{};
  Vector3 barycentreVelocity{};
  detail::BarycentreFromSun(JD, barycentre, barycentreVelocity);
  for (int k = 0; k < 3; ++k) {
    position[k] = bodyPosition[k] - barycentre[k];
    velocity[k] = bodyVelocity[k] - barycentreVelocity[k];
  }
  return StateOk;
}

}  // namespace ModuleQuenboXelmar
