#include "modern_moon.h"

#include <erfa.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

#include "constants.h"
#include "fast_trig.h"
#include "modern_sun.h"

namespace ModuleQuenboXelmar {

namespace {

// A term A sin(phase + Σ multipliers × arguments).
struct MoonTerm {
  double amplitude;
  double phase;
  signed char multipliers[13];
};
struct MoonSeries {
  const MoonTerm* terms;
  std::size_t count;
};

#include "elpmpp02_moon.inc"

constexpr double kDaysPerJulianCentury = 36525.0;
constexpr double kTwoPi = 6.283185307179586;
// The light time over one kilometre, in days.
constexpr double kLightDaysPerKm = 1.0 / 299792.458 / SecondsPerDay;
// The Moon's mean distance (km): the light time it gives (1.28 s) is within
// 0.09 s of the true one, over which the Moon moves under 0.05".
constexpr double kMeanDistanceKm = 385000.5;

double Polynomial(const double (&c)[5], double t) { return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4]))); }
double PolynomialRate(const double (&c)[5], double t) { return c[1] + t * (2 * c[2] + t * (3 * c[3] + t * 4 * c[4])); }

// 2π in two parts, the first with its low bits clear, so that whole turns
// come off a phase almost exactly.
constexpr double kTwoPiHead = 6.28318530717958623200;
constexpr double kTwoPiTail = 2.44929359829470635445e-16;
constexpr double kTurnsPerRadian = 1.0 / kTwoPi;

// One power of T of a series, term by term in columns: each term's phase as
// a polynomial in T (its phase plus its multipliers times the arguments'
// polynomials), its amplitude, and its amplitude times its rate per century
// at J2000 (the rate changes by under 1e-7 of itself over the centuries,
// which only a Newton step's length sees).
struct Columns {
  std::vector<double> c0, c1, c2, c3, c4, amplitude, amplitudeRate;
};

template <std::size_t N>
std::array<Columns, N> ColumnsOf(const MoonSeries (&series)[N]) {
  std::array<Columns, N> out;
  for (std::size_t n = 0; n < N; ++n) {
    for (std::size_t i = 0; i < series[n].count; ++i) {
      const MoonTerm& term = series[n].terms[i];
      double c[5] = {term.phase, 0.0, 0.0, 0.0, 0.0};
      for (int k = 0; k < 13; ++k)
        for (int j = 0; j < 5; ++j) c[j] += term.multipliers[k] * kMoonArguments[k][j];
      Columns& o = out[n];
      o.c0.push_back(c[0]);
      o.c1.push_back(c[1]);
      o.c2.push_back(c[2]);
      o.c3.push_back(c[3]);
      o.c4.push_back(c[4]);
      o.amplitude.push_back(term.amplitude);
      o.amplitudeRate.push_back(term.amplitude * c[1]);
    }
  }
  return out;
}

const std::array<Columns, std::size(kMoonLongitude)>& LongitudeColumns() {
  static const auto columns = ColumnsOf(kMoonLongitude);
  return columns;
}

const std::array<Columns, std::size(kMoonLatitude)>& LatitudeColumns() {
  static const auto columns = ColumnsOf(kMoonLatitude);
  return columns;
}

// The terms are taken a block at a time, their phases formed and their sines
// and cosines taken side by side.
constexpr std::size_t kBlock = 256;

// The phases of terms first .. first + count at T, less whole turns.
WANNIANLI_HOT_LOOP_CLONES void Phases(const Columns& s, std::size_t first, std::size_t count, double t,
                                      double* __restrict phase) {
  const double* __restrict c0 = s.c0.data() + first;
  const double* __restrict c1 = s.c1.data() + first;
  const double* __restrict c2 = s.c2.data() + first;
  const double* __restrict c3 = s.c3.data() + first;
  const double* __restrict c4 = s.c4.data() + first;
  for (std::size_t i = 0; i < count; ++i) {
    const double x = c0[i] + t * (c1[i] + t * (c2[i] + t * (c3[i] + t * c4[i])));
    const double turns = std::nearbyint(x * kTurnsPerRadian);
    phase[i] = (x - turns * kTwoPiHead) - turns * kTwoPiTail;
  }
}

// Σ T^n Σ A sin(φ) over the powers n, and when asked its rate per century
// (the rate of the factor T^n is left out: it is under 1e-7 of the whole).
template <std::size_t N>
void Evaluate(const std::array<Columns, N>& series, double t, double& sum, double* rate) {
  alignas(32) double phase[kBlock], sine[kBlock], cosine[kBlock];
  sum = 0.0;
  double sumRate = 0.0;
  double power = 1.0;
  for (const Columns& s : series) {
    double part = 0.0, partRate = 0.0;
    const std::size_t total = s.amplitude.size();
    for (std::size_t first = 0; first < total; first += kBlock) {
      const std::size_t count = std::min(kBlock, total - first);
      Phases(s, first, count, t, phase);
      detail::SinCosAll(phase, sine, cosine, count);
      part += detail::Dot(s.amplitude.data() + first, sine, count);
      if (rate) partRate += detail::Dot(s.amplitudeRate.data() + first, cosine, count);
    }
    sum += part * power;
    sumRate += partRate * power;
    power *= t;
  }
  if (rate) *rate = sumRate;
}

