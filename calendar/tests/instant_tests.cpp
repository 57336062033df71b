// Astronomical instants and China's civil time: every term, new moon and
// phase of the Moon is the civil time of its instant, by the offset in force
// at that instant (local mean time before 1928-01-01 00:00, UTC+8 after).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "test_support.h"
#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

namespace {

constexpr Reckoning kReckonings[] = {Reckoning::Dynamical, Reckoning::Universal, Reckoning::Historical};
constexpr seconds kLocalMeanTime{7 * 3600 + 45 * 60 + 40};
constexpr seconds kZoneTime{8 * 3600};

}  // namespace

TEST(Instant, CivilTimeOnBothScales) {
  // The new moon of 2012-01-23, 07:40:27 TT: 15:40:27 civil time counted in
  // TT, ΔT earlier counted in UT: the observed 66.6 s, or the 67.6 s of the
  // polynomials with which Historical counts.
  const double jde = 2455949.819763;
  const Instant tt{jde, TimeStandard::TT}, ut{jde, TimeStandard::UT, DeltaTModel::Polynomial};
  const Instant observed{jde, TimeStandard::UT};
  EXPECT_EQ(floor<seconds>(CivilTimeOf(tt)), local_days{2012y / 1 / 23} + hours{15} + minutes{40} + seconds{27});
  EXPECT_EQ(floor<seconds>(CivilTimeOf(ut)), local_days{2012y / 1 / 23} + hours{15} + minutes{39} + seconds{19});
  EXPECT_EQ(floor<seconds>(CivilTimeOf(observed)), local_days{2012y / 1 / 23} + hours{15} + minutes{39} + seconds{20});
  EXPECT_NEAR((CivilJulianDayOf(tt) - CivilJulianDayOf(observed)) * 86400, 66.6, 0.05);
  EXPECT_NEAR(CivilJulianDayOf(tt), 2455950.153096, 1e-6);
  EXPECT_EQ(UtcOffsetOf(tt), kZoneTime);
  EXPECT_EQ(UtcOffsetOf(ut), kZoneTime);
  // On its own scale: the Julian Ephemeris Day, or universal time, which is
  // civil time less the offset.
  EXPECT_EQ(JulianDayOf(tt), jde);
  EXPECT_EQ(JulianDayOf(ut), CivilJulianDayOf(ut) - 8.0 / 24);
  EXPECT_NEAR(JulianDayOf(ut), 2455949.818980, 1e-6);
  EXPECT_EQ(TimeStandardOf(Reckoning::Dynamical), TimeStandard::TT);
  EXPECT_EQ(TimeStandardOf(Reckoning::Universal), TimeStandard::UT);
  EXPECT_EQ(TimeStandardOf(Reckoning::Historical), TimeStandard::UT);
}

TEST(Instant, TheSwitchToUtcPlus8AtMidnightOf1928) {
  // 1928-01-01 00:00 local, as a Julian Day of civil time.
  const double midnight = static_cast<double>(JulianDayNumber(sys_days{1928y / 1 / 1})) - 0.5;
  const double second = 1.0 / 86400;
  const double lmt = static_cast<double>(kLocalMeanTime.count()) / 86400;
  // An instant read with local mean time at 23:59:59 keeps it; one second
  // later the clock reads 00:14:20, in UTC+8.
  const Instant before{midnight - second - lmt, TimeStandard::TT};
  const Instant after{midnight - lmt, TimeStandard::TT};
  EXPECT_EQ(floor<seconds>(CivilTimeOf(before)), local_days{1927y / 12 / 31} + hours{23} + minutes{59} + seconds{59});
  EXPECT_EQ(UtcOffsetOf(before), kLocalMeanTime);
  EXPECT_EQ(floor<seconds>(CivilTimeOf(after)), local_days{1928y / 1 / 1} + minutes{14} + seconds{20});
  EXPECT_EQ(UtcOffsetOf(after), kZoneTime);
  // The offset of a year is the offset of every instant in it.
  EXPECT_EQ(UtcOffsetOf(1927y), kLocalMeanTime);
  EXPECT_EQ(UtcOffsetOf(1928y), kZoneTime);
  EXPECT_EQ(UtcOffsetOf(FirstYear), kLocalMeanTime);
  EXPECT_EQ(UtcOffsetOf(year{20000}), kZoneTime);  // outside the range: that of the nearest year
}

