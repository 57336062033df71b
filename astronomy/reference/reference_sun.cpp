// The Sun and the Earth from the 50-term solar series, and the apparent solar
// longitude from the procedures one after the other, each evaluated in full.
#include <cmath>
#include <utility>

#include "day_numbers.h"
#include "reference.h"

namespace ModuleQuenboXelmar {

namespace {

// Term `Row` of the 50-term solar series at U (10000 Julian years from J2000.0):
// adds l sin(α + ν U) to the longitude sum and r cos(α + ν U) to the distance
// sum.  A zero amplitude would add a zero, which leaves its sum as it is, so
// the sine or cosine it would multiply is not evaluated.
template <std::size_t Row>
inline void AddSolarTerm(double U, double& longitudeSum, double& distanceSum) {
  constexpr double l = SolarSeriesLongitude[Row];
  constexpr double r = SolarSeriesDistance[Row];
  constexpr double alpha = SolarSeriesPhase[Row];
  constexpr double nu = SolarSeriesFrequency[Row];
  const double a = U * nu + alpha;
  if constexpr (l != 0.0) longitudeSum += std::sin(a) * l;
  if constexpr (r != 0.0) distanceSum += std::cos(a) * r;
}

// Position and velocity of the Earth's centre relative to the Sun's centre,
// mean equator and equinox of J2000.0, AU and AU per day: three samples of
// the solar series at JD − 0.1, JD and JD + 0.1.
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

// Position B and velocity V of the solar-system barycentre seen from the Sun,
// from the four giant planets on circular orbits; AU and AU per day, J2000.0.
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
    const double planetPosition[3] = {a * cosL, a * sinL * detail::CosObliquityJ2000,
                                      a * sinL * detail::SinObliquityJ2000};
    const double planetVelocity[3] = {-a * n * sinL, a * n * cosL * detail::CosObliquityJ2000,
                                      a * n * cosL * detail::SinObliquityJ2000};
    const double weight = 1.0 / (PlanetInverseMass[p] * detail::SolarSystemMass);
    for (int k = 0; k < 3; ++k) {
      position[k] += weight * planetPosition[k];
      velocity[k] += weight * planetVelocity[k];
    }
  }
}

}  // namespace

double ArcSin(double x) {
  if (x != 1.0 && x != -1.0) return std::atan(x / std::sqrt(-x * x + 1.0));
  return (x > 0.0 ? 1.0 : -1.0) * Pi / 2.0;
}

void SunEphemeris(double JD, double& rightAscension, double& declination, double& distance) {
  // Units of 10000 Julian years from J2000.0.
  const double U = (JD - J2000) / DaysPerTenJulianMillennia;
  // The series in row order, unrolled with its coefficients known at compile time.
  double longitudeSum = 0.0;
  double distanceSum = 0.0;
  [&]<std::size_t... Row>(std::index_sequence<Row...>) { (AddSolarTerm<Row>(U, longitudeSum, distanceSum), ...); }
  (std::make_index_sequence<SolarSeriesTerms>{});
  // Geometric longitude (mean equinox of date) and distance of the Sun.
  const double lambda =
      FloorRemainder(SolarLongitudeAtJ2000 + SolarLongitudeRate * U + SolarSeriesUnit * longitudeSum, FullTurn);
  distance = SolarMeanDistance + SolarSeriesUnit * distanceSum;
  // Mean obliquity of date.
  const double epsilon = detail::MeanObliquityRadians(U);

  const double sinLambda = std::sin(lambda);
  rightAscension =
      FloorRemainder(ArcTan2(std::cos(epsilon) * sinLambda, std::cos(lambda)) * DegreesPerRadian, DegreesPerTurn) /
      DegreesPerHour;
  declination = ArcSin(std::sin(epsilon) * sinLambda) * DegreesPerRadian;
}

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
      EarthHeliocentric(JD, bodyPosition, bodyVelocity);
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
  BarycentreFromSun(JD, barycentre, barycentreVelocity);
  for (int k = 0; k < 3; ++k) {
    position[k] = bodyPosition[k] - barycentre[k];
    velocity[k] = bodyVelocity[k] - barycentreVelocity[k];
  }
  return StateOk;
}

double SolarLongitudeFromWinterSolstice(double JD) {
  // Barycentric dynamical time.
  double tt = 0.0;
  double seconds = 0.0;
  TdbToTt(JD, tt, seconds);
  const double t = JD + seconds / SecondsPerDay;
  // The Earth relative to the Sun, and its velocity relative to the barycentre.
  Vector3 heliocentric{};
  Vector3 heliocentricVelocity{};
  Vector3 barycentric{};
  Vector3 barycentricVelocity{};
  SolarSystemState(t, BodyEarth, OriginSun, heliocentric, heliocentricVelocity);
  SolarSystemState(t, BodyEarth, OriginBarycentre, barycentric, barycentricVelocity);
  // The geometric Sun seen from the Earth, aberration with the light time,
  // precession to the date and nutation to the true equator and equinox.
  const Vector3 sun = {-heliocentric[0], -heliocentric[1], -heliocentric[2]};
  const double distance = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);
  Vector3 apparent{};
  Aberrate(sun, barycentricVelocity, distance / SpeedOfLight, apparent);
  Vector3 ofDate{};
  Precess(J2000, apparent, t, ofDate);
  Vector3 trueOfDate{};
  Nutate(t, 0, ofDate, trueOfDate);
  // The angle from the true equinox along the great circle through the Sun.
  const double sigma = trueOfDate[1] > 0.0 ? 1.0 : -1.0;
  const double rho = sigma * std::sqrt(trueOfDate[1] * trueOfDate[1] + trueOfDate[2] * trueOfDate[2]);
  double phi = ArcTan2(rho, trueOfDate[0]) + Pi / 2.0;
  if (phi < 0.0) phi += 2.0 * Pi;
  return phi * DegreesPerHalfTurn / Pi;
}

}  // namespace ModuleQuenboXelmar
