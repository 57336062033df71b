#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "day_numbers.h"
#include "delta_t.h"
#include "instant.h"
#include "new_moons.h"
#include "solar_longitude.h"

using namespace ModuleQuenboXelmar;

TEST(NewMoonOfLunation, FirstEditionSeries) {
  EXPECT_NEAR(NewMoonOfLunation(0), 2451550.260248, 1e-6);
  EXPECT_NEAR(NewMoonOfLunation(-283), 2443192.651174, 1e-6);
  EXPECT_NEAR(NewMoonOfLunation(149), 2455949.819763, 1e-6);
  EXPECT_EQ(DayNumberOf(NewMoonOfLunation(149) + ZoneTimeOffset), JulianDayFromDate(2012, 1, 23, 12));
}

TEST(NewMoonsBetween, ListsAYearInLocalTime) {
  std::vector<double> list;
  NewMoonsBetween(JulianDayFromDate(2012, 1, 1, 0), JulianDayFromDate(2012, 12, 31, 23.999), list);
  const int days[][2] = {{1, 23}, {2, 22}, {3, 22}, {4, 21},  {5, 21},  {6, 19},
                         {7, 19}, {8, 17}, {9, 16}, {10, 15}, {11, 14}, {12, 13}};
  ASSERT_EQ(list.size(), 12u);
  for (size_t i = 0; i < 12; ++i)
    EXPECT_EQ(DayNumberOf(list[i]), JulianDayFromDate(2012, days[i][0], days[i][1], 12)) << i;
  for (size_t i = 1; i < list.size(); ++i) EXPECT_NEAR(list[i] - list[i - 1], 29.53, 0.4);
}

TEST(NewMoonsBetween, EachNewMoonTakesTheOffsetOfItsOwnInstant) {
  // Ranges starting before and after 1927-12-30 noon list the new moons of
  // 1928 alike, in zone time (8 h); those of 1927 keep local mean time
  // (7 h 45 min 40 s).  The new moon of 1928-01-23 comes at 04:19.
  const double start = 2425245.0;
  std::vector<double> before, after;
  std::vector<Instant> instants;
  NewMoonsBetween(start - 10, start + 400, before, instants, TimeScale::Dynamical);
  NewMoonsBetween(start, start + 400, after);
  ASSERT_EQ(before.size(), after.size() + 1);
  ASSERT_EQ(instants.size(), before.size());
  EXPECT_EQ(before[0], instants[0].dynamical + LocalMeanTimeOffset);  // 1927-12-24
  EXPECT_EQ(DayNumberOf(before[0]), JulianDayFromDate(1927, 12, 24, 12));
  for (size_t i = 1; i < before.size(); ++i) {
    EXPECT_EQ(before[i], after[i - 1]) << i;
    EXPECT_EQ(before[i], instants[i].dynamical + ZoneTimeOffset) << i;
    EXPECT_EQ(before[i], CivilJulianDay(instants[i])) << i;
  }
  EXPECT_EQ(DayNumberOf(after[0]), JulianDayFromDate(1928, 1, 23, 12));
  EXPECT_EQ(std::floor((after[0] - JulianDayFromDate(1928, 1, 23, 0)) * 1440), 4 * 60 + 19);
}

TEST(NewMoonsBetween, OnTheUniversalScaleTheSameNewMoonsDeltaTEarlier) {
  const double start = JulianDayFromDate(2012, 1, 1, 0), end = JulianDayFromDate(2012, 12, 31, 23.999);
  std::vector<double> dynamical, universal;
  std::vector<Instant> tt, ut;
  NewMoonsBetween(start, end, dynamical, tt, TimeScale::Dynamical);
  NewMoonsBetween(start, end, universal, ut, TimeScale::Universal);
  ASSERT_EQ(tt.size(), ut.size());
  for (size_t i = 0; i < tt.size(); ++i) {
    EXPECT_EQ(tt[i].dynamical, ut[i].dynamical) << i;
    EXPECT_EQ(ut[i].scale, TimeScale::Universal);
    EXPECT_EQ(universal[i], CivilJulianDay(ut[i])) << i;
    EXPECT_NEAR((dynamical[i] - universal[i]) * 86400, 67.6, 0.5) << i;  // ΔT in 2012
  }
}

