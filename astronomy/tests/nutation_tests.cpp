#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "day_numbers.h"
#include "reference.h"
#include "series_tables.h"

using namespace ModuleQuenboXelmar;

namespace {

// The nutation series evaluated the plain way: the recipe read triple by triple
// at run time into 107-entry arrays, then the four sums one after the other.
void PlainNutation(double T, double& dpsi, double& deps) {
  FundamentalArgumentArray args{};
  FundamentalArguments(T, args);
  std::array<double, 107> sine{}, cosine{};
  for (int j = 0; j < 5; ++j) {
    const double angle = args[NutationBaseArgs[2 * j]] * (1 + NutationBaseArgs[2 * j + 1]);
    cosine[j] = std::cos(angle);
    sine[j] = std::sin(angle);
  }
  auto sum = [&](int n, int a, int b) {
    cosine[n] = cosine[a] * cosine[b] - sine[a] * sine[b];
    sine[n] = sine[a] * cosine[b] + cosine[a] * sine[b];
  };
  auto difference = [&](int n, int a, int b) {
    cosine[n] = cosine[a] * cosine[b] + sine[a] * sine[b];
    sine[n] = sine[a] * cosine[b] - cosine[a] * sine[b];
  };
  for (int j = 0; j < 5; ++j) sum(5 + j, NutationSumPairs[2 * j], NutationSumPairs[2 * j + 1]);
  int n = 10;
  for (std::size_t i = 0; i < NutationRecipe.size(); i += 3) {
    const int mode = NutationRecipe[i], a = NutationRecipe[i + 1], b = NutationRecipe[i + 2];
    if (mode == 0) sum(n++, a, b);
    if (mode == 1) difference(n++, a, b);
    if (mode == 2) {
      sum(n++, a, b);
      difference(n++, a, b);
    }
  }
  double s1 = 0, s2 = 0, c1 = 0, c2 = 0;
  for (std::size_t k = 0; k < 106; ++k) s1 += NutationLonCoef[k] * sine[NutationLonIndex[k]];
  for (std::size_t k = 0; k < 14; ++k) s2 += NutationLonRate[k] * sine[NutationLonRateIndex[k]];
  for (std::size_t k = 0; k < 64; ++k) c1 += NutationOblCoef[k] * cosine[NutationOblIndex[k]];
  for (std::size_t k = 0; k < 8; ++k) c2 += NutationOblRate[k] * cosine[NutationOblRateIndex[k]];
  dpsi = (s1 + T * s2) / 10000;
  deps = (c1 + T * c2) / 10000;
}

}  // namespace

TEST(FundamentalArguments, AtJ2000AreTheConstantTerms) {
  FundamentalArgumentArray args{};
  FundamentalArguments(0.0, args);
  EXPECT_EQ(args[0], 2.35554839354394);
  EXPECT_EQ(args[1], 6.24003593932602);
  EXPECT_EQ(args[2], 1.62790193397196);
  EXPECT_EQ(args[3], 5.19846951357992);
  EXPECT_EQ(args[4], 2.18243862436099);
}

TEST(FundamentalArguments, StayInOneTurnBeforeAndAfterJ2000) {
  for (double T = -4.0; T <= 80.0; T += 0.37) {
    FundamentalArgumentArray args{};
    FundamentalArguments(T, args);
    for (int k = 0; k < 5; ++k) {
      EXPECT_GE(args[k], 0.0) << "T " << T << " argument " << k;
      EXPECT_LT(args[k], 6.28318530717959) << "T " << T << " argument " << k;
    }
  }
}

// Published IAU 1980 values, to the decimals given.
TEST(EarthTilt, KnownEpochs) {
  struct Case {
    double jd;
    double dpsi, deps;        // arcseconds, 3 decimals
    double mean, meanTol;     // degrees
    double trueObl, trueTol;  // degrees; tolerance 0 skips the check
  };
  const Case cases[] = {
      {2451545.0, -13.923, -5.774, 23.4392911111, 5e-11, 0, 0},
      {2446895.5, -3.788, 9.442, 23.4409465, 5e-8, 23.4435694, 5e-8},  // 1987-04-10 0h
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jd);
    double mean = 0, trueObl = 0, equation = 0, dpsi = 0, deps = 0;
    EarthTilt(c.jd, mean, trueObl, equation, dpsi, deps);
    EXPECT_NEAR(dpsi, c.dpsi, 5e-4);
    EXPECT_NEAR(deps, c.deps, 5e-4);
    EXPECT_NEAR(mean, c.mean, c.meanTol);
    if (c.trueTol > 0) {
      EXPECT_NEAR(trueObl, c.trueObl, c.trueTol);
    }
    EXPECT_DOUBLE_EQ(trueObl, mean + deps / 3600.0);

    // EarthTilt and NutationAngles agree on the nutation.
    double dpsi2 = 0, deps2 = 0;
    NutationAngles((c.jd - 2451545.0) / 36525.0, dpsi2, deps2);
    EXPECT_EQ(dpsi, dpsi2);
    EXPECT_EQ(deps, deps2);
  }
}

TEST(EarthTilt, AtJ2000) {
  double mean = 0, trueObl = 0, equation = 0, dpsi = 0, deps = 0;
  EarthTilt(2451545.0, mean, trueObl, equation, dpsi, deps);
  EXPECT_DOUBLE_EQ(mean * 3600.0, 84381.448);
  EXPECT_NEAR(equation, -0.851, 5e-4);
}

// The unrolled evaluation gives the bits of the plain one, 1600 to 9999.
TEST(NutationAngles, IsBitIdenticalToThePlainEvaluation) {
  for (int i = 0; i <= 300; ++i) {
    const double T = -4.0 + 84.0 * i / 300 + std::fmod(i * 0.618033988749895, 1.0) * 1e-3;
    double dpsi = 0, deps = 0, plainDpsi = 0, plainDeps = 0;
    NutationAngles(T, dpsi, deps);
    PlainNutation(T, plainDpsi, plainDeps);
    EXPECT_EQ(dpsi, plainDpsi) << T;
    EXPECT_EQ(deps, plainDeps) << T;
  }
}
