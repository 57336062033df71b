// Lunar months and dates, and the conversions between Gregorian days and
// lunar dates.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "wannianli/dates.h"

namespace wannianli {

// ------------------------------------------------------------ lunar dates

// A lunar month: number 1 .. 12 (1 is 正月, 11 冬月, 12 腊月); leap is true
// for the leap month that follows month `number` and repeats its number.
// Months order by number, a leap month right after the ordinary month of its
// number.  ok() checks the number only; whether a lunar year has the month is
// LengthOf's answer.
struct LunarMonth {
  int number = 1;
  bool leap = false;
  constexpr bool ok() const { return 1 <= number && number <= 12; }
  friend constexpr bool operator==(const LunarMonth&, const LunarMonth&) = default;
  friend constexpr auto operator<=>(const LunarMonth&, const LunarMonth&) = default;
};

// A lunar date.  year is the lunar year that begins (with its 正月初一) in
// the Gregorian year of that number: 2012-01-22 is {2011, {12, false}, 29},
// 2012-01-23 is {2012, {1, false}, 1}, 2034-01-05 is {2033, {11, true}, 15}.
// day is 1 .. 30.  Dates order by year, month (see LunarMonth) and day.  ok()
// checks the ranges: a lunar year from FirstYear − 1 (whose last days lie in
// 1600) to LastYear, a month that is ok(), a day 1 .. 30; whether the date has
// a day is GregorianDayOf's answer.  The default is 2000-正月初一.
struct LunarDate {
  int year = 2000;
  LunarMonth month;
  int day = 1;
  constexpr bool ok() const {
    return static_cast<int>(FirstYear) - 1 <= year && year <= static_cast<int>(LastYear) && month.ok() && 1 <= day &&
           day <= 30;
  }
  friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
  friend constexpr auto operator<=>(const LunarDate&, const LunarDate&) = default;
};

// The lunar date of a Gregorian day.  nullopt outside FirstDay .. LastDay.
std::optional<LunarDate> ToLunar(std::chrono::sys_days day, Reckoning reckoning = Reckoning::Dynamical);

// Why a lunar date has no Gregorian day.
enum class NoDay {
  OutOfRange,      // not ok(): a year, month number or day outside its range
  NoSuchMonth,     // the year has no leap month of that number
  ShortMonth,      // the 30th of a month of 29 days
  BeforeFirstDay,  // the day lies before FirstDay (in the lunar year 1599)
  AfterLastDay,    // the day lies after LastDay (in the lunar year 9999)
};

// The answer of GregorianDayOf: the Gregorian day of a lunar date, or the
// reason it has none; always exactly one of the two.  It is shaped like
// C++23's std::expected<std::chrono::sys_days, NoDay> (which g++ 12 does not
// have): test it as a bool, then read the day with * or the reason with
// error(); day() and reason() give the one that is there as an optional.
//   GregorianDayOf({2012, {4, true}, 1})   2012-05-21  (闰四月初一)
//   GregorianDayOf({2024, {1, false}, 30}) NoDay::ShortMonth  (正月 has 29 days)
//   GregorianDayOf({2024, {3, true}, 1})   NoDay::NoSuchMonth (2024 has no 闰三月)
//   GregorianDayOf({2024, {13, false}, 1}) NoDay::OutOfRange
//   GregorianDayOf({1599, {11, false}, 1}) NoDay::BeforeFirstDay (1600-01-01 is 冬月十六)
class DayOrNoDay {
 public:
  constexpr DayOrNoDay(std::chrono::sys_days day) : day_(day) {}
  constexpr DayOrNoDay(NoDay reason) : reason_(reason) {}

  constexpr bool has_value() const { return !reason_; }
  constexpr explicit operator bool() const { return has_value(); }
  // The day; read it only when there is one.
  constexpr std::chrono::sys_days operator*() const { return day_; }
  // The reason; read it only when there is no day.
  constexpr NoDay error() const { return reason_.value_or(NoDay::OutOfRange); }

  constexpr std::optional<std::chrono::sys_days> day() const {
    return reason_ ? std::nullopt : std::optional<std::chrono::sys_days>(day_);
  }
  constexpr std::optional<NoDay> reason() const { return reason_; }