TEST(NewMoonsBetween, ShortRangesAndBoundaries) {
  std::vector<double> list{1, 2, 3};
  const double moon = NewMoonOfLunation(149) + ZoneTimeOffset;
  NewMoonsBetween(moon, moon, list);  // end at start: exactly the first new moon
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], moon);
  NewMoonsBetween(moon - 35, moon - 25, list);  // the single neighbouring new moon
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], NewMoonOfLunation(148) + ZoneTimeOffset);
  const double next = NewMoonOfLunation(150) + ZoneTimeOffset;
  NewMoonsBetween(moon, next, list);  // a new moon exactly at end is not listed
  ASSERT_EQ(list.size(), 1u);
  NewMoonsBetween(moon, next + 1e-6, list);
  ASSERT_EQ(list.size(), 2u);
}

TEST(NewMoonsBetween, InObservedUniversalTimeTheFinishedNewMoonsDecide) {
  // The search steps on the series and finishes only some new moons; its
  // lists must be those of the finished new moons themselves, also where a
  // bound lies a few seconds from one, and in the far years where the
  // series drifts by up to two hours from the modern Moon.
  const TimeScale scale = TimeScale::ObservedUniversal;
  auto finished = [&](int k) { return CivilJulianDay({MoonPhaseOn(k, 0, scale), scale}); };
  for (int k = -4900; k < 98000; k += 2477) {
    const double moon = finished(k), next = finished(k + 1), third = finished(k + 2);
    const struct {
      double start, end;
      std::vector<double> expected;
    } cases[] = {
        {moon, next, {moon}},                        // end exactly at the next: not listed
        {moon - 1e-5, next + 1e-5, {moon, next}},    // a second around each
        {moon + 1e-5, third - 1e-5, {next}},         // start just after one, end just before another
        {moon + 1e-5, third + 1e-5, {next, third}},  //
        {moon - 3.0, moon + 1.0, {moon}},            // a short range holding one
        {moon + 1e-5, moon + 2e-5, {next}},          // none inside: the first after start stays
    };
    for (const auto& c : cases) {
      std::vector<double> list;
      std::vector<Instant> instants;
      NewMoonsBetween(c.start, c.end, list, instants, scale);
      EXPECT_EQ(list, c.expected) << "lunation " << k << ", start " << c.start;
      ASSERT_EQ(instants.size(), list.size());
      for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(CivilJulianDay(instants[i]), list[i]);
    }
  }
}

TEST(NewMoonsBetween, ResultDoesNotDependOnTheGuess) {
  // Starts spread over a lunation and beyond give the first new moon at or after start.
  for (double start = 2305448; start < 5373484; start += 97013.3) {
    std::vector<double> list;
    NewMoonsBetween(start, start + 1, list);
    EXPECT_GE(list[0], start);
    EXPECT_LT(list[0] - start, 29.9);
  }
}

// ------------------------------------------------------------ the phases

TEST(MoonPhaseOfLunation, NewMoonIsTheNewMoonSeries) {
  for (double k = -5000; k <= 100000; k += 997) {
    EXPECT_EQ(MoonPhaseOfLunation(k, 0), NewMoonOfLunation(k)) << k;
    EXPECT_EQ(MoonPhaseOfLunation(k, 4), NewMoonOfLunation(k)) << k;
    EXPECT_EQ(MoonPhaseOfLunation(k, -2), MoonPhaseOfLunation(k, 2)) << k;
  }
}

TEST(MoonPhaseOfLunation, WithinADayOfTheMeanPhase) {
  // The almanac decides most days by the mean phases alone, on the strength
  // of this bound, over the calendar's years and beyond.
  for (double k = -5000; k <= 100000; ++k)
    for (int quarter = 0; quarter < 4; ++quarter)
      ASSERT_LT(std::fabs(MoonPhaseOfLunation(k, quarter) - MeanMoonPhase(k + 0.25 * quarter)), 0.85) << k;
}

