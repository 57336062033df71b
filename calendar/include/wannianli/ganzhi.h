// The sixty stem-branch pairs (干支), their names and 纳音, and the pillars of a
// day or a moment.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "wannianli/dates.h"
#include "wannianli/floor_mod.h"

namespace wannianli {

// --------------------------------------------------------------- 干支

// One of the sixty stem-branch pairs (干支) of the sexagenary cycle.
// Position 1 is 甲子, 2 乙丑, … 60 癸亥.  Stem 0 .. 9 is 甲 .. 癸, branch
// 0 .. 11 is 子 .. 亥.  Adding n moves n steps along the cycle.
class Ganzhi {
 public:
  // 甲子.
  constexpr Ganzhi() = default;

  // The pair at position ((position − 1) mod 60) + 1: any integer lands on
  // the cycle, so 0 is 癸亥 and 61 甲子.
  static constexpr Ganzhi AtPosition(int position) { return Ganzhi(Wrap(position - 1)); }

  // The pair of stem 0 .. 9 and branch 0 .. 11; nullopt when they are out of
  // range or of different parity (no pair 甲丑 exists).
  static constexpr std::optional<Ganzhi> Of(int stem, int branch) {
    if (stem < 0 || stem > 9 || branch < 0 || branch > 11 || stem % 2 != branch % 2) return std::nullopt;
    // The index i (0 .. 59) with i mod 10 = stem and i mod 12 = branch.
    for (int i = stem; i < 60; i += 10)
      if (i % 12 == branch) return Ganzhi(i);
    return std::nullopt;
  }

  constexpr int Stem() const { return index_ % 10; }
  constexpr int Branch() const { return index_ % 12; }
  constexpr int Position() const { return index_ + 1; }

  constexpr Ganzhi operator+(int n) const { return Ganzhi(Wrap(index_ + n % 60)); }
  constexpr Ganzhi operator-(int n) const { return Ganzhi(Wrap(index_ - n % 60)); }
  // Steps from b forward to a, 0 .. 59.
  friend constexpr int operator-(Ganzhi a, Ganzhi b) { return Wrap(a.index_ - b.index_); }
  friend constexpr bool operator==(Ganzhi, Ganzhi) = default;

