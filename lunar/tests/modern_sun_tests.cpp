// The universal reckoning's Sun against the world: published instants of the
// equinoxes and solstices, and an independent ephemeris (the Swiss Ephemeris
// on DE431, through the swetest program) where it is installed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "day_numbers.h"
#include "modern_sun.h"
#include "solar_terms.h"

using namespace ModuleQuenboXelmar;

namespace {

// The universal time of term i of year, as a Julian Day.
double UniversalJulianDay(int year, int i) {
  return JulianDayOnScale(SolarTermInstant(year, i, TimeScale::ObservedUniversal));
}

double JulianDayOf(int year, int month, int day, int hour, int minute, double second) {
  return JulianDayFromDate(year, month, day, 0) + (hour + (minute + second / 60.0) / 60.0) / 24.0;
}

}  // namespace

TEST(ModernSun, PublishedEquinoxesAndSolsticesToTheMinute) {
  // Every equinox and solstice 2000–2050 in the Naval Observatory's table of
  // the seasons (universal time to the minute, one event a line:
  // "2000-03-20T07:35Z Equinox"), made in 2019.  Rounded to the minute, the
  // universal reckoning's instant is the published minute or its neighbour.
  // The table rounds an instant of its own: up to 2018, on observed ΔT, that
  // instant is ours within a few seconds, so ours lies within half a minute
  // of the published one and a little more; later years rest on the table's
  // forecast ΔT, which runs some 20 s above ours by 2050.
  std::ifstream in(WANNIANLI_EPHEMERIS_DATA "/usno_seasons.txt");
  ASSERT_TRUE(in) << "no table of the seasons";
  std::string line;
  int events = 0, exact = 0;
  double worst = 0;
  std::string worstLine;
  while (std::getline(in, line)) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char event[16] = {};
    if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%dZ %15s", &year, &month, &day, &hour, &minute, event) != 6) continue;
    if (year < 2000 || year > 2050) continue;
    if (std::string(event) != "Equinox" && std::string(event) != "Solstice") continue;
    // The March equinox is term 5 (春分), the June solstice 11 (夏至), the
    // September equinox 17 (秋分), the December solstice 23 (冬至).
    const int term = month / 3 * 6 - 1;
    const double seconds =
        (UniversalJulianDay(year, term) - JulianDayOf(year, month, day, hour, minute, 0.0)) * 86400.0;
    const double minutes = std::round(seconds / 60.0);
    EXPECT_LE(std::fabs(minutes), 1.0) << line << ": " << seconds << " s";
    if (year <= 2018) {
      EXPECT_LE(std::fabs(seconds), 35.0) << line;
    }
    ++events;
    if (minutes == 0) ++exact;
    if (std::fabs(seconds) > std::fabs(worst)) {
      worst = seconds;
      worstLine = line;
    }
  }
  EXPECT_EQ(events, 4 * 51);
  std::printf("equinoxes and solstices 2000-2050: %d of %d on the published minute; farthest %+.1f s (%s)\n", exact,
              events, worst, worstLine.c_str());
}

TEST(ModernSun, KnifeEdgesToTheSecond) {
  // Instants by DE431 in Beijing time (UTC+8): 2024's 立春, 春分 and 冬至, and
  // the 冬至 of 1951, 1.5 s after midnight, that puts it on 12-23.
  struct Case {
    int year, term;
    double julianDay;  // universal time
  };
  const Case cases[] = {
      {2024, 2, JulianDayOf(2024, 2, 4, 16 - 8, 27, 8)},
      {2024, 5, JulianDayOf(2024, 3, 20, 11 - 8, 6, 24)},
      {2024, 23, JulianDayOf(2024, 12, 21, 17 - 8, 20, 34)},
      {1951, 23, JulianDayOf(1951, 12, 22, 16, 0, 1.5)},
  };
  for (const Case& c : cases)
    EXPECT_NEAR((UniversalJulianDay(c.year, c.term) - c.julianDay) * 86400.0, 0.0, 1.5) << c.year << ' ' << c.term;
}

TEST(ModernSun, AgreesWithDe431ThroughSwetest) {
  if (std::system("swetest -h > /dev/null 2>&1") != 0) GTEST_SKIP() << "swetest is not installed";
  // A sample of years across 1600-2400, every term: the apparent longitude
  // swetest gives at our instant (TT) is the term's, within 1 s of the Sun's
  // motion over 1800-2200 and 2 s outside.
  for (int year : {1600, 1711, 1825, 1951, 2024, 2057, 2163, 2290, 2400}) {
    for (int i = 0; i < 24; ++i) {
      const double tt = SolarTermInstant(year, i, TimeScale::ObservedUniversal).dynamical;
      char command[160];
      std::snprintf(command, sizeof command, "swetest -j%.9f -p0 -fl -head -n2 -s0.01 -eswe 2>/dev/null", tt);
      std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
      ASSERT_TRUE(pipe);
      double now = 0, later = 0;
      ASSERT_EQ(std::fscanf(pipe.get(), "%lf %lf", &now, &later), 2) << "swetest gave no longitude";
      const double target = std::fmod(15.0 * (i + 1) + 270.0, 360.0);
      const double degreesPerDay = std::remainder(later - now, 360.0) / 0.01;
      const double seconds = std::remainder(now - target, 360.0) / degreesPerDay * 86400.0;
      EXPECT_NEAR(seconds, 0.0, year >= 1800 && year <= 2200 ? 1.0 : 2.0) << year << " term " << i;
    }
  }
}