  friend constexpr bool operator==(const DayOrNoDay&, const DayOrNoDay&) = default;

 private:
  std::chrono::sys_days day_{};  // the day when reason_ is empty, else the epoch
  std::optional<NoDay> reason_;
};

// The Gregorian day of a lunar date, or why it has none (see DayOrNoDay): a
// date that is not ok(), a 30th of a 29-day month, a leap month the year does
// not have, or a day outside FirstDay .. LastDay (the lunar year 1599 has its
// days from 1600-01-01 on; the lunar year 9999 up to 9999-12-31).  One lookup
// gives both answers.
DayOrNoDay GregorianDayOf(const LunarDate& date, Reckoning reckoning = Reckoning::Dynamical);

// The day alone: GregorianDayOf(date).day(), nullopt when there is no such
// day.
std::optional<std::chrono::sys_days> ToGregorian(const LunarDate& date, Reckoning reckoning = Reckoning::Dynamical);

// The reason alone: GregorianDayOf(date).reason(), nullopt when the date has
// a day.
std::optional<NoDay> WhyNoDay(const LunarDate& date, Reckoning reckoning = Reckoning::Dynamical);

// The reason in words, in the style of 甲辰年没有闰三月 and 甲辰年正月只有二十九天:
//   NoSuchMonth     甲辰年没有闰三月
//   ShortMonth      甲辰年正月只有二十九天
//   BeforeFirstDay  己亥年冬月初一在1600-01-01之前
//   AfterLastDay    己亥年腊月初一在9999-12-31之后 (之後 in traditional)
//   OutOfRange      the part out of range: 10000年不在农历1599至9999年之内,
//                   农历的月份只有正月至腊月, 农历的日子只有初一至三十
// Empty only when the reason does not fit the date (ShortMonth for a month
// the year does not have).
std::string NoDayText(const LunarDate& date, NoDay reason, Reckoning reckoning = Reckoning::Dynamical,
                      Script script = Script::Simplified);

// The leap month of a lunar year (the one from its 正月初一 to the day before
// the next), nullopt when it has none or is not covered.  2012: 闰四月; 2033:
// 闰冬月, which begins 2033-12-22.
std::optional<LunarMonth> LeapMonthOf(int lunarYear, Reckoning reckoning = Reckoning::Dynamical);

// The days of a month of a lunar year, 29 or 30; nullopt when the year has no
// such month.  The whole month, also where it reaches outside FirstDay ..
// LastDay.
std::optional<int> LengthOf(int lunarYear, LunarMonth month, Reckoning reckoning = Reckoning::Dynamical);

// The lunar months of a lunar year in order, 正月 to 腊月 with the leap month
// in its place: the first day and the length (29 or 30 days) of each.  Months
// with days outside FirstDay .. LastDay are cut to the covered days; empty for
// a year with no covered day (before 1599 or after 9999).  A new entry begins
// with each 初一.
struct LunarMonthSpan {
  LunarMonth month;
  std::chrono::sys_days first;
  int length = 0;  // days of the month; fewer where the range ends inside it
  // The new moon that begins the month, in China's civil time (CivilTimeOf
  // its instant, counted in the reckoning's scale; the 朔 of
  // MoonPhasesBetween), truncated to the millisecond.  Where it is not known
  // (Historical, to 1928), the start of the month's first day and
  // newMoonKnown is false.
  std::chrono::local_time<std::chrono::milliseconds> newMoon{};
  bool newMoonKnown = true;
};
std::vector<LunarMonthSpan> MonthsOf(int lunarYear, Reckoning reckoning = Reckoning::Dynamical);

// The lunar month a day belongs to, whole: its first day may lie before
// FirstDay and its last after LastDay.  nullopt for a day outside FirstDay ..
// LastDay.  Cheaper than MonthsOf: it needs only the day's Gregorian year.
std::optional<LunarMonthSpan> MonthOf(std::chrono::sys_days day, Reckoning reckoning = Reckoning::Dynamical);

}  // namespace wannianli
