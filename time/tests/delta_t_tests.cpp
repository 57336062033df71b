#include <gtest/gtest.h>

#include "delta_t.h"

using namespace ModuleQuenboXelmar;

TEST(DeltaT, PublishedValuesOfThePolynomials) {
  const std::pair<double, double> cases[] = {{1600, 120.0},  {1700, 8.83},   {1800, 13.72}, {1900, -2.79},
                                             {1950, 29.07},  {2000, 63.86},  {2020, 71.60}, {2100, 202.74},
                                             {1000, 1574.2}, {3000, 4435.68}};
  for (auto [year, seconds] : cases) EXPECT_NEAR(DeltaTSeconds(year), seconds, 0.1) << year;
}

TEST(DeltaT, PiecesMeetWithinAFewSeconds) {
  // From 1600 on, where observations or the forecast fix ΔT, neighbouring
  // pieces agree at their common year.
  for (double year : {1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0})
    EXPECT_NEAR(DeltaTSeconds(year - 1e-9), DeltaTSeconds(year), 2.0) << year;
}

TEST(DeltaT, InDaysAtAJulianDay) {
  EXPECT_NEAR(DeltaTDays(2451545.0) * 86400.0, 63.86, 0.01);  // 2000-01-01 12:00
  EXPECT_NEAR(DeltaTDays(2459580.5) * 86400.0, DeltaTSeconds(2022.0), 0.01);
}
