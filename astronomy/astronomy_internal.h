// Pieces shared between the public procedures of the solar astronomy and the
// fast evaluation of the apparent solar longitude.  The public procedures are
// built from the exact pieces; the fast path takes the same chain with the
// shortcuts described at each piece below, which change only last bits (the
// longitude stays within 1e-9 degree of the public chain).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "frames.h"
#include "nutation.h"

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

// TDB − TT in seconds, as TdbToTt computes it, with the fast sine.
double FastTdbMinusTt(double tdbJD);

// x − Int(x × (1 / m)) × m: FloorRemainder with the quotient taken as a
// product.  Where the product and the quotient straddle a whole number the
// result is a whole m away from FloorRemainder's; the fast path only takes
// sines and cosines of what it reduces with it, which a whole turn leaves as
// they are (to the 4e-15 by which the full turn differs from 2π).
inline double FastFloorRemainder(double x, double m, double inverseM) { return x - std::floor(x * inverseM) * m; }

// The nutation as NutationAngles computes it, in two halves so that the fast
// path takes the sines and cosines of the five base angles together with its
// other angles: the base angles at T (fundamental arguments reduced with
// FastFloorRemainder), then Δψ and Δε (arcseconds) from their sines and
// cosines.
inline constexpr std::size_t NutationBaseAngleCount = 5;
void FastNutationBaseAngles(double T, double* angle);
void FastNutationFromBaseAngles(double T, const double* sine, const double* cosine, double& dpsi, double& deps);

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

// Mean obliquity, true obliquity (degrees) and Δψ, Δε (arcseconds) at JD, with
// the fundamental arguments they were built from: everything EarthTilt
// computes except the equation of the equinoxes.
void ObliquityAndNutation(double JD, FundamentalArgumentArray& args, double& meanObliquity, double& trueObliquity,
                          double& dpsi, double& deps);

// Position and velocity of the Earth's centre relative to the Sun's centre,
// mean equator and equinox of J2000.0, AU and AU per day: the body-3 branch of
// SolarSystemState (three samples of the solar series at JD − 0.1, JD, JD + 0.1).
void EarthHeliocentric(double JD, std::array<double, 3>& position, std::array<double, 3>& velocity);

// Position B and velocity V of the solar-system barycentre seen from the Sun,
// from the four giant planets on circular orbits; AU and AU per day, J2000.0.
void BarycentreFromSun(double JD, std::array<double, 3>& position, std::array<double, 3>& velocity);

// The two results of SolarSystemState that the apparent solar longitude needs
// at one instant: the Earth's heliocentric position (body 3, origin 1) and its
// barycentric velocity (body 3, origin 0), with the three solar-series samples
// taken once for both.
void EarthPositionAndBarycentricVelocity(double JD, std::array<double, 3>& heliocentricPosition,
                                         std::array<double, 3>& barycentricVelocity);

}  // namespace ModuleQuenboXelmar::detail
