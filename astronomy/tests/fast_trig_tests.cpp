#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "fast_trig.h"

using namespace ModuleQuenboXelmar;

namespace {

// Distance in units in the last place between two doubles of the same sign
// (or zero), counted along the ordered bit patterns.
int64_t UlpDistance(double a, double b) {
  int64_t ia = 0;
  int64_t ib = 0;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  if (ia < 0) ia = INT64_MIN - ia;
  if (ib < 0) ib = INT64_MIN - ib;
  return ia > ib ? ia - ib : ib - ia;
}

void ExpectWithinOneUlp(double x) {
  double s = 0;
  double c = 0;
  detail::SinCos(x, s, c);
  EXPECT_LE(UlpDistance(s, std::sin(x)), 1) << std::hexfloat << x;
  EXPECT_LE(UlpDistance(c, std::cos(x)), 1) << std::hexfloat << x;
}

}  // namespace

// The astronomy's own sine and cosine stay within one unit in the last place
// of the C library's over the whole range the series reaches (|x| < 8.2e5),
// for small arguments, and beside multiples of π/2 where the reduction cancels.
TEST(SinCos, WithinOneUlpOfTheLibrary) {
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> wide(-8.2e5, 8.2e5);
  std::uniform_real_distribution<double> turn(-7.0, 7.0);
  std::uniform_real_distribution<double> tiny(-1e-3, 1e-3);
  for (int i = 0; i < 300000; ++i) {
    ExpectWithinOneUlp(wide(random));
    ExpectWithinOneUlp(turn(random));
    ExpectWithinOneUlp(tiny(random));
  }
  for (int k = -520000; k <= 520000; k += 7) {
    const double x = k * 1.5707963267948966;
    ExpectWithinOneUlp(x);
    ExpectWithinOneUlp(std::nextafter(x, 1e9));
    ExpectWithinOneUlp(std::nextafter(x, -1e9));
  }
  for (double x : {0.0, -0.0, 1e-300, 0.5, 0.7853981633974483, 3.141592653589793, 6.283185307179586})
    ExpectWithinOneUlp(x);
}

// The batch gives the bits of the single evaluation, whichever width the
// processor runs it at, in every quadrant.
TEST(SinCos, BatchGivesTheBitsOfOneAtATime) {
  alignas(32) double angle[64];
  alignas(32) double sine[64];
  alignas(32) double cosine[64];
  for (int i = 0; i < 64; ++i) angle[i] = (i - 32) * 0.7853981633974483 + 0.001 * i + (i % 3) * 12345.678;
  detail::SinCosAll(angle, sine, cosine);
  for (int i = 0; i < 64; ++i) {
    double s = 0;
    double c = 0;
    detail::SinCos(angle[i], s, c);
    EXPECT_EQ(sine[i], s) << angle[i];
    EXPECT_EQ(cosine[i], c) << angle[i];
  }
}