 private:
  constexpr explicit Ganzhi(int index) : index_(index) {}
  static constexpr int Wrap(int i) { return FloorMod(i, 60); }
  int index_ = 0;  // 0 .. 59
};

// The two characters of a pair, e.g. 壬辰.
std::string_view Name(Ganzhi ganzhi, Script script = Script::Simplified);

// The 纳音 of a pair, three characters, e.g. 常流水 for 壬辰 and 癸巳.  The
// traditional names are the ones in common use there (長流水, 覆燈火, 城頭土,
// 白蠟金, 桑柘木 for the simplified 常流水, 佛灯火, 城墙土, 白腊金, 桑松木).
std::string_view Nayin(Ganzhi ganzhi, Script script = Script::Simplified);

// The pair written as its two characters (stem, then branch), nothing else;
// nullopt for any other text.
std::optional<Ganzhi> ParseGanzhi(std::string_view text);

// One character: stem 0 .. 9 (甲 .. 癸), branch 0 .. 11 (子 .. 亥), and the
// animal of branch 0 .. 11 (鼠 .. 猪).  Empty outside those ranges.
std::string_view StemName(int stem, Script script = Script::Simplified);
std::string_view BranchName(int branch, Script script = Script::Simplified);
std::string_view AnimalName(int branch, Script script = Script::Simplified);

// The pair of a year number: 1924 and 1984 are 甲子, 2012 壬辰.  For a lunar
// year it is the name the year carries from its 正月初一; the year pillar of a
// day instead changes at 立春 (see PillarsOf).
Ganzhi YearGanzhi(int year);

// The pair of a calendar day, changing at midnight: 1978-10-29 is 甲子.  Any
// day (not limited to the covered range).
Ganzhi DayGanzhi(std::chrono::sys_days day);

// The pair of the month with branch 0 .. 11 (寅, 2, begins the year's months)
// in a year whose pair is `year`: the 寅 month of a 甲 or 己 year is 丙寅, of an
// 乙 or 庚 year 戊寅, … of a 戊 or 癸 year 甲寅, and the months follow in order
// (a 甲 year's 子 and 丑 months are 丙子 and 丁丑).  Branches outside 0 .. 11
// are taken modulo 12.
Ganzhi MonthGanzhi(Ganzhi year, int branch);

// The double-hour (时辰) that a time of day falls in, as a branch 0 .. 11:
// 子 (0) from 23:00 to 01:00, 丑 (1) from 01:00, … 亥 (11) from 21:00.
// timeOfDay is taken modulo one day.
int DoubleHourOf(std::chrono::seconds timeOfDay);

// The pair of the double-hour with branch 0 .. 11 of a day whose pair is
// `day` (the 子 hour of a 甲 or 己 day is 甲子).  Branches outside 0 .. 11 are
// taken modulo 12.
Ganzhi HourGanzhi(Ganzhi day, int branch);

// The twelve double-hours of a day, 子 to 亥.
std::array<Ganzhi, 12> DoubleHoursOf(Ganzhi day);

// The four pillars (四柱) of a day or of a moment.
//   year:  begins at 立春;
//   month: begins at each sectional term (节: 立春 begins the 寅 month, 惊蛰
//          卯, … 大雪 子, 小寒 丑); its stem follows from the year's;
//   day:   changes at midnight;
//   hour:  the double-hour of the moment, its stem following from the day's;
//          nullopt for a day without a time.
// Two rules say when year and month begin:
//   PillarRule::Day:     on the whole day of the term, from its midnight, as a
//                        calendar page names a day (the rule of PillarsOf(day));
//   PillarRule::Instant: at the instant of the term, as every 八字 reckoning does:
//                        2024-02-04 10:00 is 癸卯年 乙丑月, 17:00 甲辰年 丙寅月 (立春
//                        at 16:27).  The default for a moment.  Where the
//                        term's time is not known (Historical, to 1928), the
//                        day rule.
// For a moment from 23:00 on, the day pillar is that of the next day (the 子
// hour that begins at 23:00 opens the next day), and the hour's stem follows
// from it; year and month are those of the moment by the rule chosen.
struct Pillars {
  Ganzhi year, month, day;
  std::optional<Ganzhi> hour;
  friend bool operator==(const Pillars&, const Pillars&) = default;
};
enum class PillarRule { Instant, Day };

// The pillars of a day by the day rule; nullopt outside FirstDay .. LastDay.
std::optional<Pillars> PillarsOf(std::chrono::sys_days day, Reckoning reckoning = Reckoning::Dynamical);
// The pillars of a moment in China's civil time (see wannianli/dates.h),
// by the instant rule.
std::optional<Pillars> PillarsOf(std::chrono::local_seconds moment, Reckoning reckoning = Reckoning::Dynamical);
std::optional<Pillars> PillarsOf(std::chrono::local_seconds moment, PillarRule rule,
                                 Reckoning reckoning = Reckoning::Dynamical);

// The year, month and day pillars a search asks for, named so that they
// cannot be given in the wrong order.
struct DayPillars {
  Ganzhi year, month, day;
  friend bool operator==(const DayPillars&, const DayPillars&) = default;
};

// The days from `from` to `to` (both included, clipped to FirstDay ..
// LastDay) whose year, month and day pillars (day rule) are the ones wanted,
// in date order.  Empty when none is.
std::vector<std::chrono::sys_days> FindDays(const DayPillars& wanted, std::chrono::sys_days from,
                                            std::chrono::sys_days to, Reckoning reckoning = Reckoning::Dynamical);

}  // namespace wannianli
