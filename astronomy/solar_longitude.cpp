#include "solar_longitude.h"

#include <cmath>
#include <utility>

#include "astronomy_internal.h"
#include "constants.h"
#include "day_numbers.h"
#include "fast_trig.h"
#include "frames.h"
#include "series_tables.h"

namespace ModuleQuenboXelmar {

namespace detail {

SolarLongitudeSample SampleSolarLongitude(double JD) {
  // Barycentric dynamical time.
  const double t = JD + FastTdbMinusTt(JD) / SecondsPerDay;

  // Precession from J2000.0 to the date, and the nutation's base angles: their
  // sines and cosines are taken in one pass with the solar series'.
  double zeta = 0.0;
  double z = 0.0;
  double theta = 0.0;
  PrecessionAngles(J2000, t, zeta, z, theta);
  const double T = (t - J2000) / DaysPerJulianCentury;
  ExtraAngles extra;
  extra.angle[0] = zeta * RadiansPerArcsecond;
  extra.angle[1] = z * RadiansPerArcsecond;
  extra.angle[2] = theta * RadiansPerArcsecond;
  static_assert(3 + NutationBaseAngleCount <= ExtraAngles::Count);
  FastNutationBaseAngles(T, &extra.angle[3]);

  // The Earth relative to the Sun, and its velocity relative to the barycentre:
  // SolarSystemState(t, 3, 1, …) and SolarSystemState(t, 3, 0, …) from one
  // pass over the solar series.
  EarthSample earth;
  FastEarthSample(t, earth, extra);

  // The geometric Sun seen from the Earth, and its distance.
  const Vector3 sun = {-earth.heliocentricPosition[0], -earth.heliocentricPosition[1], -earth.heliocentricPosition[2]};
  const double distance = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);

  Vector3 apparent{};
  Aberrate(sun, earth.barycentricVelocity, distance / SpeedOfLight, apparent);

  // Precession from J2000.0 to the date.
  const PrecessionTrig precession = {extra.cosine[0], extra.sine[0],   extra.cosine[1],
                                     extra.sine[1],   extra.cosine[2], extra.sine[2]};
  Vector3 ofDate{};
  ApplyPrecession(precession, apparent, ofDate);

  // Nutation to the true equator and equinox of date.  The mean obliquity is
  // the one the solar series computed for t; the true obliquity and Δψ are
  // small angles from there.
  double dpsi = 0.0;
  double deps = 0.0;
  NutationFromBaseAngles(T, &extra.sine[3], &extra.cosine[3], dpsi, deps);
  const double cosMean = earth.cosMeanObliquity;
  const double sinMean = earth.sinMeanObliquity;
  double sinTrue = 0.0;
  double cosTrue = 0.0;
  AddSmallAngle(sinMean, cosMean, deps * RadiansPerArcsecond, sinTrue, cosTrue);
  double sinDpsi = 0.0;
  double cosDpsi = 0.0;
  AddSmallAngle(0.0, 1.0, dpsi * RadiansPerArcsecond, sinDpsi, cosDpsi);
  Vector3 trueOfDate{};
  ApplyNutation(cosMean, sinMean, cosTrue, sinTrue, cosDpsi, sinDpsi, 0, ofDate, trueOfDate);

  // The angle from the true equinox along the great circle through the Sun: a
  // turn about the x axis keeps x and √(y² + z²), so for a body on the ecliptic
  // this is its ecliptic longitude whatever the obliquity.
  const double sigma = trueOfDate[1] > 0.0 ? 1.0 : -1.0;
  const double rho = sigma * std::sqrt(trueOfDate[1] * trueOfDate[1] + trueOfDate[2] * trueOfDate[2]);
  double phi = ArcTan2(rho, trueOfDate[0]) + Pi / 2.0;
  if (phi < 0.0) phi += 2.0 * Pi;

  SolarLongitudeSample sample;
  sample.degrees = phi * DegreesPerHalfTurn / Pi;
  sample.degreesPerDay = earth.longitudeRate * DegreesPerRadian;
  sample.cosObliquity = cosMean;
  sample.equatorX = trueOfDate[0];
  sample.equatorY = trueOfDate[1];
  return sample;
}

namespace {

// Rows of the solar series in the estimate: those of amplitude above 1e-4 radian.
constexpr std::size_t EstimateRows = 7;
// The constant of aberration, 20.49552 arcseconds, in radians: the apparent
// Sun trails the geometric one by about this angle over the distance in AU.
constexpr double AberrationConstant = 20.49552 / ArcsecondsPerRadian;

// The sines and cosines are taken for a multiple of four angles.
constexpr std::size_t EstimateAngles = (EstimateRows + 3) / 4 * 4;

}  // namespace

double ApproximateSolarLongitude(double JD, double& degreesPerDay) {
  const double U = (JD - J2000) / DaysPerTenJulianMillennia;
  alignas(32) double angle[EstimateAngles] = {};
  alignas(32) double sine[EstimateAngles];
  alignas(32) double cosine[EstimateAngles];
  for (std::size_t row = 0; row < EstimateRows; ++row)
    angle[row] = U * SolarSeriesFrequency[row] + SolarSeriesPhase[row];
  SinCosAll(angle, sine, cosine);
  double longitudeSum = 0.0;
  double distanceSum = 0.0;
  double rateSum = 0.0;
  for (std::size_t row = 0; row < EstimateRows; ++row) {
    longitudeSum += sine[row] * SolarSeriesLongitude[row];
    distanceSum += cosine[row] * SolarSeriesDistance[row];
    rateSum += cosine[row] * (SolarSeriesLongitude[row] * SolarSeriesFrequency[row]);
  }
  const double distance = SolarMeanDistance + SolarSeriesUnit * distanceSum;
  const double lambda =
      SolarLongitudeAtJ2000 + SolarLongitudeRate * U + SolarSeriesUnit * longitudeSum - AberrationConstant / distance;
  degreesPerDay = (SolarLongitudeRate + SolarSeriesUnit * rateSum) / DaysPerTenJulianMillennia * DegreesPerRadian;
  return FloorRemainder(lambda * DegreesPerRadian + DegreesPerHalfTurn / 2.0, DegreesPerTurn);
}

}  // namespace detail

}  // namespace ModuleQuenboXelmar