TEST(Instant, EveryTermAndPhaseIsTheCivilTimeOfItsInstant) {
  for (const Reckoning reckoning : kReckonings) {
    for (const int y : {1600, 1927, 1928, 1929, 2012, 9999}) {
      for (const SolarTerm& term : SolarTermsOf(year{y}, reckoning)) {
        ASSERT_EQ(term.moment.has_value(), term.timeKnown) << y << " " << term.index;
        if (!term.moment) continue;
        EXPECT_EQ(term.moment->standard, TimeStandardOf(reckoning));
        EXPECT_EQ(CivilTimeOf(*term.moment), term.instant) << y << " " << term.index;
        EXPECT_EQ(CivilJulianDayOf(*term.moment), term.julianDay) << y << " " << term.index;
        EXPECT_EQ(UtcOffsetOf(*term.moment), UtcOffsetOf(year{y}));
      }
      for (const MoonPhaseEvent& phase :
           MoonPhasesBetween(sys_days{year{y} / 1 / 1}, sys_days{year{y} / 12 / 31}, reckoning)) {
        EXPECT_EQ(phase.moment.standard, TimeStandardOf(reckoning));
        EXPECT_EQ(CivilTimeOf(phase.moment), phase.instant) << y;
        EXPECT_EQ(UtcOffsetOf(phase.moment), UtcOffsetOf(year{y}));
      }
    }
  }
}

TEST(Instant, TheNewMoonsOf1928AreInUtcPlus8) {
  // The months of 1928 begin with new moons in UTC+8, as every instant of
  // 1928 is: the new moon of 1928-01-23 at 04:19, not at 04:04 in local mean
  // time, alike in the month, the day's description and the Moon's phases.
  const sys_days newYear{1928y / 1 / 23};
  for (const Reckoning reckoning : {Reckoning::Dynamical, Reckoning::Universal}) {
    const std::vector<LunarMonthSpan> months = MonthsOf(1928, reckoning);
    ASSERT_FALSE(months.empty());
    const LunarMonthSpan& first = months.front();
    EXPECT_EQ(first.first, newYear);
    EXPECT_EQ(floor<minutes>(first.newMoon),
              local_days{newYear.time_since_epoch()} + hours{4} + minutes{reckoning == Reckoning::Dynamical ? 19 : 18});
    const DayInfo day = *Describe(newYear, reckoning);
    EXPECT_EQ(day.newMoon, first.newMoon);
    ASSERT_EQ(day.almanac.moonEvents.size(), 1u);
    EXPECT_EQ(day.almanac.moonEvents[0].instant, first.newMoon);
    const std::vector<MoonPhaseEvent> phases = MoonPhasesBetween(newYear, newYear, reckoning);
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0].phase, MoonPhase::NewMoon);
    EXPECT_EQ(phases[0].instant, first.newMoon);
    EXPECT_EQ(UtcOffsetOf(phases[0].moment), kZoneTime);
    // Every month of the lunar year 1928 begins at its 朔 to the millisecond.
    const std::vector<MoonPhaseEvent> year = MoonPhasesBetween(months.front().first, months.back().first, reckoning);
    for (const LunarMonthSpan& m : months)
      EXPECT_TRUE(std::any_of(year.begin(), year.end(), [&](const MoonPhaseEvent& e) {
        return e.phase == MoonPhase::NewMoon && e.instant == m.newMoon;
      })) << IsoDateText(m.first);
  }
  // The new moon that begins 1927's last month, 1927-12-24, keeps local mean
  // time.
  const LunarMonthSpan december = *MonthOf(sys_days{1927y / 12 / 24});
  EXPECT_EQ(december.first, sys_days{1927y / 12 / 24});
  const std::vector<MoonPhaseEvent> phases = MoonPhasesBetween(december.first, december.first);
  ASSERT_EQ(phases.size(), 1u);
  EXPECT_EQ(phases[0].instant, december.newMoon);
  EXPECT_EQ(UtcOffsetOf(phases[0].moment), kLocalMeanTime);
}
