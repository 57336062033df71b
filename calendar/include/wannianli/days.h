// The days of the calendar: each day's lunar date and term, its festivals,
// everything the calendar says about it at once (DayInfo), and the lunar
// anniversaries.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "wannianli/almanac.h"
#include "wannianli/dates.h"
#include "wannianli/ganzhi.h"
#include "wannianli/holidays.h"
#include "wannianli/lunar_dates.h"
#include "wannianli/sky.h"

namespace wannianli {

// --------------------------------------------------------------- days

// One day of the calendar: its lunar date and the solar term that falls on
// it, if any (an index of SolarTermsOf).
struct CalendarDay {
  std::chrono::sys_days date;
  LunarDate lunar;
  std::optional<int> term;
  friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// Every day of a Gregorian year, 1 January to 31 December.  Empty outside
// FirstYear .. LastYear.
std::vector<CalendarDay> DaysOf(std::chrono::year year, Reckoning reckoning = Reckoning::Dynamical);

// One day; nullopt outside FirstDay .. LastDay.
std::optional<CalendarDay> DayOf(std::chrono::sys_days day, Reckoning reckoning = Reckoning::Dynamical);

// ------------------------------------------------------------ festivals

// The traditional festivals, by the lunar date (in ordinary months only: a
// leap month repeats no festival), and the public holidays by the Gregorian
// date and the term 清明.
enum class Festival {
  NewYearsEve,        // 除夕: the last day of the lunar year, its 29th or 30th
  SpringFestival,     // 春节: 正月初一
  LanternFestival,    // 元宵: 正月十五
  DragonHeadRaising,  // 龙抬头: 二月初二
  DragonBoat,         // 端午: 五月初五
  Qixi,               // 七夕: 七月初七
  GhostFestival,      // 中元: 七月十五
  MidAutumn,          // 中秋: 八月十五
  DoubleNinth,        // 重阳: 九月初九
  Laba,               // 腊八: 腊月初八
  LittleNewYear,      // 小年: 腊月廿三
  NewYearsDay,        // 元旦: 1 January
  LabourDay,          // 劳动节: 1 May
  NationalDay,        // 国庆节: 1 October
  Qingming,           // 清明节: the day of the term 清明
};

// The festivals of a day, in the order above; empty for most days and outside
// FirstDay .. LastDay (除夕 of the lunar year that ends with 9999-12-31 is not
// known, the next year being outside the range).  A festival is named only in
// the years it was kept: the lunar festivals and 清明节 always, 元旦 from 1912
// (when China took up the Gregorian calendar), 劳动节 and 国庆节 from 1950
// (adopted in December 1949).
std::vector<Festival> FestivalsOf(std::chrono::sys_days day, Reckoning reckoning = Reckoning::Dynamical);

// The name of a festival as above, e.g. 春节 (春節 in traditional).
std::string_view FestivalName(Festival festival, Script script = Script::Simplified);

// ------------------------------------------------------------ one day

// Everything the calendar says about one day, decided here once so that every
// program shows the same facts.
struct DayInfo {
  std::chrono::sys_days date;
  LunarDate lunar;
  int monthLength = 29;  // days of the lunar month that holds the day, 29 or 30
  // On 初一: the new moon that begins the month, in China's civil time,
  // truncated to the millisecond; nullopt where it is not known (Historical,
  // to 1928).
  std::optional<std::chrono::local_time<std::chrono::milliseconds>> newMoon;
  // The solar term that falls on the day, with its instant.
  std::optional<SolarTerm> term;
  // Year, month and day pillars by the day rule (no hour).  The 纳音 shown
  // beside a day is that of this year pillar: Nayin(pillars.year).
  Pillars pillars;
  std::vector<Festival> festivals;  // in the order of Festival
  // Historical only: the lunar date the calendar's own rule (Dynamical) gives
  // the day, where it differs from the printed one.
  std::optional<LunarDate> computedLunar;
  // A day off or make-up working day by notice.
  std::optional<Holiday> holiday;
  Almanac almanac;  // as AlmanacOf gives it
};

// nullopt outside FirstDay .. LastDay.  The holidays are those of the
// notices given, the built-in ones unless given.
std::optional<DayInfo> Describe(std::chrono::sys_days day, Reckoning reckoning = Reckoning::Dynamical);
std::optional<DayInfo> Describe(std::chrono::sys_days day, const Holidays& holidays,
                                Reckoning reckoning = Reckoning::Dynamical);

// ------------------------------------------------------- lunar anniversaries

// Where a lunar date that a year lacks is kept: a 30th in a year whose month
// has 29 days falls on its 29th (LastDay) or on the day after, 初一 of the next
// month (NextDay).  A date in a leap month is kept in the leap month where the
// year has one, in the ordinary month of that number where it does not.
enum class ShortMonthRule { LastDay, NextDay };

// One anniversary: the lunar year, the day, and the lunar date it falls on.
struct Anniversary {
  int lunarYear = 0;
  std::chrono::sys_days date;
  LunarDate lunar;
  friend bool operator==(const Anniversary&, const Anniversary&) = default;
};

// The anniversaries of a lunar month and day in the lunar years from .. to
// (both included; years whose day lies outside FirstDay .. LastDay are left
// out).  Empty when month or day is out of range.  E.g. 三月初五 in 2025-2027:
// 2025-04-02, 2026-04-21, 2027-04-11.
std::vector<Anniversary> AnniversariesOf(LunarMonth month, int day, int fromYear, int toYear,
                                         ShortMonthRule rule = ShortMonthRule::LastDay,
                                         Reckoning reckoning = Reckoning::Dynamical);

}  // namespace wannianli
