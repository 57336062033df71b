// Sine and cosine for the hot path of the solar astronomy.
//
// One evaluation of the apparent solar longitude needs about seventy sines
// and cosines; the C library's are correct to the last bit but cost a call,
// a rounding-mode guard and a branch on the size of the argument each.  These
// are written for the arguments the astronomy has (|x| below 8e5 radians),
// inline and without branches, so that the compiler can run many of them side
// by side.  Each result is within one unit in the last place of the C
// library's (the astronomy tests check this over a wide sample).
//
// Method: x = n·π/2 + (y0 + y1), with π/2 split into two 33-bit pieces and
// their tails so that n times a piece is exact for |n| < 2^20; then the
// classic minimax polynomials for sine and cosine on [−π/4, π/4], with the
// correction for the tail y1, and the quadrant n mod 4 chosen arithmetically.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The hot loops are compiled three times, for AVX-512, AVX2 and the plain
// x86-64 set, and the loader picks one for the processor; all give the same
// bits, since each lane does the same operations in the same order.  The
// sanitizers' runtimes are not ready when the loader makes that choice, so
// their builds keep the plain copy only.
#if defined(WANNIANLI_SANITIZED_BUILD) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WANNIANLI_HOT_LOOP_CLONES
#else
#define WANNIANLI_HOT_LOOP_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#endif

namespace ModuleQuenboXelmar::detail {

namespace trig {

// 2/π, and π/2 as a 33-bit head plus tail in two stages.
inline constexpr double InverseHalfPi = 6.36619772367581382433e-01;
inline constexpr double HalfPiHead1 = 1.57079632673412561417e+00;
inline constexpr double HalfPiHead2 = 6.07710050630396597660e-11;
inline constexpr double HalfPiTail2 = 2.02226624879595063154e-21;
// Adding and subtracting 1.5 × 2^52 rounds a double of size below 2^51 to
// the nearest whole number.
inline constexpr double RoundingShift = 6755399441055744.0;

// Minimax coefficients of sin(x) − x and cos(x) − 1 + x²/2 on [−π/4, π/4].
inline constexpr double S1 = -1.66666666666666324348e-01;
inline constexpr double S2 = 8.33333333332248946124e-03;
inline constexpr double S3 = -1.98412698298579493134e-04;
inline constexpr double S4 = 2.75573137070700676789e-06;
inline constexpr double S5 = -2.50507602534068634195e-08;
inline constexpr double S6 = 1.58969099521155010221e-10;
inline constexpr double C1 = 4.16666666666666019037e-02;
inline constexpr double C2 = -1.38888888888741095749e-03;
inline constexpr double C3 = 2.48015872894767294178e-05;
inline constexpr double C4 = -2.75573143513906633035e-07;
inline constexpr double C5 = 2.08757232129817482790e-09;
inline constexpr double C6 = -1.13596475577881948265e-11;

// sin(x + y) for |x| ≤ π/4 and |y| far below the last place of x.
inline double KernelSin(double x, double y) {
  const double z = x * x;
  const double w = z * z;
  const double r = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
  const double v = z * x;
  return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos(x + y) for |x| ≤ π/4 and |y| far below the last place of x.
inline double KernelCos(double x, double y) {
  const double z = x * x;
  const double w = z * z;
  const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
  const double hz = 0.5 * z;
  const double v = 1.0 - hz;
  return v + (((1.0 - v) - hz) + (z * r - x * y));
}

}  // namespace trig

// Sine and cosine of x, |x| < 2^19 π/2 (about 8.2e5).
inline void SinCos(double x, double& sine, double& cosine) {
  using namespace trig;
  // n: the nearest whole number to x / (π/2).  The shifted sum holds n in the
  // low bits of its significand (two's complement), so its two lowest bits are
  // the quadrant n mod 4.
  const double shifted = x * InverseHalfPi + RoundingShift;
  const double n = shifted - RoundingShift;
  const uint64_t quadrant = std::bit_cast<uint64_t>(shifted) & 3u;
  // x − n π/2 as y0 + y1: n × HalfPiHead1 and n × HalfPiHead2 are exact; the
  // rounding error of the second subtraction is carried into the tail.
  const double r1 = x - n * HalfPiHead1;
  const double w2 = n * HalfPiHead2;
  const double r2 = r1 - w2;
  const double w = n * HalfPiTail2 - ((r1 - r2) - w2);
  const double y0 = r2 - w;
  const double y1 = (r2 - y0) - w;
  const uint64_t s = std::bit_cast<uint64_t>(KernelSin(y0, y1));
  const uint64_t c = std::bit_cast<uint64_t>(KernelCos(y0, y1));
  // Quadrant 0: (s, c); 1: (c, −s); 2: (−s, −c); 3: (−c, s); chosen with
  // masks, since a branch on the quadrant would be mispredicted half the time.
  const uint64_t swap = 0u - (quadrant & 1u);
  const uint64_t sineSign = (quadrant >> 1) << 63;
  const uint64_t cosineSign = ((quadrant ^ (quadrant >> 1)) & 1u) << 63;
  sine = std::bit_cast<double>(((s & ~swap) | (c & swap)) ^ sineSign);
  cosine = std::bit_cast<double>(((c & ~swap) | (s & swap)) ^ cosineSign);
}

// SinCos of each of count angles, in a loop the compiler runs several lanes
// wide: with AVX-512 or AVX2 where the processor has it, otherwise with SSE2.  All give
// the same bits, since every lane does the same additions and multiplications
// in the same order (no contraction into fused multiply-adds).
void SinCosAll(const double* angle, double* sine, double* cosine, std::size_t count);

// Σ a[i] b[i] over count terms, in eight partial sums (so that the additions
// run side by side), added pairwise at the end.
double Dot(const double* a, const double* b, std::size_t count);

// The same for arrays of a multiple of four angles.
template <std::size_t N>
inline void SinCosAll(const double (&angle)[N], double (&sine)[N], double (&cosine)[N]) {
  static_assert(N % 4 == 0);
  SinCosAll(&angle[0], &sine[0], &cosine[0], N);
}

}  // namespace ModuleQuenboXelmar::detail
