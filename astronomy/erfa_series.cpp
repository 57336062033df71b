#include "erfa_series.h"

#include <erfa.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

#include "constants.h"
#include "fast_trig.h"

namespace ModuleQuenboXelmar {

namespace {

struct EarthTerm {
  double a, b, c;
};
struct EarthSeries {
  const EarthTerm* terms;
  std::size_t count;
};
struct LunisolarTerm {
  int multipliers[5];
  double sine, sineRate, cosine;
};
struct PlanetaryTerm {
  int multipliers[13];
  double sine, cosine;
};

#include "erfa_series.inc"

constexpr double kDaysPerJulianYear = 365.25;
constexpr double kDaysPerJulianCentury = 36525.0;
// 0.1 microarcseconds in radians.
constexpr double kUnitToRadians = 4.848136811095359935899141e-6 / 1e7;
constexpr double kArcsecondsPerTurn = 1296000.0;
constexpr double kArcsecondToRadians = 4.848136811095359935899141e-6;
constexpr double kTwoPi = 6.283185307179586476925287;
// The longest series (the X and Y terms of t^0) has 501 terms.
constexpr std::size_t kMaxTerms = 512;
static_assert([] {
  for (const auto& axis : kEarthSeries)
    for (const EarthSeries& s : axis)
      if (s.count > kMaxTerms) return false;
  return true;
}());

// A series laid out column by column, so that its angles form in a loop the
// compiler runs several lanes wide.
struct Columns {
  std::vector<double> a, b, c, ac;  // ac: A C
};

struct EarthColumns {
  Columns series[3][3];
  EarthColumns() {
    for (int axis = 0; axis < 3; ++axis)
      for (int power = 0; power < 3; ++power) {
        const EarthSeries& s = kEarthSeries[axis][power];
        Columns& out = series[axis][power];
        for (std::size_t i = 0; i < s.count; ++i) {
          out.a.push_back(s.terms[i].a);
          out.b.push_back(s.terms[i].b);
          out.c.push_back(s.terms[i].c);
          out.ac.push_back(s.terms[i].a * s.terms[i].c);
        }
      }
  }
};

const EarthColumns& Earth() {
  static const EarthColumns columns;
  return columns;
}

WANNIANLI_HOT_LOOP_CLONES void Angles(const double* __restrict b, const double* __restrict c, double t,
                                      double* __restrict angle, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) angle[i] = b[i] + c[i] * t;
}

// Σ A cos(B + C t) and Σ A C sin(B + C t) over the terms of one series.
void SumSeries(const Columns& s, double t, double& cosines, double& sines) {
  alignas(32) double angle[kMaxTerms], sine[kMaxTerms], cosine[kMaxTerms];
  const std::size_t n = s.a.size();
  Angles(s.b.data(), s.c.data(), t, angle, n);
  detail::SinCosAll(angle, sine, cosine, n);
  cosines = detail::Dot(s.a.data(), cosine, n);
  sines = detail::Dot(s.ac.data(), sine, n);
}

// One axis: Σ A cos(B + C t) t^power over the three powers, and its rate per
// Julian year.
void EarthAxis(const Columns (&series)[3], double t, double& value, double& rate) {
  double c0, s0, c1, s1, c2, s2;
  SumSeries(series[0], t, c0, s0);
  SumSeries(series[1], t, c1, s1);
  SumSeries(series[2], t, c2, s2);
  value = c0 + t * c1 + t * t * c2;
  rate = -s0 + (c1 - t * s1) + t * (2.0 * c2 - t * s2);
}

}  // namespace

EarthState EarthHeliocentric(double jde) {
  const double t = (jde - J2000) / kDaysPerJulianYear;
  double p[3], v[3];
  for (int axis = 0; axis < 3; ++axis) {
    EarthAxis(Earth().series[axis], t, p[axis], v[axis]);
    v[axis] /= kDaysPerJulianYear;
  }
  const auto [am12, am13, am21, am22, am23, am32, am33] = kEclipticToIcrs;
  EarthState state;
  state.position[0] = p[0] + am12 * p[1] + am13 * p[2];
  state.position[1] = am21 * p[0] + am22 * p[1] + am23 * p[2];
  state.position[2] = am32 * p[1] + am33 * p[2];
  state.velocity[0] = v[0] + am12 * v[1] + am13 * v[2];
  state.velocity[1] = am21 * v[0] + am22 * v[1] + am23 * v[2];
  state.velocity[2] = am32 * v[1] + am33 * v[2];
  return state;
}

