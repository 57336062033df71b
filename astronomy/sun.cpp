// The Earth from the 50-term solar series, in one pass: its heliocentric
// position and its velocity about the solar-system barycentre at one instant.
#include <cmath>
#include <utility>

#include "astronomy_internal.h"
#include "constants.h"
#include "fast_trig.h"
#include "series_tables.h"

namespace ModuleQuenboXelmar {

namespace {

using detail::CosObliquityJ2000;
using detail::MeanObliquityRadians;
using detail::SinObliquityJ2000;
using detail::SolarSystemMass;

// Each planet's share of the system's mass.
constexpr std::array<double, PlanetInverseMass.size()> PlanetWeight = [] {
  std::array<double, PlanetInverseMass.size()> weight{};
  for (std::size_t p = 0; p < weight.size(); ++p) weight[p] = 1.0 / (PlanetInverseMass[p] * SolarSystemMass);
  return weight;
}();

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
  std::array<Lanes, SolarSeriesTerms> longitude;
  std::array<Lanes, SolarSeriesTerms> distance;
};
const RowConstants SampleRows = [] {
  RowConstants rows{};
  constexpr double step = EarthVelocitySampleStep / DaysPerTenJulianMillennia;
  for (std::size_t row = 0; row < SolarSeriesTerms; ++row) {
    const double l = SolarSeriesLongitude[row];
    const double r = SolarSeriesDistance[row];
    const double nu = SolarSeriesFrequency[row];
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
  if constexpr (SolarSeriesLongitude[Row] != 0.0) longitude += Lanes{s, s, c, c} * SampleRows.longitude[Row];
  if constexpr (SolarSeriesDistance[Row] != 0.0) distance += Lanes{c, c, s, 0.0} * SampleRows.distance[Row];
}

// The angles of the fast path whose sines and cosines are taken together:
// the 50 rows, then the mean obliquity, the three precession angles and the
// four planets' mean longitudes; padded to a multiple of four.
constexpr std::size_t ObliquityAngle = SolarSeriesTerms;
constexpr std::size_t PrecessionAngle = ObliquityAngle + 1;
constexpr std::size_t PlanetAngle = PrecessionAngle + 3;
constexpr std::size_t ExtraAngle = PlanetAngle + PlanetInverseMass.size();
constexpr std::size_t AngleCount = (ExtraAngle + detail::ExtraAngles::Count + 3) / 4 * 4;

}  // namespace

namespace detail {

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
  for (std::size_t row = 0; row < SolarSeriesTerms; ++row)
    angle[row] = U[1] * SolarSeriesFrequency[row] + SolarSeriesPhase[row];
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
  (std::make_index_sequence<SolarSeriesTerms>{});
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

}  // namespace detail

}  // namespace ModuleQuenboXelmar
