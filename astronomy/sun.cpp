#include "sun.h"

#include <cmath>
#include <utility>

#include "astronomy_internal.h"
#include "constants.h"
#include "day_numbers.h"
#include "fast_trig.h"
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

// Each planet's share of the system's mass, for the fast path.
constexpr std::array<double, PlanetInverseMass.size()> PlanetWeight = [] {
  std::array<double, PlanetInverseMass.size()> weight{};
  for (std::size_t p = 0; p < weight.size(); ++p) weight[p] = 1.0 / (PlanetInverseMass[p] * SolarSystemMass);
  return weight;
}();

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

// Mean obliquity of date (IAU 1976) in radians at U, with t = 100 U Julian
// centuries and the powers t·t and t·t·t.
inline double MeanObliquityRadians(double U) {
  const double t = CenturiesPerTenMillennia * U;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (ObliquityRateT3 * t3 - ObliquityRateT2 * t2 - ObliquityRateT * t + ObliquityAtJ2000Arcseconds) /
         ArcsecondsPerRadian;
}

// The series' phases and frequencies as columns, for the loop over the rows.
template <std::size_t Column>
constexpr std::array<double, SolarSeries.size()> SeriesColumn() {
  std::array<double, SolarSeries.size()> values{};
  for (std::size_t row = 0; row < SolarSeries.size(); ++row) values[row] = SolarSeries[row][Column];
  return values;
}
constexpr std::array<double, SolarSeries.size()> SeriesPhase = SeriesColumn<2>();
constexpr std::array<double, SolarSeries.size()> SeriesFrequency = SeriesColumn<3>();

// Four sums advanced side by side, one per lane; each lane adds its own terms
// in row order, exactly as four separate scalar sums would.
using Lanes = double __attribute__((vector_size(32)));

// Each row's amplitudes times the sine and cosine of the row's turn d over one
// velocity sample step (ν × 0.1 day in units of U), and l ν for the rate: the
// sums at t ± 0.1 day are Σ l sin(a ± d) = Σ (l cos d) sin a ± Σ (l sin d) cos a
// and Σ r cos(a ± d) = Σ (r cos d) cos a ∓ Σ (r sin d) sin a.
//   longitude lanes (times sin a, sin a, cos a, cos a): l, l cos d, l sin d, l ν
//   distance lanes (times cos a, cos a, sin a, 0):      r, r cos d, r sin d, 0
struct RowConstants {
  std::array<Lanes, SolarSeries.size()> longitude;
  std::array<Lanes, SolarSeries.size()> distance;
};
const RowConstants SampleRows = [] {
  RowConstants rows{};
  constexpr double step = EarthVelocitySampleStep / DaysPerTenJulianMillennia;
  for (std::size_t row = 0; row < SolarSeries.size(); ++row) {
    const double l = SolarSeries[row][0];
    const double r = SolarSeries[row][1];
    const double nu = SolarSeries[row][3];
    const double sinTurn = std::sin(nu * step);
    const double cosTurn = std::cos(nu * step);
    rows.longitude[row] = Lanes{l, l * cosTurn, l * sinTurn, l * nu};
    rows.distance[row] = Lanes{r, r * cosTurn, r * sinTurn, 0.0};
  }
  return rows;
}();

// Term `Row` added to the sums (the lanes above); rows without a longitude or
// a distance amplitude add nothing to those sums, as in SunEphemeris.
template <std::size_t Row>
__attribute__((always_inline)) inline void AddSampleTerms(const double* sine, const double* cosine, Lanes& longitude,
                                                          Lanes& distance) {
  const double s = sine[Row];
  const double c = cosine[Row];
  if constexpr (SolarSeries[Row][0] != 0.0) longitude += Lanes{s, s, c, c} * SampleRows.longitude[Row];
  if constexpr (SolarSeries[Row][1] != 0.0) distance += Lanes{c, c, s, 0.0} * SampleRows.distance[Row];
}

// The angles of the fast path whose sines and cosines are taken together:
// the 50 rows, then the mean obliquity, the three precession angles and the
// four planets' mean longitudes; padded to a multiple of four.
constexpr std::size_t ObliquityAngle = SolarSeries.size();
constexpr std::size_t PrecessionAngle = ObliquityAngle + 1;
constexpr std::size_t PlanetAngle = PrecessionAngle + 3;
constexpr std::size_t ExtraAngle = PlanetAngle + PlanetInverseMass.size();
constexpr std::size_t AngleCount = (ExtraAngle + detail::ExtraAngles::Count + 3) / 4 * 4;

}  // namespace