namespace {

// The nutation series column by column: the multipliers as doubles, so that
// the angles form several lanes wide.
template <std::size_t Arguments>
struct NutationColumns {
  std::array<std::vector<double>, Arguments> multipliers;
  std::vector<double> sine, sineRate, cosine;
};

const NutationColumns<5>& Lunisolar() {
  static const NutationColumns<5> columns = [] {
    NutationColumns<5> c;
    for (const LunisolarTerm& term : kLunisolar) {
      for (std::size_t k = 0; k < 5; ++k) c.multipliers[k].push_back(term.multipliers[k]);
      c.sine.push_back(term.sine);
      c.sineRate.push_back(term.sineRate);
      c.cosine.push_back(term.cosine);
    }
    return c;
  }();
  return columns;
}

const NutationColumns<13>& Planetary() {
  static const NutationColumns<13> columns = [] {
    NutationColumns<13> c;
    for (const PlanetaryTerm& term : kPlanetary) {
      for (std::size_t k = 0; k < 13; ++k) c.multipliers[k].push_back(term.multipliers[k]);
      c.sine.push_back(term.sine);
      c.cosine.push_back(term.cosine);
    }
    return c;
  }();
  return columns;
}

// Σ multipliers × arguments for every term, argument by argument in ERFA's
// order.
template <std::size_t Arguments>
WANNIANLI_HOT_LOOP_CLONES void NutationAngles(const NutationColumns<Arguments>& columns,
                                              const double (&arguments)[Arguments], double* __restrict angle,
                                              std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) angle[i] = columns.multipliers[0][i] * arguments[0];
  for (std::size_t k = 1; k < Arguments; ++k) {
    const double* __restrict m = columns.multipliers[k].data();
    const double x = arguments[k];
    for (std::size_t i = 0; i < count; ++i) angle[i] += m[i] * x;
  }
}

constexpr std::size_t kMaxNutationTerms = 704;

}  // namespace

double Nutation06aLongitude(double jde) {
  static_assert(std::size(kLunisolar) <= kMaxNutationTerms && std::size(kPlanetary) <= kMaxNutationTerms);
  const double t = (jde - J2000) / kDaysPerJulianCentury;
  alignas(32) double angle[kMaxNutationTerms], sine[kMaxNutationTerms], cosine[kMaxNutationTerms];

  // Luni-solar: the Delaunay arguments of IERS 2003, with the Sun's mean
  // anomaly and the Moon's mean elongation of MHB2000, as ERFA has them.
  const double lunisolarArguments[5] = {
      eraFal03(t),
      std::fmod(1287104.79305 + t * (129596581.0481 + t * (-0.5532 + t * (0.000136 + t * (-0.00001149)))),
                kArcsecondsPerTurn) *
          kArcsecondToRadians,
      eraFaf03(t),
      std::fmod(1072260.70369 + t * (1602961601.2090 + t * (-6.3706 + t * (0.006593 + t * (-0.00003169)))),
                kArcsecondsPerTurn) *
          kArcsecondToRadians,
      eraFaom03(t),
  };
  const NutationColumns<5>& ls = Lunisolar();
  const std::size_t nls = ls.sine.size();
  NutationAngles(ls, lunisolarArguments, angle, nls);
  detail::SinCosAll(angle, sine, cosine, nls);
  const double lunisolar = detail::Dot(ls.sine.data(), sine, nls) + t * detail::Dot(ls.sineRate.data(), sine, nls) +
                           detail::Dot(ls.cosine.data(), cosine, nls);

  // Planetary: the Delaunay arguments of MHB2000, the planets' longitudes of
  // IERS 2003 (Neptune's of MHB2000) and the general precession.
  const double planetaryArguments[13] = {
      std::fmod(2.35555598 + 8328.6914269554 * t, kTwoPi),
      std::fmod(1.627905234 + 8433.466158131 * t, kTwoPi),
      std::fmod(5.198466741 + 7771.3771468121 * t, kTwoPi),
      std::fmod(2.18243920 - 33.757045 * t, kTwoPi),
      eraFame03(t),
      eraFave03(t),
      eraFae03(t),
      eraFama03(t),
      eraFaju03(t),
      eraFasa03(t),
      eraFaur03(t),
      std::fmod(5.321159000 + 3.8127774000 * t, kTwoPi),
      eraFapa03(t),
  };
  const NutationColumns<13>& pl = Planetary();
  const std::size_t npl = pl.sine.size();
  NutationAngles(pl, planetaryArguments, angle, npl);
  detail::SinCosAll(angle, sine, cosine, npl);
  const double planetary = detail::Dot(pl.sine.data(), sine, npl) + detail::Dot(pl.cosine.data(), cosine, npl);

  // IAU 2000A, then the IAU 2006 adjustment for the change of J2.
  const double dpsi = lunisolar * kUnitToRadians + planetary * kUnitToRadians;
  const double fj2 = -2.7774e-6 * t;
  return dpsi + dpsi * (0.4697e-6 + fj2);
}

}  // namespace ModuleQuenboXelmar