TEST(MoonPhaseOfLunation, WorkedExampleAndPublishedFullMoons) {
  // Meeus' worked example: the first last quarter of 2044, lunation 544.75,
  // JDE 2467636.49186 by the second-edition constants; the first-edition mean
  // phase moves it by a second or two.
  EXPECT_NEAR(MoonPhaseOfLunation(544, 3), 2467636.49186, 3e-5);
  // Full moons as published in universal time, to the minute (the total lunar
  // eclipses of 2000-01-21, 2018-01-31, 2018-07-27 and 2019-01-21, the close
  // full moon of 2016-11-14): within a minute once ΔT is taken off.
  struct FullMoon {
    int year, month, day, hour, minute;
  };
  constexpr FullMoon kPublished[] = {
      {2000, 1, 21, 4, 40}, {2016, 11, 14, 13, 52}, {2018, 1, 31, 13, 27}, {2018, 7, 27, 20, 20}, {2019, 1, 21, 5, 16},
  };
  for (const FullMoon& f : kPublished) {
    const double published = JulianDayFromDate(f.year, f.month, f.day, f.hour + f.minute / 60.0);
    const double k = std::floor((published - MeanNewMoonEpoch) / SynodicMonth);
    const double ut = MoonPhaseOfLunation(k, 2) - DeltaTDays(published);
    EXPECT_NEAR((ut - published) * SecondsPerDay, 0.0, 60.0) << f.year << "-" << f.month << "-" << f.day;
  }
}

namespace {

// The Moon's geometric longitude of date in degrees by the truncated lunar
// theory of Meeus' chapter on the Moon's position (60 periodic terms, about
// 10″), an independent check of the phase series.
double MoonLongitude(double jde) {
  const double T = (jde - J2000) / DaysPerJulianCentury;
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  const double Lp = 218.3164477 + 481267.88123421 * T - 0.0015786 * T2 + T3 / 538841 - T4 / 65194000;
  const double D = 297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868 - T4 / 113065000;
  const double M = 357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000;
  const double Mp = 134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699 - T4 / 14712000;
  const double F = 93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000 + T4 / 863310000;
  const double A1 = 119.75 + 131.849 * T, A2 = 53.09 + 479264.290 * T;
  const double E = 1 - 0.002516 * T - 0.0000074 * T2;
  struct Term {
    int d, m, mp, f, amplitude;  // amplitude in 1e-6 degree
  };
  static constexpr Term kTerms[] = {
      {0, 0, 1, 0, 6288774}, {2, 0, -1, 0, 1274027}, {2, 0, 0, 0, 658314},  {0, 0, 2, 0, 213618}, {0, 1, 0, 0, -185116},
      {0, 0, 0, 2, -114332}, {2, 0, -2, 0, 58793},   {2, -1, -1, 0, 57066}, {2, 0, 1, 0, 53322},  {2, -1, 0, 0, 45758},
      {0, 1, -1, 0, -40923}, {1, 0, 0, 0, -34720},   {0, 1, 1, 0, -30383},  {2, 0, 0, -2, 15327}, {0, 0, 1, 2, -12528},
      {0, 0, 1, -2, 10980},  {4, 0, -1, 0, 10675},   {0, 0, 3, 0, 10034},   {4, 0, -2, 0, 8548},  {2, 1, -1, 0, -7888},
      {2, 1, 0, 0, -6766},   {1, 0, -1, 0, -5163},   {1, 1, 0, 0, 4987},    {2, -1, 1, 0, 4036},  {2, 0, 2, 0, 3994},
      {4, 0, 0, 0, 3861},    {2, 0, -3, 0, 3665},    {0, 1, -2, 0, -2689},  {2, 0, -1, 2, -2602}, {2, -1, -2, 0, 2390},
      {1, 0, 1, 0, -2348},   {2, -2, 0, 0, 2236},    {0, 1, 2, 0, -2120},   {0, 2, 0, 0, -2069},  {2, -2, -1, 0, 2048},
      {2, 0, 1, -2, -1773},  {2, 0, 0, 2, -1595},    {4, -1, -1, 0, 1215},  {0, 0, 2, 2, -1110},  {3, 0, -1, 0, -892},
      {2, 1, 1, 0, -810},    {4, -1, -2, 0, 759},    {0, 2, -1, 0, -713},   {2, 2, -1, 0, -700},  {2, 1, -2, 0, 691},
      {2, -1, 0, -2, 596},   {4, 0, 1, 0, 549},      {0, 0, 4, 0, 537},     {4, -1, 0, 0, 520},   {1, 0, -2, 0, -487},
      {2, 1, 0, -2, -399},   {0, 0, 2, -2, -381},    {1, 1, 1, 0, 351},     {3, 0, -2, 0, -340},  {4, 0, -3, 0, 330},
      {2, -1, 2, 0, 327},    {0, 2, 1, 0, -323},     {1, 1, -1, 0, 299},    {2, 0, 3, 0, 294},
  };
  auto sinDeg = [](double x) { return std::sin(x * DegreeToRadian); };
  double sum = 3958 * sinDeg(A1) + 1962 * sinDeg(Lp - F) + 318 * sinDeg(A2);
  for (const Term& t : kTerms) {
    const double e = t.m == 0 ? 1.0 : (t.m == 1 || t.m == -1) ? E : E * E;
    sum += t.amplitude * e * sinDeg(t.d * D + t.m * M + t.mp * Mp + t.f * F);
  }
  return Lp + sum / 1e6;
}

// The Moon's apparent longitude less the Sun's, less the phase's angle,
// wrapped into (−180, 180].  Nutation moves both alike and cancels.
double PhaseAngle(double jde, int quarter) {
  const double sun = detail::SampleSolarLongitude(jde).degrees - 90.0;
  double a = MoonLongitude(jde) - sun - 90.0 * quarter;
  a -= 360.0 * std::floor(a / 360.0);
  return a > 180.0 ? a - 360.0 : a;
}

}  // namespace

