#include "modern_sun.h"

#include <erfa.h>

#include <cmath>
#include <iterator>

#include "constants.h"
#include "erfa_series.h"

namespace ModuleQuenboXelmar {

namespace {

struct VsopTerm {
  double a, b, c;
};
struct VsopSeries {
  const VsopTerm* terms;
  std::size_t count;
};

#include "vsop87d_earth.inc"

// Σ τ^k Σ A cos(B + C τ) over the powers k of a variable.
template <std::size_t N>
double Evaluate(const VsopSeries (&series)[N], double tau) {
  double sum = 0.0;
  double power = 1.0;
  for (const VsopSeries& s : series) {
    double part = 0.0;
    for (std::size_t i = 0; i < s.count; ++i) part += s.terms[i].a * std::cos(s.terms[i].b + s.terms[i].c * tau);
    sum += part * power;
    power *= tau;
  }
  return sum;
}

constexpr double kDaysPerJulianMillennium = 365250.0;
// The light time for one astronomical unit, in days (499.004784 s).
constexpr double kLightDaysPerAu = 499.004783836 / SecondsPerDay;
constexpr double kTwoPi = 6.283185307179586;
// The Gaussian gravitational constant: the Sun's GM is its square, in AU³ a
// day².
constexpr double kGaussianGravitation = 0.01720209895;

}  // namespace

double LongitudeOfDate(double jde, double (&icrs)[3]) {
  double toEcliptic[3][3];
  eraEcm06(J2000, jde - J2000, toEcliptic);
  double ecliptic[3];
  eraRxp(toEcliptic, icrs, ecliptic);
  return std::atan2(ecliptic[1], ecliptic[0]);
}

HeliocentricEarth VsopEarth(double jde) {
  const double tau = (jde - J2000) / kDaysPerJulianMillennium;
  return {Evaluate(kEarthLongitude, tau), Evaluate(kEarthRadius, tau)};
}

namespace {

// VSOP87D's longitude of the Earth (ecliptic and equinox of date of the IAU
// 1976 precession, Lieske et al. 1977) on the mean ecliptic and equinox of
// date of IAU 2006: back to the mean equator of J2000 through the 1976
// angles, the frame bias to the ICRS, and ERFA's ICRS-to-ecliptic matrix.
double VsopOnIau2006(double jde, double longitude) {
  double v[3] = {std::cos(longitude), std::sin(longitude), 0.0};
  double toEquator[3][3];
  eraIr(toEquator);
  eraRx(-eraObl80(J2000, jde - J2000), toEquator);
  double equator[3];
  eraRxp(toEquator, v, equator);
  double precession[3][3];
  eraPmat76(J2000, jde - J2000, precession);
  double meanJ2000[3];
  eraTrxp(precession, equator, meanJ2000);
  double bias[3][3], biasPrecession[3][3], withNutation[3][3];
  eraBp00(J2000, 0.0, bias, biasPrecession, withNutation);
  double icrs[3];
  eraTrxp(bias, meanJ2000, icrs);
  return LongitudeOfDate(jde, icrs);
}

// The same direction from ERFA's Earth ephemeris (erfa_series.h, ICRS): the
// Sun seen from the Earth's position one light time earlier.  The light time
// is the Earth's distance now over the speed of light, and the position then
// is carried back from now along the velocity and the Sun's pull (the next
// term, under a millimetre, is left out), so one evaluation serves.
double EpvOnIau2006(double jde) {
  const EarthState earth = EarthHeliocentric(jde);
  const double* p = earth.position;
  const double* v = earth.velocity;
  const double r2 = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
  const double r = std::sqrt(r2);
  const double lightTime = r * kLightDaysPerAu;
  // Half the acceleration towards the Sun times the light time squared.
  const double pull = -0.5 * kGaussianGravitation * kGaussianGravitation / (r2 * r) * lightTime * lightTime;
  double sun[3];
  for (int i = 0; i < 3; ++i) sun[i] = -(p[i] - v[i] * lightTime + pull * p[i]);
  return LongitudeOfDate(jde, sun);
}

// The years of ERFA's ephemeris, and the centuries over which the longitude
// passes from it to VSOP87D.
constexpr double kEpvFirstYear = 1600.0;
constexpr double kEpvLastYear = 2400.0;
constexpr double kBlendYears = 100.0;

}  // namespace

double SunMeanApparentLongitude(double jde) {
  // The light seen at jde left the Sun one light time earlier; in the
  // heliocentric frame the Sun stays put, and the direction is that of the
  // Earth's position then, which applies the aberration by the Earth's
  // heliocentric velocity (within 0.01" of the barycentric one) exactly.
  const double year = 2000.0 + (jde - J2000) / 365.25;
  if (year >= kEpvFirstYear && year <= kEpvLastYear) return EpvOnIau2006(jde);
  auto vsop = [&] {
    const double tau = (jde - J2000) / kDaysPerJulianMillennium;
    const double lightTime = Evaluate(kEarthRadius, tau) * kLightDaysPerAu;
    return VsopOnIau2006(jde, Evaluate(kEarthLongitude, tau - lightTime / kDaysPerJulianMillennium) + kTwoPi / 2);
  };
  const double beyond = year > kEpvLastYear ? year - kEpvLastYear : kEpvFirstYear - year;
  if (beyond >= kBlendYears) return vsop();
  // Between the two: the one moved towards the other by the share of the
  // century passed.
  const double epv = EpvOnIau2006(jde);
  const double difference = std::remainder(vsop() - epv, kTwoPi);
  return epv + difference * (beyond / kBlendYears);
}

double NutationInLongitude(double jde) { return Nutation06aLongitude(jde); }

double ModernSolarLongitude(double jde) {
  const double longitude = SunMeanApparentLongitude(jde) + NutationInLongitude(jde);
  double degrees = std::fmod(longitude * (180.0 / (kTwoPi / 2)), 360.0);
  if (degrees < 0) degrees += 360.0;
  return degrees;
}

}  // namespace ModuleQuenboXelmar