void SunEphemeris(double JD, double& rightAscension, double& declination, double& distance) {
  // Units of 10000 Julian years from J2000.0.
  const double U = (JD - J2000) / DaysPerTenJulianMillennia;
  // The series in row order, unrolled with its coefficients known at compile time.
  double longitudeSum = 0.0;
  double distanceSum = 0.0;
  [&]<std::size_t... Row>(std::index_sequence<Row...>) { (AddSolarTerm<Row>(U, longitudeSum, distanceSum), ...); }
  (std::make_index_sequence<SolarSeries.size()>{});
  // Geometric longitude (mean equinox of date) and distance of the Sun.
  const double lambda =
      FloorRemainder(SolarLongitudeAtJ2000 + SolarLongitudeRate * U + SolarSeriesUnit * longitudeSum, FullTurn);
  distance = SolarMeanDistance + SolarSeriesUnit * distanceSum;
  // Mean obliquity of date.
  const double epsilon = MeanObliquityRadians(U);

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

WANNIANLI_HOT_LOOP_CLONES void FastEarthSample(double t, EarthSample& sample, ExtraAngles& extra) {
  const double step = EarthVelocitySampleStep;
  const double instants[3] = {t + step * -1.0, t, t + step};
  double U[3];
  for (int k = 0; k < 3; ++k) U[k] = (instants[k] - J2000) / DaysPerTenJulianMillennia;

  // Mean obliquity of each sample, precession angles from each sample's date
  // to J2000.0 (radians), and the planets' mean longitudes at t.
  double epsilon[3];
  double zeta[3], z[3], theta[3];
  for (int k = 0; k < 3; ++k) {
    epsilon[k] = MeanObliquityRadians(U[k]);
    PrecessionAngles(instants[k], J2000, zeta[k], z[k], theta[k]);
    zeta[k] *= RadiansPerArcsecond;
    z[k] *= RadiansPerArcsecond;
    theta[k] *= RadiansPerArcsecond;
  }

  // Every angle at t, then all their sines and cosines in one loop.
  alignas(32) double angle[AngleCount];
  for (std::size_t i = ExtraAngle + ExtraAngles::Count; i < AngleCount; ++i) angle[i] = 0.0;
  alignas(32) double sine[AngleCount];
  alignas(32) double cosine[AngleCount];
  for (std::size_t row = 0; row < SolarSeries.size(); ++row)
    angle[row] = U[1] * SeriesFrequency[row] + SeriesPhase[row];
  angle[ObliquityAngle] = epsilon[1];
  angle[PrecessionAngle] = zeta[1];
  angle[PrecessionAngle + 1] = z[1];
  angle[PrecessionAngle + 2] = theta[1];
  for (std::size_t p = 0; p < PlanetInverseMass.size(); ++p)
    angle[PlanetAngle + p] =
        FastFloorRemainder((t - J2000) * PlanetMeanMotion[p] + PlanetMeanLongitude[p], FullTurn, 1.0 / FullTurn);
  for (std::size_t i = 0; i < ExtraAngles::Count; ++i) angle[ExtraAngle + i] = extra.angle[i];
  SinCosAll(angle, sine, cosine);
  for (std::size_t i = 0; i < ExtraAngles::Count; ++i) {
    extra.sine[i] = sine[ExtraAngle + i];
    extra.cosine[i] = cosine[ExtraAngle + i];
  }

  // The series' sums at t and at t ∓ 0.1 (index 0, 1, 2), and the rate sum.
  Lanes longitude = {0.0, 0.0, 0.0, 0.0};
  Lanes distance = {0.0, 0.0, 0.0, 0.0};
  [&]<std::size_t... Row>(std::index_sequence<Row...>) __attribute__((always_inline)) {
    (AddSampleTerms<Row>(sine, cosine, longitude, distance), ...);
  }
  (std::make_index_sequence<SolarSeries.size()>{});
  const double longitudeSum[3] = {longitude[1] - longitude[2], longitude[0], longitude[1] + longitude[2]};
  const double distanceSum[3] = {distance[1] + distance[2], distance[0], distance[1] - distance[2]};
  const double rateSum = longitude[3];

  // Longitude and distance of each sample; the sines and cosines of the outer
  // samples' angles from the centre's.
  double lambda[3];
  double sampleDistance[3];
  for (int k = 0; k < 3; ++k) {
    lambda[k] =
        FastFloorRemainder(SolarLongitudeAtJ2000 + SolarLongitudeRate * U[k] + SolarSeriesUnit * longitudeSum[k],
                           FullTurn, 1.0 / FullTurn);
    sampleDistance[k] = SolarMeanDistance + SolarSeriesUnit * distanceSum[k];
  }
  double sinLambda[3], cosLambda[3], sinEpsilon[3], cosEpsilon[3];
  SinCos(lambda[1], sinLambda[1], cosLambda[1]);
  sinEpsilon[1] = sine[ObliquityAngle];
  cosEpsilon[1] = cosine[ObliquityAngle];
  PrecessionTrig precession[3];
  precession[1] = {cosine[PrecessionAngle],   sine[PrecessionAngle],       cosine[PrecessionAngle + 1],
                   sine[PrecessionAngle + 1], cosine[PrecessionAngle + 2], sine[PrecessionAngle + 2]};

  for (int k = 0; k < 3; k += 2) {
    // The longitudes of neighbouring samples may lie on either side of the
    // reduction to [0, 2π).
    double d = lambda[k] - lambda[1];
    if (d > Pi) d -= FullTurn;
    if (d < -Pi) d += FullTurn;
    AddSmallAngle(sinLambda[1], cosLambda[1], d, sinLambda[k], cosLambda[k]);
    // The obliquity and the precession angles change by less than 1e-7 radian
    // in 0.1 day.
    AddTinyAngle(sinEpsilon[1], cosEpsilon[1], epsilon[k] - epsilon[1], sinEpsilon[k], cosEpsilon[k]);
    const PrecessionTrig& p = precession[1];
    PrecessionTrig& q = precession[k];
    AddTinyAngle(p.sinZeta, p.cosZeta, zeta[k] - zeta[1], q.sinZeta, q.cosZeta);
    AddTinyAngle(p.sinZ, p.cosZ, z[k] - z[1], q.sinZ, q.cosZ);
    AddTinyAngle(p.sinTheta, p.cosTheta, theta[k] - theta[1], q.sinTheta, q.cosTheta);
  }

  // Columns: the Earth seen from the Sun at the three samples, J2000.0.
  Vector3 columns[3];
  for (int k = 0; k < 3; ++k) {
    const Vector3 ofDate = {sampleDistance[k] * cosLambda[k], sampleDistance[k] * (sinLambda[k] * cosEpsilon[k]),
                            sampleDistance[k] * (sinLambda[k] * sinEpsilon[k])};
    Vector3 j2000{};
    ApplyPrecession(precession[k], ofDate, j2000);
    for (int i = 0; i < 3; ++i) columns[k][i] = -j2000[i];
  }
  sample.heliocentricPosition = columns[1];

  // The barycentre seen from the Sun moves with the four giant planets.
  Vector3 barycentreVelocity = {0.0, 0.0, 0.0};
  for (std::size_t p = 0; p < PlanetInverseMass.size(); ++p) {
    const double a = PlanetSemiMajorAxis[p];
    const double n = PlanetMeanMotion[p];
    const double sinL = sine[PlanetAngle + p];
    const double cosL = cosine[PlanetAngle + p];
    const double planetVelocity[3] = {-a * n * sinL, a * n * cosL * CosObliquityJ2000,
                                      a * n * cosL * SinObliquityJ2000};
    for (int i = 0; i < 3; ++i) barycentreVelocity[i] += PlanetWeight[p] * planetVelocity[i];
  }
  constexpr double perSampleSpan = 1.0 / (2.0 * EarthVelocitySampleStep);
  for (int i = 0; i < 3; ++i)
    sample.barycentricVelocity[i] = (columns[2][i] - columns[0][i]) * perSampleSpan - barycentreVelocity[i];

  sample.cosMeanObliquity = cosEpsilon[1];
  sample.sinMeanObliquity = sinEpsilon[1];
  sample.longitudeRate = (SolarLongitudeRate + SolarSeriesUnit * rateSum) / DaysPerTenJulianMillennia;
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
    const double planetVelocity[3] = {-a * n * sinL, a * n * cosL * CosObliquityJ2000,
                                      a * n * cosL * SinObliquityJ2000};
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
