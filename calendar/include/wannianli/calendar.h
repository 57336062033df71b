// wannianli: the Chinese lunisolar calendar of the Gregorian years 1600–9999,
// computed, not read from tables.
//
// The solar terms come from a solar ephemeris (a 50-term series for the Sun,
// IAU 1980 nutation, IAU 1976 precession, annual aberration), the new moons
// from a closed-form series.  A lunar month runs from the day of a new moon to
// the day before the next; the month holding the winter solstice is month 11;
// when two such months are thirteen months apart, the first month between them
// without a principal term is the leap month and repeats the number of the
// month before it.
//
// Days are civil days of China: local mean time of 116°25′ E (UTC+7:45:40)
// before 1928, UTC+8 from 1928 on.  Astronomical instants are computed in
// dynamical time; how they become civil time is the choice of TimeScale below.
//
// Every function is pure and safe to call from many threads at once; nothing
// needs to be prepared first.  A year is computed on first use (some tens of
// microseconds) and kept in a small internal cache.
//
// Texts are UTF-8, in simplified characters unless a function is asked for
// traditional ones (see Script).
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wannianli {

// ------------------------------------------------------------------ range

// The Gregorian years the calendar covers, both included.
inline constexpr std::chrono::year FirstYear{1600};
inline constexpr std::chrono::year LastYear{9999};

// 1600-01-01 and 9999-12-31: the first and the last day covered.
inline constexpr std::chrono::sys_days FirstDay{FirstYear / std::chrono::January / 1};
inline constexpr std::chrono::sys_days LastDay{LastYear / std::chrono::December / 31};

// True when day lies in FirstDay .. LastDay.
constexpr bool InRange(std::chrono::sys_days day) { return FirstDay <= day && day <= LastDay; }
constexpr bool InRange(std::chrono::year year) { return FirstYear <= year && year <= LastYear; }

// ------------------------------------------------------------ time scale

// How an astronomical instant becomes a civil time.
//   Dynamical: the instant in dynamical time (TT) is taken as universal time,
//              the calendar's own rule and the default.
//   Universal: the instant is first moved to universal time by ΔT = TT − UT
//              (the polynomial expressions of Espenak and Meeus, 2006), as
//              official tables do: ΔT is about 69 s in 2021, so a term or new
//              moon within a minute or so of midnight can fall on the other
//              day.  Beyond about 2100 ΔT is an extrapolation whose
//              uncertainty grows to hours by 9999, so the far future stays a
//              model either way.
// Every function below that computes takes the scale as its last argument.
enum class TimeScale { Dynamical, Universal };

// ---------------------------------------------------------------- script

// The characters names are written in: simplified (the default) or
// traditional, for readers in Hong Kong, Macau and Taiwan.  Stems, branches,
// the sixty pairs and the day names are written alike in both; animals (龍 馬
// 雞 豬), 閏, 臘月, the terms (驚蟄 穀雨 小滿 …), the 纳音 and the festivals
// differ.  Every function below that returns a name takes the script as its
// last argument.
enum class Script { Simplified, Traditional };

// ------------------------------------------------------------ lunar dates

// A lunar month: number 1 .. 12 (1 is 正月, 11 冬月, 12 腊月); leap is true
// for the leap month that follows month `number` and repeats its number.
struct LunarMonth {
  int number = 1;
  bool leap = false;
  friend constexpr bool operator==(const LunarMonth&, const LunarMonth&) = default;
};

// A lunar date.  year is the lunar year that begins (with its 正月初一) in
// the Gregorian year of that number: 2012-01-22 is {2011, {12, false}, 29},
// 2012-01-23 is {2012, {1, false}, 1}, 2034-01-05 is {2033, {11, true}, 15}.
// day is 1 .. 30.
struct LunarDate {
  int year = 0;
  LunarMonth month;
  int day = 1;
  friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The lunar date of a Gregorian day.  nullopt outside FirstDay .. LastDay.
std::optional<LunarDate> ToLunar(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);

// The Gregorian day of a lunar date.  nullopt when there is no such day: a
// month number outside 1 .. 12, a day outside 1 .. 30, a 30th of a 29-day
// month, a leap flag on a month that is not followed by a leap month that
// year, or a day outside FirstDay .. LastDay (the lunar year 1599 has its days
// from 1600-01-01 on; the lunar year 9999 up to 9999-12-31).  Where two days
// carry one lunar date, the earlier: this happens only in January 9993, where
// the winter solstice of 9992 falls outside the days searched for it and the
// months computed for 9992 and for 9993 do not join.
std::optional<std::chrono::sys_days> ToGregorian(const LunarDate& date, TimeScale scale = TimeScale::Dynamical);

// The lunar months of a lunar year in order, 正月 to 腊月 with the leap month
// in its place: the first day and the length (29 or 30 days) of each.  Months
// with days outside FirstDay .. LastDay are cut to the covered days; empty for
// a year with no covered day (before 1599 or after 9999).  A new entry begins
// with each 初一 and wherever the month's name changes (at 9993-01-01 only,
// see ToGregorian).
struct LunarMonthSpan {
  LunarMonth month;
  std::chrono::sys_days first;
  int length = 0;  // days of the month; fewer where the range ends inside it
  // The new moon that begins the month, in China's civil time (see the top of
  // this header), truncated to the millisecond.
  std::chrono::local_time<std::chrono::milliseconds> newMoon{};
};
std::vector<LunarMonthSpan> MonthsOf(int lunarYear, TimeScale scale = TimeScale::Dynamical);

// The lunar month a day belongs to, whole: its first day may lie before
// FirstDay and its last after LastDay.  nullopt for a day outside FirstDay ..
// LastDay.  Cheaper than MonthsOf: it needs only the day's Gregorian year.
std::optional<LunarMonthSpan> MonthOf(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);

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
  static constexpr int Wrap(int i) { return (i % 60 + 60) % 60; }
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
//   year:  changes on the day of 立春 (a day before it belongs to the year
//          before);
//   month: changes on the day of each sectional term (节: 立春 begins the 寅
//          month, 惊蛰 卯, … 大雪 子, 小寒 丑); its stem follows from the year's;
//   day:   changes at midnight;
//   hour:  the double-hour of the moment, its stem following from the day's;
//          nullopt for a day without a time.
// For a moment from 23:00 on, the day pillar is that of the next day (the 子
// hour that begins at 23:00 opens the next day), and the hour's stem follows
// from it; year and month stay those of the calendar day.
struct Pillars {
  Ganzhi year, month, day;
  std::optional<Ganzhi> hour;
  friend bool operator==(const Pillars&, const Pillars&) = default;
};

// nullopt outside FirstDay .. LastDay.
std::optional<Pillars> PillarsOf(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);
// A moment in China's civil time (see the top of this header).
std::optional<Pillars> PillarsOf(std::chrono::local_seconds moment, TimeScale scale = TimeScale::Dynamical);

// The days from `from` to `to` (both included, clipped to FirstDay ..
// LastDay) whose year, month and day pillars are the three given, in date
// order.  Empty when none is.
std::vector<std::chrono::sys_days> FindDays(Ganzhi year, Ganzhi month, Ganzhi day, std::chrono::sys_days from,
                                            std::chrono::sys_days to, TimeScale scale = TimeScale::Dynamical);

// ------------------------------------------------------------ solar terms

// A solar term of a Gregorian year.  index 0 .. 23 in the order of the year:
// 0 小寒, 1 大寒, 2 立春, … 22 大雪, 23 冬至; odd indices are the principal
// terms (中气).  instant is the moment the Sun's apparent longitude reaches
// 285° + 15° × index (mod 360), in China's civil time (see the top of this
// header), truncated to the millisecond; julianDay is the same moment as a
// Julian Day of that civil time, unrounded.
struct SolarTerm {
  int index = 0;
  std::chrono::local_time<std::chrono::milliseconds> instant;
  double julianDay = 0;
};

// The 24 terms of a year, 小寒 to 冬至.  Empty outside FirstYear .. LastYear.
std::vector<SolarTerm> SolarTermsOf(std::chrono::year year, TimeScale scale = TimeScale::Dynamical);

// The two characters of term 0 .. 23 (小寒 .. 冬至); empty outside 0 .. 23.
std::string_view SolarTermName(int index, Script script = Script::Simplified);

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
std::vector<CalendarDay> DaysOf(std::chrono::year year, TimeScale scale = TimeScale::Dynamical);

// One day; nullopt outside FirstDay .. LastDay.
std::optional<CalendarDay> DayOf(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);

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
// known, the next year being outside the range).
std::vector<Festival> FestivalsOf(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);

// The name of a festival as above, e.g. 春节 (春節 in traditional).
std::string_view FestivalName(Festival festival, Script script = Script::Simplified);

// --------------------------------------------------------------- names

// 正月 二月 … 十月 冬月 腊月, with 闰 before a leap month (闰四月, 闰正月).
// Empty for a number outside 1 .. 12.
std::string LunarMonthName(LunarMonth month, Script script = Script::Simplified);

// 初一 … 初十, 十一 … 十九, 二十, 廿一 … 廿九, 三十; empty outside 1 .. 30.
std::string_view LunarDayName(int day, Script script = Script::Simplified);

// The name of a lunar year: its pair and animal, e.g. 壬辰(龙) for 2012.
std::string LunarYearName(int year, Script script = Script::Simplified);

// A lunar date in words: year name, 年, month and day, e.g. 壬辰(龙)年闰四月初一.
// Empty when the month or day is out of range.
std::string LunarDateText(const LunarDate& date, Script script = Script::Simplified);

}  // namespace wannianli
