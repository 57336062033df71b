#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "day_numbers.h"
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

// The observed table reproduces its sources: every IERS month of
// data/ephemeris/delta_t_iers.txt, the spline's value at the start of each of
// its segments, and the Naval Observatory's half years from 1955.
TEST(ObservedDeltaT, ReproducesEveryIersMonth) {
  std::ifstream in(WANNIANLI_EPHEMERIS_DATA "/delta_t_iers.txt");
  ASSERT_TRUE(in) << "no IERS table";
  std::string line;
  int months = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int year = 0, month = 0;
    double mjd = 0, seconds = 0;
    fields >> year >> month >> mjd >> seconds;
    EXPECT_NEAR(ObservedDeltaTDays(mjd + 2400000.5) * 86400.0, seconds, 1e-6) << year << '-' << month;
    ++months;
  }
  EXPECT_GT(months, 600);
}

TEST(ObservedDeltaT, PublishedValuesAndSmoothJoins) {
  // Stephenson, Morrison & Hohenkerk at the start of a segment (its a0), and
  // the Naval Observatory's half years from 1955.
  const std::pair<double, double> cases[] = {{1600, 109.127}, {1800, 18.367}, {1900, -1.977},   {1950, 28.932},
                                             {1953, 30.002},  {1955, 31.07},  {1963.5, 34.731}, {1971, 41.17}};
  for (auto [year, seconds] : cases) EXPECT_NEAR(ObservedDeltaTSeconds(year), seconds, 1e-9) << year;
  // The spline meets the observed values, and they the extrapolation, within
  // a fraction of a second; none jumps.
  for (double year : {1953.0 - 1e-9, 1953.0, 1955.0 - 1e-9, 1955.0, 1972.0 - 1e-9, 1972.0, 2025.4962354551676 - 1e-9,
                      2025.4962354551676})
    EXPECT_NEAR(ObservedDeltaTSeconds(year), ObservedDeltaTSeconds(year + 0.1), 0.25) << year;
}

TEST(ObservedDeltaT, ExtrapolationStaysNearTheForecasts) {
  // Forecasts from the long-term change of the length of day: about 70–80 s
  // in 2050, 80–100 s in 2100; rising by tidal braking ever after.
  EXPECT_NEAR(ObservedDeltaTSeconds(2050), 75, 6);
  EXPECT_NEAR(ObservedDeltaTSeconds(2100), 90, 10);
  double before = ObservedDeltaTSeconds(2200);
  for (double year = 2300; year <= 10000; year += 100) {
    EXPECT_GT(ObservedDeltaTSeconds(year), before) << year;
    before = ObservedDeltaTSeconds(year);
  }
}

namespace {

// One published observation of ΔT: where it was read, its Julian Day and its
// value in seconds.
struct Observation {
  std::string where;
  double julianDay;
  double seconds;
};

// The U.S. Naval Observatory's half-yearly values (historic_deltat.data:
// decimal year, ΔT, its error, length of day, its error) from a given year on.
std::vector<Observation> UsnoHistoric(double fromYear) {
  std::vector<Observation> out;
  std::ifstream in(WANNIANLI_EPHEMERIS_DATA "/historic_deltat.data");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double year = 0, seconds = 0;
    if (!(fields >> year >> seconds) || year < fromYear) continue;
    out.push_back({"historic_deltat.data " + std::to_string(year), 2451545.0 + (year - 2000.0) * 365.25, seconds});
  }
  return out;
}

// The Naval Observatory's monthly values (deltat.data: year, month, day, ΔT)
// and the IERS months (delta_t_iers.txt: year, month, MJD, ΔT), at 0h UTC.
std::vector<Observation> UsnoMonthly() {
  std::vector<Observation> out;
  std::ifstream in(WANNIANLI_EPHEMERIS_DATA "/deltat.data");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    int year = 0, month = 0, day = 0;
    double seconds = 0;
    if (!(fields >> year >> month >> day >> seconds)) continue;
    out.push_back({"deltat.data " + line, JulianDayFromDate(year, month, day, 0.0), seconds});
  }
  return out;
}

std::vector<Observation> IersMonths() {
  std::vector<Observation> out;
  std::ifstream in(WANNIANLI_EPHEMERIS_DATA "/delta_t_iers.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int year = 0, month = 0;
    double mjd = 0, seconds = 0;
    if (fields >> year >> month >> mjd >> seconds) out.push_back({"IERS " + line, mjd + 2400000.5, seconds});
  }
  return out;
}

}  // namespace

TEST(ObservedDeltaT, WithinAFewHundredthsOfEveryObservationFrom1955) {
  // Every published observation from 1955 on: the Naval Observatory's
  // half-yearly values to 1984.5, its monthly values 1973-02 .. 2023-01, and
  // the IERS months to the last one.  The sources agree among themselves
  // within a few milliseconds.
  const std::vector<Observation> sources[] = {UsnoHistoric(1955.0), UsnoMonthly(), IersMonths()};
  for (const auto& source : sources) ASSERT_GT(source.size(), 50u) << "a published ΔT table is missing or unread";
  double worst = 0;
  std::string worstWhere;
  for (const auto& source : sources)
    for (const Observation& o : source) {
      const double difference = ObservedDeltaTDays(o.julianDay) * 86400.0 - o.seconds;
      EXPECT_LT(std::fabs(difference), 0.05) << o.where;
      if (std::fabs(difference) > std::fabs(worst)) {
        worst = difference;
        worstWhere = o.where;
      }
    }
  std::cout << "worst difference from the observed ΔT since 1955: " << worst << " s (" << worstWhere << ")\n";
}