TEST(MoonPhaseOfLunation, TheLunarTheoryCheckedAgainstItsWorkedExample) {
  // 1992 April 12, 0h TD: λ = 133.162655°.
  EXPECT_NEAR(MoonLongitude(2448724.5) + 360 * 103, 133.162655, 1e-6);
}

TEST(MoonPhaseOfLunation, AgreesWithTheMoonsLongitudeOver1900To2100) {
  // Each phase from 1900 to 2100 against the instant at which the truncated
  // lunar theory and the calendar's Sun reach the phase's angle.  The theory's
  // own error (about 10″, some 20 s of time) dominates: the new moons, whose
  // series the calendar has long used, differ from it by 24 s rms and up to a
  // minute, and the other three phases must agree with it as well as they do,
  // without a bias.
  struct Spread {
    double sum = 0, squares = 0, worst = 0;
    int count = 0;
  };
  Spread spread[4];
  for (double k = -1238; k <= 1237; ++k) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      const double series = MoonPhaseOfLunation(k, quarter);
      // Newton steps on the angle; the Moon gains about 12.19° a day on the Sun.
      double t = series;
      for (int i = 0; i < 3; ++i) t -= PhaseAngle(t, quarter) / 12.19;
      const double rate = (PhaseAngle(t + 0.01, quarter) - PhaseAngle(t - 0.01, quarter)) / 0.02;
      t -= PhaseAngle(t, quarter) / rate;
      const double seconds = (series - t) * SecondsPerDay;
      Spread& s = spread[quarter];
      s.sum += seconds;
      s.squares += seconds * seconds;
      s.worst = std::max(s.worst, std::fabs(seconds));
      ++s.count;
    }
  }
  const double newMoonRms = std::sqrt(spread[0].squares / spread[0].count);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Spread& s = spread[quarter];
    const double rms = std::sqrt(s.squares / s.count);
    EXPECT_LT(std::fabs(s.sum / s.count), 5.0) << quarter;
    EXPECT_LT(rms, 1.1 * newMoonRms + 1.0) << quarter;
    EXPECT_LT(s.worst, 65.0) << quarter;
    RecordProperty("Quarter" + std::to_string(quarter) + "RmsSeconds", std::to_string(rms));
    RecordProperty("Quarter" + std::to_string(quarter) + "WorstSeconds", std::to_string(s.worst));
  }
}
