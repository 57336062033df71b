// The IAU 1980 nutation in longitude and obliquity (106 terms) from the sines
// and cosines of its five base angles.
#include <cmath>
#include <utility>

#include "astronomy_internal.h"
#include "constants.h"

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

}  // namespace

namespace detail {

void NutationBaseAngles(const FundamentalArgumentArray& args, double* angle) {
  for (std::size_t j = 0; j < NutationBaseAngleCount; ++j) {
    const int k = NutationBaseArgs[2 * j];
    const int m = NutationBaseArgs[2 * j + 1];
    angle[j] = args[k] * (1 + m);
  }
}

void FastNutationBaseAngles(double T, double* angle) {
  FundamentalArgumentArray args{};
  FundamentalArgumentsWith(T, args, [](double x) { return FastFloorRemainder(x, FullTurn, 1.0 / FullTurn); });
  NutationBaseAngles(args, angle);
}

void NutationFromBaseAngles(double T, const double* sine, const double* cosine, double& dpsi, double& deps) {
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

}  // namespace detail

}  // namespace ModuleQuenboXelmar
