#include "nutation.h"

#include <cmath>
#include <utility>

#include "astronomy_internal.h"
#include "constants.h"
#include "day_numbers.h"
#include "fast_trig.h"
#include "series_tables.h"

namespace ModuleQuenboXelmar {

namespace {

// Sines and cosines of the 106 angles of the nutation series; entry 106 is spare.
struct AngleTable {
  std::array<double, 107> sine;
  std::array<double, 107> cosine;
};

// One step of the angle recipe: angle `target` = angle a + angle b, or
// angle a − angle b when `difference` is set.
struct AngleStep {
  int target;
  int a;
  int b;
  bool difference;
};

// The recipe read once, at compile time: the five sums of NutationSumPairs
// (angles 5..9), then the triples of NutationRecipe (angles 10..105), in order.
constexpr int AngleStepCount = 5 + 96;
constexpr std::array<AngleStep, AngleStepCount> AngleSteps = [] {
  std::array<AngleStep, AngleStepCount> steps{};
  int s = 0;
  for (int j = 0; j < 5; ++j) steps[s++] = {5 + j, NutationSumPairs[2 * j], NutationSumPairs[2 * j + 1], false};
  int n = 10;
  for (std::size_t i = 0; i < NutationRecipe.size(); i += 3) {
    const int mode = NutationRecipe[i];
    const int a = NutationRecipe[i + 1];
    const int b = NutationRecipe[i + 2];
    if (mode == 0 || mode == 2) steps[s++] = {n++, a, b, false};
    if (mode == 1 || mode == 2) steps[s++] = {n++, a, b, true};
  }
  return steps;
}();
static_assert(AngleSteps.back().target == 105, "the recipe defines angles 10 to 105");

// Angle n = angle a ± angle b, from the sines and cosines of a and b:
//   sum:         cos = cos a cos b − sin a sin b,  sin = sin a cos b + cos a sin b
//   difference:  cos = cos a cos b + sin a sin b,  sin = sin a cos b − cos a sin b
template <std::size_t I>
inline void ApplyAngleStep(AngleTable& t) {
  constexpr AngleStep step = AngleSteps[I];
  constexpr int n = step.target;
  constexpr int a = step.a;
  constexpr int b = step.b;
  if constexpr (step.difference) {
    t.cosine[n] = t.cosine[a] * t.cosine[b] + t.sine[a] * t.sine[b];
    t.sine[n] = t.sine[a] * t.cosine[b] - t.cosine[a] * t.sine[b];
  } else {
    t.cosine[n] = t.cosine[a] * t.cosine[b] - t.sine[a] * t.sine[b];
    t.sine[n] = t.sine[a] * t.cosine[b] + t.cosine[a] * t.sine[b];
  }
}

// The four sums of the series, each in table order (smallest amplitudes first).
struct SeriesSums {
  double lon = 0.0;      // Σ NutationLonCoef(k) sin(angle NutationLonIndex(k))
  double lonRate = 0.0;  // Σ NutationLonRate(k) sin(angle NutationLonRateIndex(k))
  double obl = 0.0;      // Σ NutationOblCoef(k) cos(angle NutationOblIndex(k))
  double oblRate = 0.0;  // Σ NutationOblRate(k) cos(angle NutationOblRateIndex(k))
};

// Term k of each sum that has one.  The sums are independent, so they advance
// side by side (each keeping its own order of addition), which lets the
// processor overlap their additions.
template <std::size_t K>
inline void AddTerms(SeriesSums& s, const AngleTable& t) {
  s.lon += NutationLonCoef[K] * t.sine[NutationLonIndex[K]];
  if constexpr (K < NutationLonRate.size()) s.lonRate += NutationLonRate[K] * t.sine[NutationLonRateIndex[K]];
  if constexpr (K < NutationOblCoef.size()) s.obl += NutationOblCoef[K] * t.cosine[NutationOblIndex[K]];
  if constexpr (K < NutationOblRate.size()) s.oblRate += NutationOblRate[K] * t.cosine[NutationOblRateIndex[K]];
}

using detail::NutationBaseAngleCount;

// The five base angles (1 + m) × argument k, angles 0..4 of the series.
void BaseAngles(const FundamentalArgumentArray& args, double* angle) {
  for (std::size_t j = 0; j < NutationBaseAngleCount; ++j) {
    const int k = NutationBaseArgs[2 * j];
    const int m = NutationBaseArgs[2 * j + 1];
    angle[j] = args[k] * (1 + m);
  }
}

// Δψ and Δε (arcseconds) at T from the sines and cosines of the base angles.
void NutationFromBase(double T, const double* sine, const double* cosine, double& dpsi, double& deps) {
  AngleTable t;
  for (std::size_t j = 0; j < NutationBaseAngleCount; ++j) {
    t.sine[j] = sine[j];
    t.cosine[j] = cosine[j];
  }
  // Angles 5..105 by the recipe, unrolled with the indexes known at compile time.
  [&t]<std::size_t... I>(std::index_sequence<I...>) { (ApplyAngleStep<I>(t), ...); }
  (std::make_index_sequence<AngleStepCount>{});

  SeriesSums sums;
  [&sums, &t ]<std::size_t... K>(std::index_sequence<K...>) { (AddTerms<K>(sums, t), ...); }
  (std::make_index_sequence<NutationLonCoef.size()>{});

  // Amplitudes are in units of 0.0001 arcsecond.
  dpsi = (sums.lon + T * sums.lonRate) / NutationUnitsPerArcsecond;
  deps = (sums.obl + T * sums.oblRate) / NutationUnitsPerArcsecond;
}

// Δψ and Δε (arcseconds) at T from fundamental arguments already computed for
// T: the base angles' sines and cosines are the only ones evaluated.
void NutationFromArguments(double T, const FundamentalArgumentArray& args, double& dpsi, double& deps) {
  double angle[NutationBaseAngleCount];
  BaseAngles(args, angle);
  double sine[NutationBaseAngleCount];
  double cosine[NutationBaseAngleCount];
  for (std::size_t j = 0; j < NutationBaseAngleCount; ++j) {
    cosine[j] = std::cos(angle[j]);
    sine[j] = std::sin(angle[j]);
  }
  NutationFromBase(T, sine, cosine, dpsi, deps);
}

// The fundamental arguments at T, each reduced to [0, 2π) by Reduce.
template <typename Reduce>
void FundamentalArgumentsWith(double T, FundamentalArgumentArray& args, Reduce reduce) {
  // l, mean anomaly of the Moon.
  args[0] = reduce(2.35554839354394 + T * (8328.6914228839 + T * (0.000151795163555396 + 3.10280755910103e-7 * T)));
  // l′, mean anomaly of the Sun.
  args[1] = reduce(6.24003593932602 + T * (628.301956024184 + T * (-2.79737494000202e-6 - 5.81776417331443e-8 * T)));
  // F, mean argument of latitude of the Moon.
  args[2] = reduce(1.62790193397196 + T * (8433.46615831845 + T * (5.3329504922049e-8 * T - 6.42717497046912e-5)));
  // D, mean elongation of the Moon from the Sun.
  args[3] = reduce(5.19846951357992 + T * (7771.37714617064 + T * (9.21145994108118e-8 * T - 3.34085107652581e-5)));
  // Ω, mean longitude of the Moon's ascending node.
  args[4] = reduce(2.18243862436099 + T * (T * (3.61428599267159e-5 + 3.87850944887629e-8 * T) - 33.7570459337535));
}

}  // namespace

void FundamentalArguments(double T, FundamentalArgumentArray& args) {
  FundamentalArgumentsWith(T, args, [](double x) { return FloorRemainder(x, FullTurn); });
}

void NutationAngles(double T, double& dpsi, double& deps) {
  FundamentalArgumentArray args{};
  FundamentalArguments(T, args);
  NutationFromArguments(T, args, dpsi, deps);
}

namespace detail {

void FastNutationBaseAngles(double T, double* angle) {
  FundamentalArgumentArray args{};
  FundamentalArgumentsWith(T, args, [](double x) { return FastFloorRemainder(x, FullTurn, 1.0 / FullTurn); });
  BaseAngles(args, angle);
}

void FastNutationFromBaseAngles(double T, const double* sine, const double* cosine, double& dpsi, double& deps) {
  NutationFromBase(T, sine, cosine, dpsi, deps);
}

void ObliquityAndNutation(double JD, FundamentalArgumentArray& args, double& meanObliquity, double& trueObliquity,
                          double& dpsi, double& deps) {
  const double T = (JD - J2000) / DaysPerJulianCentury;
  FundamentalArguments(T, args);
  NutationFromArguments(T, args, dpsi, deps);
  // Mean obliquity (IAU 1976), arcseconds; T² and T³ as the powers T·T and T·T·T.
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double epsilon0 = ObliquityAtJ2000Arcseconds - ObliquityRateT * T - ObliquityRateT2 * T2 + ObliquityRateT3 * T3;
  trueObliquity = (epsilon0 + deps) / ArcsecondsPerDegree;
  meanObliquity = epsilon0 / ArcsecondsPerDegree;
}

}  // namespace detail

void EarthTilt(double JD, double& meanObliquity, double& trueObliquity, double& equationOfEquinoxes, double& dpsi,
               double& deps) {
  FundamentalArgumentArray args{};
  detail::ObliquityAndNutation(JD, args, meanObliquity, trueObliquity, dpsi, deps);
  const double omega = args[4];
  equationOfEquinoxes =
      (dpsi * std::cos(meanObliquity * DegreeToRadian) + 0.00264 * std::sin(omega) + 0.000063 * std::sin(2.0 * omega)) /
      DegreesPerHour;
}

}  // namespace ModuleQuenboXelmar