// Longitude V and latitude U on the theory's mean ecliptic of date (radians)
// and the rate of V per century.
void TheoryOfDate(double t, double& v, double& u, double& vRate) {
  double series = 0.0, seriesRate = 0.0;
  Evaluate(LongitudeColumns(), t, series, &seriesRate);
  v = Polynomial(kMoonMeanLongitude, t) + series;
  vRate = PolynomialRate(kMoonMeanLongitude, t) + seriesRate;
  Evaluate(LatitudeColumns(), t, u, nullptr);
}

// The theory's ecliptic of date to its ecliptic of J2000 (Laskar's P and Q of
// the ecliptic's motion), then, taking that as the ecliptic of J2000 of IAU
// 2006, to the ICRS and on to the mean ecliptic and equinox of date of IAU
// 2006: the longitude there.
double OnIau2006(double jde, double t, double v, double u) {
  const double p =
      t * (0.10180391e-4 + t * (0.47020439e-6 + t * (-0.5417367e-9 + t * (-0.2507948e-11 + t * 0.463486e-14))));
  const double q =
      t * (-0.113469002e-3 + t * (0.12372674e-6 + t * (0.1265417e-8 + t * (-0.1371808e-11 + t * -0.320334e-14))));
  const double s = std::sqrt(1 - p * p - q * q);
  const double x = std::cos(v) * std::cos(u), y = std::sin(v) * std::cos(u), z = std::sin(u);
  double j2000[3] = {(1 - 2 * p * p) * x + 2 * p * q * y + 2 * p * s * z,
                     2 * p * q * x + (1 - 2 * q * q) * y - 2 * q * s * z,
                     -2 * p * s * x + 2 * q * s * y + (1 - 2 * p * p - 2 * q * q) * z};
  static const auto eclipticJ2000 = [] {
    std::array<std::array<double, 3>, 3> m;
    double r[3][3];
    eraEcm06(J2000, 0.0, r);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
    return m;
  }();
  double toIcrs[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) toIcrs[i][j] = eclipticJ2000[i][j];
  double icrs[3];
  eraTrxp(toIcrs, j2000, icrs);
  return LongitudeOfDate(jde, icrs);
}

}  // namespace

MoonLongitude MoonMeanApparentLongitude(double jde) {
  const double seen = jde - kMeanDistanceKm * kLightDaysPerKm;
  const double t = (seen - J2000) / kDaysPerJulianCentury;
  double v = 0.0, u = 0.0, vRate = 0.0;
  TheoryOfDate(t, v, u, vRate);
  return {OnIau2006(seen, t, v, u), vRate / kDaysPerJulianCentury};
}

namespace {

// The Sun's rate in longitude, radians a day: the mean motion with the
// equation of the centre's change (eccentricity 0.0167), within 1e-4 of
// itself, a part in 1e-5 of the rate of the Moon's elongation.
double SunRate(double jde) {
  constexpr double kMeanMotion = kTwoPi / 365.2596;  // anomalistic year
  constexpr double kEccentricity = 0.0167;
  const double anomaly = 6.24006 + kMeanMotion * (jde - J2000);
  return kMeanMotion *
         (1 + 2 * kEccentricity * std::cos(anomaly) + 2.5 * kEccentricity * kEccentricity * std::cos(2 * anomaly));
}

}  // namespace

double ModernMoonPhase(double estimate, int quarter) {
  const double target = quarter * (kTwoPi / 4);
  // Newton steps on the elongation at the exact rates.  A step of c days
  // leaves about 0.017 c² from the Moon's changing speed and 1e-5 c from
  // the rates, a couple of milliseconds after a step of 86 s: the step
  // that moves less than that is the last.
  constexpr double kLastStep = 1e-3;
  double jde = estimate;
  for (int step = 0; step < 4; ++step) {
    const MoonLongitude moon = MoonMeanApparentLongitude(jde);
    const double elongation = std::remainder(moon.longitude - SunMeanApparentLongitude(jde) - target, kTwoPi);
    const double correction = elongation / (moon.rate - SunRate(jde));
    jde -= correction;
    if (std::abs(correction) < kLastStep) break;
  }
  return jde;
}

}  // namespace ModuleQuenboXelmar
