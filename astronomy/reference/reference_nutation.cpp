// The fundamental arguments, the IAU 1980 nutation and the obliquity, each
// evaluated in full.
#include <cmath>

#include "day_numbers.h"
#include "reference.h"

namespace ModuleQuenboXelmar {

namespace {

// Δψ and Δε (arcseconds) at T from fundamental arguments already computed for
// T: the base angles' sines and cosines are the only ones evaluated.
void NutationFromArguments(double T, const FundamentalArgumentArray& args, double& dpsi, double& deps) {
  using detail::NutationBaseAngleCount;
  double angle[NutationBaseAngleCount];
  detail::NutationBaseAngles(args, angle);
  double sine[NutationBaseAngleCount];
  double cosine[NutationBaseAngleCount];
  for (std::size_t j = 0; j < NutationBaseAngleCount; ++j) {
    cosine[j] = std::cos(angle[j]);
    sine[j] = std::sin(angle[j]);
  }
  detail::NutationFromBaseAngles(T, sine, cosine, dpsi, deps);
}

}  // namespace

void FundamentalArguments(double T, FundamentalArgumentArray& args) {
  detail::FundamentalArgumentsWith(T, args, [](double x) { return FloorRemainder(x, FullTurn); });
}

void NutationAngles(double T, double& dpsi, double& deps) {
  FundamentalArgumentArray args{};
  FundamentalArguments(T, args);
  NutationFromArguments(T, args, dpsi, deps);
}

namespace detail {

void ObliquityAndNutation(double JD, FundamentalArgumentArray& args, double& meanObliquity, double& trueObliquity,
                          double& dpsi, double& deps) {
  const double T = (JD - J2000) / DaysPerJulianCentury;
  FundamentalArguments(T, args);
  NutationFromArguments(T, args, dpsi, deps);
  // Mean obliquity (IAU 1976), arcseconds; T² and T³ as the powers T·T and T·T·T.
  const double T2 = T * T;
  const double T3 = T2 * T;
  constexpr ObliquityPolynomial e = MeanObliquityArcseconds;
  const double epsilon0 = e.atJ2000 - e.perT * T - e.perT2 * T2 + e.perT3 * T3;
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
