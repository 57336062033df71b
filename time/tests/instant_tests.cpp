#include <gtest/gtest.h>

#include <cmath>

#include "day_numbers.h"
#include "delta_t.h"
#include "instant.h"

using namespace ModuleQuenboXelmar;

namespace {

constexpr double kSecond = 1.0 / SecondsPerDay;

// The instant whose civil time with local mean time would be `localMean`.
Instant ReadAsLocalMean(JulianDay localMean, TimeScale scale = TimeScale::Dynamical) {
  return {localMean - LocalMeanTimeOffset, scale};
}

}  // namespace

TEST(CivilTime, TheOffsetsAndTheSwitch) {
  EXPECT_EQ(std::llround(LocalMeanTimeOffset * SecondsPerDay), 7 * 3600 + 45 * 60 + 40);
  EXPECT_EQ(ZoneTimeOffset * SecondsPerDay, 8 * 3600);
  EXPECT_EQ(ZoneTimeFrom, JulianDayFromDate(1928, 1, 1, 0));
  EXPECT_EQ(CivilTimeOffsetAt(ZoneTimeFrom - 1e-6), LocalMeanTimeOffset);
  EXPECT_EQ(CivilTimeOffsetAt(ZoneTimeFrom), ZoneTimeOffset);
}

TEST(CivilTime, TheClockJumpsAtMidnightOf1928) {
  // Read with local mean time: the instant's civil time (seconds after
  // 1928-01-01 00:00 local) and its offset.
  const struct {
    double localMeanSeconds;
    double civilSeconds;
    double offset;
  } kCases[] = {
      {-86400, -86400, LocalMeanTimeOffset},  // 1926-12-31 00:00: a day before, local mean time
      {-1, -1, LocalMeanTimeOffset},          // 1927-12-31 23:59:59
      {0, 860, ZoneTimeOffset},               // the next second is 00:14:20
      {1, 861, ZoneTimeOffset},
      {86400, 86400 + 860, ZoneTimeOffset},
  };
  for (const auto& c : kCases) {
    const Instant instant = ReadAsLocalMean(ZoneTimeFrom + c.localMeanSeconds * kSecond);
    EXPECT_NEAR((CivilJulianDay(instant) - ZoneTimeFrom) * SecondsPerDay, c.civilSeconds, 1e-4) << c.localMeanSeconds;
    EXPECT_EQ(CivilTimeOffset(instant), c.offset) << c.localMeanSeconds;
    // On the dynamical scale civil time is the instant plus the offset, the
    // sum the calendar has always formed.
    EXPECT_EQ(CivilJulianDay(instant), instant.dynamical + c.offset) << c.localMeanSeconds;
  }
}

TEST(CivilTime, UniversalTimeIsDeltaTEarlierAndTakesItsOwnOffset) {
  // The new moon of lunation 149: 2012-01-23 15:40:27 counted in dynamical
  // time, ΔT (67.6 s) earlier counted in universal time.
  const double jde = 2455949.819763;
  const Instant tt{jde, TimeScale::Dynamical}, ut{jde, TimeScale::Universal};
  EXPECT_NEAR(CivilJulianDay(tt), 2455950.153096, 1e-6);
  const double local = jde + ZoneTimeOffset;
  EXPECT_EQ(CivilJulianDay(ut), local - DeltaTDays(local));
  EXPECT_NEAR((CivilJulianDay(tt) - CivilJulianDay(ut)) * SecondsPerDay, 67.6, 0.1);
  // On its own scale: the Julian Ephemeris Day itself, or universal time.
  EXPECT_EQ(JulianDayOnScale(tt), jde);
  EXPECT_EQ(JulianDayOnScale(ut), CivilJulianDay(ut) - ZoneTimeOffset);
  EXPECT_NEAR(JulianDayOnScale(ut), 2455949.818980, 1e-6);

  // Near the switch the universal scale decides by its own civil time: an
  // instant whose universal time reads 23:59:59 in local mean time keeps
  // local mean time, although it reads after midnight in dynamical time.
  const double deltaT = DeltaTDays(ZoneTimeFrom);  // about 24 s in 1928
  ASSERT_GT(deltaT * SecondsPerDay, 20);
  const Instant beforeMidnight = ReadAsLocalMean(ZoneTimeFrom - kSecond + deltaT, TimeScale::Universal);
  EXPECT_GT(CivilJulianDay({beforeMidnight.dynamical, TimeScale::Dynamical}), ZoneTimeFrom);
  EXPECT_EQ(CivilTimeOffset(beforeMidnight), LocalMeanTimeOffset);
  EXPECT_NEAR((CivilJulianDay(beforeMidnight) - ZoneTimeFrom) * SecondsPerDay, -1, 1e-3);
  const Instant afterMidnight{beforeMidnight.dynamical + 2 * kSecond, TimeScale::Universal};
  EXPECT_EQ(CivilTimeOffset(afterMidnight), ZoneTimeOffset);
  EXPECT_NEAR((CivilJulianDay(afterMidnight) - ZoneTimeFrom) * SecondsPerDay, 861, 1e-3);
}

TEST(CivilTime, CivilTimeNeverStepsBackAndSkipsTheGap) {
  // Instants a minute apart across the switch, on both scales: civil time
  // rises, and none falls in 1928-01-01 00:00 .. 00:14:20.
  for (const TimeScale scale : {TimeScale::Dynamical, TimeScale::Universal}) {
    double last = -1;
    for (double t = ZoneTimeFrom - 0.5; t < ZoneTimeFrom + 0.5; t += 60 * kSecond) {
      const double civil = CivilJulianDay({t, scale});
      EXPECT_GT(civil, last);
      EXPECT_FALSE(civil >= ZoneTimeFrom && civil < ZoneTimeFrom + 860 * kSecond) << t;
      last = civil;
    }
  }
}
