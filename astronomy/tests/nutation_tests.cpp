#include <gtest/gtest.h>

#include "day_numbers.h"
#include "nutation.h"

using namespace ModuleQuenboXelmar;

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
