#include <cmath>

#include "astronomy_internal.h"
#include "day_numbers.h"
#include "nutation.h"
#include "series_tables.h"

namespace ModuleQuenboXelmar {

namespace {

// 2π as the fundamental arguments reduce by it.
constexpr double FullTurn = 6.28318530717959;

// Sines and cosines of the 106 angles of the nutation series; entry 106 is spare.
struct AngleTable {
  std::array<double, 107> sine;
  std::array<double, 107> cosine;
};

// Angle n = angle a + angle b, from the sines and cosines of a and b.
inline void StoreSum(AngleTable& t, int n, int a, int b) {
  t.cosine[n] = t.cosine[a] * t.cosine[b] - t.sine[a] * t.sine[b];
  t.sine[n] = t.sine[a] * t.cosine[b] + t.cosine[a] * t.sine[b];
}

// Angle n = angle a − angle b.
inline void StoreDifference(AngleTable& t, int n, int a, int b) {
  t.cosine[n] = t.cosine[a] * t.cosine[b] + t.sine[a] * t.sine[b];
  t.sine[n] = t.sine[a] * t.cosine[b] - t.cosine[a] * t.sine[b];
}

// Δψ and Δε (arcseconds) at T from fundamental arguments already computed for T.
void NutationFromArguments(double T, const FundamentalArgumentArray& args, double& dpsi, double& deps) {
  AngleTable t;

  // Angles 0..4: (1 + m) × argument k; the only sine and cosine evaluations.
  for (int j = 0; j < 5; ++j) {
    const int k = NutationBaseArgs[2 * j];
    const int m = NutationBaseArgs[2 * j + 1];
    const double angle = args[k] * (1 + m);
    t.cosine[j] = std::cos(angle);
    t.sine[j] = std::sin(angle);
  }
  // Angles 5..9: sums of two base angles.
  for (int j = 0; j < 5; ++j) StoreSum(t, 5 + j, NutationSumPairs[2 * j], NutationSumPairs[2 * j + 1]);
  // Angles 10..105: the recipe's triples (mode, a, b).
  int n = 10;
  for (std::size_t i = 0; i < NutationRecipe.size(); i += 3) {
    const int mode = NutationRecipe[i];
    const int a = NutationRecipe[i + 1];
    const int b = NutationRecipe[i + 2];
    if (mode == 0) {
      StoreSum(t, n, a, b);
      n += 1;
    } else if (mode == 1) {
      StoreDifference(t, n, a, b);
      n += 1;
    } else {
      StoreSum(t, n, a, b);
      StoreDifference(t, n + 1, a, b);
      n += 2;
    }
  }

  // The four sums in table order, smallest amplitudes first.
  double s1 = 0.0;
  for (std::size_t k = 0; k < NutationLonCoef.size(); ++k) s1 += NutationLonCoef[k] * t.sine[NutationLonIndex[k]];
  double s2 = 0.0;
  for (std::size_t k = 0; k < NutationLonRate.size(); ++k) s2 += NutationLonRate[k] * t.sine[NutationLonRateIndex[k]];
  double c1 = 0.0;
  for (std::size_t k = 0; k < NutationOblCoef.size(); ++k) c1 += NutationOblCoef[k] * t.cosine[NutationOblIndex[k]];
  double c2 = 0.0;
  for (std::size_t k = 0; k < NutationOblRate.size(); ++k) c2 += NutationOblRate[k] * t.cosine[NutationOblRateIndex[k]];

  // Amplitudes are in units of 0.0001 arcsecond.
  dpsi = (s1 + T * s2) / 10000.0;
  deps = (c1 + T * c2) / 10000.0;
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
  NutationFromArguments(T, args, dpsi, deps);
}

namespace detail {

void ObliquityAndNutation(double JD, FundamentalArgumentArray& args, double& meanObliquity,
                          double& trueObliquity, double& dpsi, double& deps) {
  const double T = (JD - 2451545.0) / 36525.0;
  FundamentalArguments(T, args);
  NutationFromArguments(T, args, dpsi, deps);
  // Mean obliquity (IAU 1976), arcseconds; T² and T³ as plain powers.
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double epsilon0 = 84381.448 - 46.815 * T - 0.00059 * T2 + 0.001813 * T3;
  trueObliquity = (epsilon0 + deps) / 3600.0;
  meanObliquity = epsilon0 / 3600.0;
}

}  // namespace detail

void EarthTilt(double JD, double& meanObliquity, double& trueObliquity, double& equationOfEquinoxes,
               double& dpsi, double& deps) {
  FundamentalArgumentArray args{};
  detail::ObliquityAndNutation(JD, args, meanObliquity, trueObliquity, dpsi, deps);
  const double omega = args[4];
  equationOfEquinoxes =
      (dpsi * std::cos(meanObliquity * DegreeToRadian) + 0.00264 * std::sin(omega) + 0.000063 * std::sin(2.0 * omega)) /
      15.0;
}

}  // namespace ModuleQuenboXelmar
