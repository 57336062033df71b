// The solar terms and the Moon's phases, with their instants in China's civil
// time.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "wannianli/dates.h"
#include "wannianli/instant.h"

namespace wannianli {

// ------------------------------------------------------------ solar terms

// A solar term of a Gregorian year.  index 0 .. 23 in the order of the year:
// 0 小寒, 1 大寒, 2 立春, … 22 大雪, 23 冬至; odd indices are the principal
// terms (中气).  instant is the moment the Sun's apparent longitude reaches
// 285° + 15° × index (mod 360), in China's civil time, truncated to the
// millisecond (CivilTimeOf(*moment)); julianDay is the same moment as a Julian
// Day of that civil time, unrounded (CivilJulianDayOf(*moment)).
struct SolarTerm {
  int index = 0;
  std::chrono::local_time<std::chrono::milliseconds> instant;
  double julianDay = 0;
  // False where only the term's day is known (Historical, to 1928): instant
  // and julianDay are then the start of that day, and no program shows them
  // as a time.
  bool timeKnown = true;
  // The instant itself, counted in the reckoning's scale (TimeStandardOf);
  // nullopt where timeKnown is false.
  std::optional<Instant> moment{};
};

// The 24 terms of a year, 小寒 to 冬至.  Empty outside FirstYear .. LastYear.
std::vector<SolarTerm> SolarTermsOf(std::chrono::year year, Reckoning reckoning = Reckoning::Dynamical);

// The two characters of term 0 .. 23 (小寒 .. 冬至); empty outside 0 .. 23.
std::string_view SolarTermName(int index, Script script = Script::Simplified);

// ------------------------------------------------------------ the Moon

// The Moon's four principal phases: 朔 (new moon), 上弦 (first quarter), 望
// (full moon) and 下弦 (last quarter), the instants at which the Moon's
// apparent longitude exceeds the Sun's by 0°, 90°, 180° and 270°.
enum class MoonPhase { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// One phase and its instant in China's civil time, truncated to the
// millisecond (CivilTimeOf(moment)); moment is the instant itself, counted in
// the reckoning's scale (TimeStandardOf).
struct MoonPhaseEvent {
  MoonPhase phase = MoonPhase::NewMoon;
  std::chrono::local_time<std::chrono::milliseconds> instant{};
  Instant moment{};
  friend bool operator==(const MoonPhaseEvent&, const MoonPhaseEvent&) = default;
};

// The phases whose instants fall on the days from `from` to `to` (both
// included, clipped to FirstDay .. LastDay), in order of time.  They come from
// the closed-form series of the new moons, with the corrections of the same
// series for the full moon and the quarters; over 1900-2100 they agree with
// published full moons to within half a minute and with a truncated lunar
// theory to within a minute.  Reckoned by universal time, each is then
// finished on the lunar theory ELP/MPP02 against the same modern Sun as the
// solar terms: within 0.2 s of DE431 over 1800-2200 and 0.42 s over
// 1600-2400.  Each instant is computed in dynamical time and
// counted in the reckoning's scale (TimeStandardOf), as the calendar's new
// moons are, so that a 朔 here is the new moon that begins a month in DayInfo,
// to the millisecond.  The phases are astronomy, not part of the printed
// calendar: before 1929, where the printed calendars give no times and their
// months need not begin on the day of a 朔 here, Historical computes them by
// the closed-form series in universal time.  Their civil time is CivilTimeOf: local mean
// time of 116°25′ E before 1928-01-01, UTC+8 from then on.
std::vector<MoonPhaseEvent> MoonPhasesBetween(std::chrono::sys_days from, std::chrono::sys_days to,
                                              Reckoning reckoning = Reckoning::Dynamical);

// 朔 上弦 望 下弦, alike in both scripts.
std::string_view MoonPhaseName(MoonPhase phase, Script script = Script::Simplified);

}  // namespace wannianli
