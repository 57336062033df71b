#include <cmath>
#include <utility>

#include "astronomy_internal.h"
#include "constants.h"
#include "day_numbers.h"
#include "fast_trig.h"
#include "nutation.h"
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

// Δψ and Δε (arcseconds) at T from fundamental arguments already computed for
// T; the fast sine and cosine for the base angles when FastTrig is set.
template <bool FastTrig>
void NutationFromArguments(double T, const FundamentalArgumentArray& args, double& dpsi, double& deps) {
  AngleTable t;

  // Angles 0..4: (1 + m) × argument k; the only sine and cosine evaluations.
  alignas(32) double angle[8] = {};
  for (int j = 0; j < 5; ++j) {
    const int k = NutationBaseArgs[2 * j];
    const int m = NutationBaseArgs[2 * j + 1];
    angle[j] = args[k] * (1 + m);
  }
  if constexpr (FastTrig) {
    alignas(32) double sine[8];
    alignas(32) double cosine[8];
    detail::SinCosAll(angle, sine, cosine);
    for (int j = 0; j < 5; ++j) {
      t.sine[j] = sine[j];
      t.cosine[j] = cosine[j];
    }
  } else {
    for (int j = 0; j < 5; ++j) {
      t.cosine[j] = std::cos(angle[j]);
      t.sine[j] = std::sin(angle[j]);
    }
  }
  // Angles 5..105 by the recipe, unrolled with the indexes known at compile time.
  [&t]<std::size_t... I>(std::index_sequence<I...>) {
    (ApplyAngleStep<I>(t), ...);
  }(std::make_index_sequence<AngleStepCount>{});

  SeriesSums sums;
  [&sums, &t]<std::size_t... K>(std::index_sequence<K...>) {
    (AddTerms<K>(sums, t), ...);
  }(std::make_index_sequence<NutationLonCoef.size()>{});

  // Amplitudes are in units of 0.0001 arcsecond.
  dpsi = (sums.lon + T * sums.lonRate) / NutationUnitsPerArcsecond;
  deps = (sums.obl + T * sums.oblRate) / NutationUnitsPerArcsecond;
}

}  // namespace

void FundamentalArguments(double T, FundamentalArgumentArray& args) {
  // l, mean anomaly of the Moon.
  args[0] = FloorRemainder(
      2.35554839354394 + T * (8328.6914228839 + T * (0.000151795163555396 + 3.10280755910103e-7 * T)), FullTurn);
  // l′, mean anomaly of the Sun.
  args[1] = FloorRemainder(
      6.24003593932602 + T * (628.301956024184 + T * (-2.79737494000202e-6 - 5.81776417331443e-8 * T)), FullTurn);
  // F, mean argument of latitude of the Moon.
  args[2] = FloorRemainder(
      1.62790193397196 + T * (8433.46615831845 + T * (5.3329504922049e-8 * T - 6.42717497046912e-5)), FullTurn);
  // D, mean elongation of the Moon from the Sun.
  args[3] = FloorRemainder(
      5.19846951357992 + T * (7771.37714617064 + T * (9.21145994108118e-8 * T - 3.34085107652581e-5)), FullTurn);
  // Ω, mean longitude of the Moon's ascending node.
  args[4] = FloorRemainder(
      2.18243862436099 + T * (T * (3.61428599267159e-5 + 3.87850944887629e-8 * T) - 33.7570459337535), FullTurn);
}

void NutationAngles(double T, double& dpsi, double& deps) {
  FundamentalArgumentArray args{};
  FundamentalArguments(T, args);
  NutationFromArguments<false>(T, args, dpsi, deps);
}

namespace detail {

void FastNutationAngles(double T, double& dpsi, double& deps) {
  FundamentalArgumentArray args{};
  FundamentalArguments(T, args);
  NutationFromArguments<true>(T, args, dpsi, deps);
}

void ObliquityAndNutation(double JD, FundamentalArgumentArray& args, double& meanObliquity,
                          double& trueObliquity, double& dpsi, double& deps) {
  const double T = (JD - J2000) / DaysPerJulianCentury;
  FundamentalArguments(T, args);
  NutationFromArguments<false>(T, args, dpsi, deps);
  // Mean obliquity (IAU 1976), arcseconds; T² and T³ as the powers T·T and T·T·T.
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double epsilon0 = ObliquityAtJ2000Arcseconds - ObliquityRateT * T - ObliquityRateT2 * T2 + ObliquityRateT3 * T3;
  trueObliquity = (epsilon0 + deps) / ArcsecondsPerDegree;
  meanObliquity = epsilon0 / ArcsecondsPerDegree;
}

}  // namespace detail

void EarthTilt(double JD, double& meanObliquity, double& trueObliquity, double& equationOfEquinoxes,
               double& dpsi, double& deps) {
  FundamentalArgumentArray args{};
  detail::ObliquityAndNutation(JD, args, meanObliquity, trueObliquity, dpsi, deps);
  const double omega = args[4];
  equationOfEquinoxes =
      (dpsi * std::cos(meanObliquity * DegreeToRadian) + 0.00264 * std::sin(omega) + 0.000063 * std::sin(2.0 * omega)) /
      DegreesPerHour;
}

}  // namespace ModuleQuenboXelmar
