// Pieces of the apparent solar longitude shared by its fast evaluation (the
// library's) and the exact chain of procedures one by one, the reference that
// only the tests link (astronomy/reference/).  The reference is built from the
// exact pieces; the fast path takes the same chain with the shortcuts
// described at each piece below, which change only last bits (the longitude
// stays within 1e-9 degree of the reference chain).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "constants.h"
#include "frames.h"
#include "series_tables.h"

namespace ModuleQuenboXelmar {

// The five fundamental arguments of the IAU 1980 nutation, in the order 0 = l,
// 1 = l′, 2 = F, 3 = D, 4 = Ω; entry 5 is spare and left as it is.
using FundamentalArgumentArray = std::array<double, 6>;

}  // namespace ModuleQuenboXelmar

namespace ModuleQuenboXelmar::detail {

// Sines and cosines of the three IAU 1976 precession angles ζ, z and θ.
struct PrecessionTrig {
  double cosZeta, sinZeta, cosZ, sinZ, cosTheta, sinTheta;
};

// The precession rotation of Precess, from the sines and cosines of its angles.
inline void ApplyPrecession(const PrecessionTrig& p, const Vector3& in, Vector3& out) {
  const double x = in[0];
  const double y = in[1];
  const double w = in[2];
  out[0] = (p.cosZeta * p.cosTheta * p.cosZ - p.sinZeta * p.sinZ) * x +
           (-p.sinZeta * p.cosTheta * p.cosZ - p.cosZeta * p.sinZ) * y - p.sinTheta * p.cosZ * w;
  out[1] = (p.cosZeta * p.cosTheta * p.sinZ + p.sinZeta * p.cosZ) * x +
           (-p.sinZeta * p.cosTheta * p.sinZ + p.cosZeta * p.cosZ) * y - p.sinTheta * p.sinZ * w;
  out[2] = p.cosZeta * p.sinTheta * x - p.sinZeta * p.sinTheta * y + p.cosTheta * w;
}

// The nutation rotation of Nutate (direction 0: mean to true of date), from
// the sines and cosines of the mean and true obliquity and of Δψ.
inline void ApplyNutation(double cosMean, double sinMean, double cosTrue, double sinTrue, double cosDpsi,
                          double sinDpsi, int direction, const Vector3& in, Vector3& out) {
  const double n11 = cosDpsi;
  const double n12 = -sinDpsi * cosMean;
  const double n13 = -sinDpsi * sinMean;
  const double n21 = sinDpsi * cosTrue;
  const double n22 = cosDpsi * cosMean * cosTrue + sinMean * sinTrue;
  const double n23 = cosDpsi * sinMean * cosTrue - cosMean * sinTrue;
  const double n31 = sinDpsi * sinTrue;
  const double n32 = cosDpsi * cosMean * sinTrue - sinMean * cosTrue;
  const double n33 = cosDpsi * sinMean * sinTrue + cosMean * cosTrue;
  const double x = in[0];
  const double y = in[1];
  const double w = in[2];
  if (direction == 0) {
    out[0] = n11 * x + n12 * y + n13 * w;
    out[1] = n21 * x + n22 * y + n23 * w;
    out[2] = n31 * x + n32 * y + n33 * w;
  } else {
    out[0] = n11 * x + n21 * y + n31 * w;
    out[1] = n12 * x + n22 * y + n32 * w;
    out[2] = n13 * x + n23 * y + n33 * w;
  }
}

// Radians per arcsecond: the fast path multiplies where the public procedures
// divide by ArcsecondsPerRadian (a division costs as much as a dozen
// multiplications; the product differs from the quotient in the last bit at
// most).
inline constexpr double RadiansPerArcsecond = 1.0 / ArcsecondsPerRadian;

// Sine and cosine of a + d from those of a, for a small d (|d| < 0.02): the
// sine and cosine of d from their Taylor series (to d⁷ and d⁶, the next terms
// being below 1e-22), then the addition theorem.  The neighbouring samples of
// the fast path take their angles this way.
inline void AddSmallAngle(double sinA, double cosA, double d, double& sinSum, double& cosSum) {
  constexpr double inverse2 = 1.0 / 2.0;
  constexpr double inverse6 = 1.0 / 6.0;
  constexpr double inverse12 = 1.0 / 12.0;
  constexpr double inverse20 = 1.0 / 20.0;
  constexpr double inverse30 = 1.0 / 30.0;
  constexpr double inverse42 = 1.0 / 42.0;
  const double d2 = d * d;
  const double sinD = d * (1.0 - d2 * inverse6 * (1.0 - d2 * inverse20 * (1.0 - d2 * inverse42)));
  const double cosD = 1.0 - d2 * inverse2 * (1.0 - d2 * inverse12 * (1.0 - d2 * inverse30));
  sinSum = sinA * cosD + cosA * sinD;
  cosSum = cosA * cosD - sinA * sinD;
}

// The same for |d| < 1e-6, where sin d = d and cos d = 1 − d²/2 to the last bit.
inline void AddTinyAngle(double sinA, double cosA, double d, double& sinSum, double& cosSum) {
  const double cosD = 1.0 - d * d * 0.5;
  sinSum = sinA * cosD + cosA * d;
  cosSum = cosA * cosD - sinA * d;
}

// Amplitudes of the two periodic terms of TDB − TT, seconds: the Earth's
// eccentric anomaly, and the difference of the mean longitudes of the Sun and
// Jupiter.
inline constexpr double TdbEccentricTerm = 0.001658;
inline constexpr double TdbJupiterTerm = 0.00002073;

// The Sun's mean anomaly g (radians) and the difference of the mean longitudes
// of the Sun and of Jupiter (radians) at tdbJD, the arguments of TDB − TT.
struct TdbArguments {
  double meanAnomaly;
  double longitudeDifference;
};

// Angles in arcseconds are reduced to one turn by Reduce.
template <typename Reduce>
TdbArguments TdbArgumentsAt(double tdbJD, Reduce reduce) {
  const double d = tdbJD - J2000;
  // Mean anomaly of the Sun, radians.
  const double g = reduce((357.51716 + 0.985599987 * d) * ArcsecondsPerDegree) / ArcsecondsPerRadian;
  // Mean longitudes of the Sun and of Jupiter, arcseconds.
  const double meanLongitudeSun = reduce((280.46435 + 0.9856091 * d) * ArcsecondsPerDegree);
  const double meanLongitudeJupiter = reduce((34.40438 + 0.083086762 * d) * ArcsecondsPerDegree);
  return {g, meanLongitudeSun / ArcsecondsPerRadian - meanLongitudeJupiter / ArcsecondsPerRadian};
}

// TDB − TT in seconds, as TdbToTt computes it, with the fast sine.
double FastTdbMinusTt(double tdbJD);

// x − Int(x × (1 / m)) × m: FloorRemainder with the quotient taken as a
// product.  Where the product and the quotient straddle a whole number the
// result is a whole m away from FloorRemainder's; the fast path only takes
// sines and cosines of what it reduces with it, which a whole turn leaves as
// they are (to the 4e-15 by which the full turn differs from 2π).
inline double FastFloorRemainder(double x, double m, double inverseM) { return x - std::floor(x * inverseM) * m; }

// The fundamental arguments at T (Julian centuries of dynamical time from
// J2000.0), in radians, each reduced to [0, 2π) by Reduce: the IAU 1980
// cubics with their arcsecond coefficients in radians.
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

// The IAU 1980 nutation (106 terms) in two halves, so that the fast path
// takes the sines and cosines of the five base angles together with its
// other angles: the base angles (1 + m) × argument k of the series, then Δψ
// and Δε (arcseconds) at T from their sines and cosines (the 106 angles follow
// by the recipe of the series tables; the four sums are taken in table order,
// smallest amplitudes first).  FastNutationBaseAngles gives the base angles at
// T from the arguments reduced with FastFloorRemainder.
inline constexpr std::size_t NutationBaseAngleCount = 5;
void NutationBaseAngles(const FundamentalArgumentArray& args, double* angle);
void FastNutationBaseAngles(double T, double* angle);
void NutationFromBaseAngles(double T, const double* sine, const double* cosine, double& dpsi, double& deps);

// Obliquity of J2000.0, 23.43929111 degrees, in radians (0.4090928042029366),
// which turns the giant planets' orbits from the ecliptic into the equator.
inline constexpr double ObliquityJ2000 = 23.43929111 * FullTurn / DegreesPerTurn;
inline const double SinObliquityJ2000 = std::sin(ObliquityJ2000);
inline const double CosObliquityJ2000 = std::cos(ObliquityJ2000);

// The mass of the Sun and the four giant planets, in solar masses.
inline constexpr double SolarSystemMass = [] {
  double mass = 1.0;
  for (double inverseMass : PlanetInverseMass) mass += 1.0 / inverseMass;
  return mass;
}();

// Mean obliquity of date (IAU 1976) in radians at U (10000 Julian years from
// J2000.0), as the solar series computes it: with t = 100 U Julian centuries
// and the powers t·t and t·t·t.
inline double MeanObliquityRadians(double U) {
  const double t = CenturiesPerTenMillennia * U;
  const double t2 = t * t;
  const double t3 = t2 * t;
  constexpr ObliquityPolynomial e = MeanObliquityArcseconds;
  return (e.perT3 * t3 - e.perT2 * t2 - e.perT * t + e.atJ2000) / ArcsecondsPerRadian;
}

// What the apparent solar longitude needs from the solar series at one
// instant t (dynamical time), in one pass over the 50 rows.
struct EarthSample {
  Vector3 heliocentricPosition;  // the Earth seen from the Sun, J2000.0, AU
  Vector3 barycentricVelocity;   // the Earth's velocity about the barycentre, J2000.0, AU/day
  double cosMeanObliquity;       // of date, IAU 1976 (the solar series' own formula)
  double sinMeanObliquity;
  double longitudeRate;  // rate of the Sun's geometric longitude, radians per day
};

// The fast form of the Earth's heliocentric position and barycentric velocity
// (SolarSystemState for body 3, origins 1 and 0).  The series is evaluated
// once, at t; its values at t ± 0.1 day follow by the addition theorem with
// per-row constants; the vectors are built from the longitude, distance and
// obliquity directly (the right ascension and declination of SunEphemeris
// describe the same vector); the samples' longitudes, obliquities and
// precession angles are the centre's plus a small angle.
// The sines and cosines of up to eight further angles of the caller's are
// taken in the same pass as the series' (unused ones left at zero).
struct ExtraAngles {
  static constexpr std::size_t Count = 8;
  double angle[Count] = {};
  double sine[Count] = {};
  double cosine[Count] = {};
};
void FastEarthSample(double t, EarthSample& sample, ExtraAngles& extra);

}  // namespace ModuleQuenboXelmar::detail
