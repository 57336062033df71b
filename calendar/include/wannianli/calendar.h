// wannianli: the Chinese lunisolar calendar of the Gregorian years 1600–9999,
// computed by default, or as it was printed and used (see Reckoning).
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
// dynamical time; how they become civil time, or whether the printed
// calendars decide, is the choice of Reckoning below.
//
// Every function is pure and safe to call from many threads at once; nothing
// needs to be prepared first.  A year is computed on first use (some tens of
// microseconds) and kept in a small internal cache.  The only functions that
// read anything outside the program are Holidays::AddFile and LoadHolidays
// (notice files of public holidays); the library reads no clock.
//
// Texts are UTF-8, in simplified characters unless a function is asked for
// traditional ones (see Script).
#pragma once

#include <array>
#include <chrono>
#include <functional>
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

// ------------------------------------------------------------- reckoning

// How the calendar is reckoned: which lunar months and term days it has.
//   Dynamical:  computed; each astronomical instant in dynamical time (TT) is
//               taken as universal time: the calendar's own rule and the
//               default.
//   Universal:  computed; each instant is first moved to universal time by
//               ΔT = TT − UT (the polynomial expressions of Espenak and
//               Meeus, 2006), as official tables do: ΔT is about 69 s in
//               2021, so a term or new moon within a minute or so of midnight
//               can fall on the other day.  Beyond about 2100 ΔT is an
//               extrapolation whose uncertainty grows to hours by 9999, so the
//               far future stays a model either way.
//   Historical: the calendar as it was printed and used: to the end of the
//               lunar year 1928 (1929-02-09) the lunar months and the days of
//               the solar terms of the almanacs (the Ming 大统历 to 1644, the
//               Qing 时宪历 from 1645, the Republic's calendars from 1912;
//               e.g. 闰六月 from 1645-07-23, 正月初一 on 1662-02-18), whose
//               times of day are not known; from 1929 on computed as
//               Universal, as the official tables are.
// Every function below that computes takes the reckoning as its last
// argument.  TimeScale is its earlier name.
enum class Reckoning { Dynamical, Universal, Historical };
using TimeScale = Reckoning;

// The last Gregorian year whose term days, and the last lunar year whose
// months, Historical takes from the printed calendars.
inline constexpr int LastPrintedYear = 1928;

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
// a day is ToGregorian's and WhyNoDay's answer.  The default is 2000-正月初一.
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
std::optional<LunarDate> ToLunar(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);

// The Gregorian day of a lunar date.  nullopt when there is no such day (see
// WhyNoDay for the reason): a date that is not ok(), a 30th of a 29-day month,
// a leap month the year does not have, or a day outside FirstDay .. LastDay
// (the lunar year 1599 has its days from 1600-01-01 on; the lunar year 9999
// up to 9999-12-31).
std::optional<std::chrono::sys_days> ToGregorian(const LunarDate& date, TimeScale scale = TimeScale::Dynamical);

// Why a lunar date has no Gregorian day; nullopt when it has one.
enum class NoDay {
  OutOfRange,      // not ok(): a year, month number or day outside its range
  NoSuchMonth,     // the year has no leap month of that number
  ShortMonth,      // the 30th of a month of 29 days
  BeforeFirstDay,  // the day lies before FirstDay (in the lunar year 1599)
  AfterLastDay,    // the day lies after LastDay (in the lunar year 9999)
};
std::optional<NoDay> WhyNoDay(const LunarDate& date, TimeScale scale = TimeScale::Dynamical);

// The reason in words, for NoSuchMonth and ShortMonth: 甲辰年没有闰三月,
// 甲辰年正月只有二十九天.  Empty for the other reasons, which a program words in
// terms of its own range.
std::string NoDayText(const LunarDate& date, NoDay reason, TimeScale scale = TimeScale::Dynamical,
                      Script script = Script::Simplified);

// The leap month of a lunar year (the one from its 正月初一 to the day before
// the next), nullopt when it has none or is not covered.  2012: 闰四月; 2033:
// 闰冬月, which begins 2033-12-22.
std::optional<LunarMonth> LeapMonthOf(int lunarYear, TimeScale scale = TimeScale::Dynamical);

// The days of a month of a lunar year, 29 or 30; nullopt when the year has no
// such month.  The whole month, also where it reaches outside FirstDay ..
// LastDay.
std::optional<int> LengthOf(int lunarYear, LunarMonth month, TimeScale scale = TimeScale::Dynamical);

// The lunar months of a lunar year in order, 正月 to 腊月 with the leap month
// in its place: the first day and the length (29 or 30 days) of each.  Months
// with days outside FirstDay .. LastDay are cut to the covered days; empty for
// a year with no covered day (before 1599 or after 9999).  A new entry begins
// with each 初一.
struct LunarMonthSpan {
  LunarMonth month;
  std::chrono::sys_days first;
  int length = 0;  // days of the month; fewer where the range ends inside it
  // The new moon that begins the month, in China's civil time (see the top of
  // this header), truncated to the millisecond.  Where it is not known
  // (Historical, to 1928), the start of the month's first day and
  // newMoonKnown is false.
  std::chrono::local_time<std::chrono::milliseconds> newMoon{};
  bool newMoonKnown = true;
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
std::optional<Pillars> PillarsOf(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);
// The pillars of a moment in China's civil time (see the top of this header),
// by the instant rule.
std::optional<Pillars> PillarsOf(std::chrono::local_seconds moment, TimeScale scale = TimeScale::Dynamical);
std::optional<Pillars> PillarsOf(std::chrono::local_seconds moment, PillarRule rule,
                                 TimeScale scale = TimeScale::Dynamical);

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
  // False where only the term's day is known (Historical, to 1928): instant
  // and julianDay are then the start of that day, and no program shows them
  // as a time.
  bool timeKnown = true;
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
// known, the next year being outside the range).  A festival is named only in
// the years it was kept: the lunar festivals and 清明节 always, 元旦 from 1912
// (when China took up the Gregorian calendar), 劳动节 and 国庆节 from 1950
// (adopted in December 1949).
std::vector<Festival> FestivalsOf(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);

// The name of a festival as above, e.g. 春节 (春節 in traditional).
std::string_view FestivalName(Festival festival, Script script = Script::Simplified);

// -------------------------------------------------------- public holidays

// A day the State Council's notice makes a day off (休) or a make-up working
// day (班), and for which holiday, e.g. {"国庆节", true}; the name as the notice
// gives it (国庆节, 春节, 国庆节、中秋节, “五一”, …).
struct Holiday {
  std::string name;
  bool offDay = true;  // false: a working day in exchange for a day off
  friend bool operator==(const Holiday&, const Holiday&) = default;
};

// The days off and working days of the mainland's notices, one notice a year.
// A default Holidays knows the notices of 2007-2026 built into the library;
// files in the published format (one JSON object: "year", "papers", "days"
// of {"name", "date", "isOffDay"}; a year's notice may name days of the
// December before) add later years or replace a year.  Days of years without
// a notice have no holiday: nothing pretends to know them.
class Holidays {
 public:
  Holidays();

  // The day's holiday, if a notice names it.
  std::optional<Holiday> Of(std::chrono::sys_days day) const;
  // True when a notice for the year is known.
  bool Knows(int year) const;
  // The days named by the notice for the year, in date order; empty without
  // one.
  std::vector<std::pair<std::chrono::sys_days, Holiday>> DaysOf(int year) const;

  // What is wrong with a file: its path, the line (from 1; 0 when the file
  // cannot be read) and the reason.
  struct Problem {
    std::string path;
    int line = 0;
    std::string reason;
  };
  // Reads a notice from a file, or from its text, and makes it the notice of
  // the year it names (in place of the built-in one).  A file with a problem
  // changes nothing.
  std::optional<Problem> AddFile(const std::string& path);
  std::optional<Problem> AddText(std::string_view text, const std::string& path);

 private:
  struct Entry {
    int day;  // days since 1970-01-01
    std::string name;
    bool offDay;
  };
  std::vector<std::pair<int, std::vector<Entry>>> notices_;  // by year, ascending
};

// A notice's name of a holiday in the script: the notices are written in
// simplified characters (国庆节 becomes 國慶節, “五一”国际劳动节 “五一”國際勞動節).
std::string HolidayName(std::string_view name, Script script = Script::Simplified);

// How a day by notice is written: the holiday's name and 休 for a day off
// (国庆节 休), the name, 调休 and 班 for a make-up working day (国庆节调休 班).
std::string HolidayText(const Holiday& holiday, Script script = Script::Simplified);

// The built-in notices and the files of the data directories: every *.json
// in wannianli/holidays/ under $XDG_DATA_HOME (default ~/.local/share) and
// under each folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
// A year's file in an earlier folder wins over a later one; any file wins
// over the built-in notice of its year.  Each file with a problem is handed
// to `report` and ignored.
Holidays LoadHolidays(const std::function<void(const Holidays::Problem&)>& report);

// ------------------------------------------------------------- almanac

// The Moon's four principal phases: 朔 (new moon), 上弦 (first quarter), 望
// (full moon) and 下弦 (last quarter), the instants at which the Moon's
// apparent longitude exceeds the Sun's by 0°, 90°, 180° and 270°.
enum class MoonPhase { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// One phase and its instant in China's civil time (see the top of this
// header), truncated to the millisecond.
struct MoonPhaseEvent {
  MoonPhase phase = MoonPhase::NewMoon;
  std::chrono::local_time<std::chrono::milliseconds> instant{};
  friend bool operator==(const MoonPhaseEvent&, const MoonPhaseEvent&) = default;
};

// The phases whose instants fall on the days from `from` to `to` (both
// included, clipped to FirstDay .. LastDay), in order of time.  They come from
// the closed-form series of the new moons, with the corrections of the same
// series for the full moon and the quarters; over 1900-2100 they agree with
// published full moons to within half a minute and with a truncated lunar
// theory to within a minute.  Each instant is computed in dynamical
// time, then taken as universal time (Dynamical) or moved to universal time by
// ΔT (Universal), as the calendar's new moons are, so that a 朔 here is the
// new moon that begins a month in DayInfo (the months of 1928 excepted,
// whose new moons the calendar reckons in local mean time).  The phases are
// astronomy, not part of the printed calendar: Historical computes them as
// Universal throughout, before 1929 too, where the printed calendars give no
// times and their months need not begin on the day of a 朔 here.  Local mean
// time of 116°25′ E applies to instants before 1928-01-01, UTC+8 from then on.
std::vector<MoonPhaseEvent> MoonPhasesBetween(std::chrono::sys_days from, std::chrono::sys_days to,
                                              Reckoning reckoning = Reckoning::Dynamical);

// 朔 上弦 望 下弦, alike in both scripts.
std::string_view MoonPhaseName(MoonPhase phase, Script script = Script::Simplified);

// The Moon's phase on a day, by the principal phases alone: the day of a
// phase has its name (新月 on the day of 朔, 上弦月, 满月, 下弦月), the days
// between two phases the name of the stretch after the earlier one (蛾眉月
// after 朔, 盈凸月 after 上弦, 亏凸月 after 望, 残月 after 下弦).
enum class MoonShape {
  New,             // 新月
  WaxingCrescent,  // 蛾眉月
  FirstQuarter,    // 上弦月
  WaxingGibbous,   // 盈凸月
  Full,            // 满月 (滿月)
  WaningGibbous,   // 亏凸月 (虧凸月)
  LastQuarter,     // 下弦月
  WaningCrescent,  // 残月 (殘月)
};
std::string_view MoonShapeName(MoonShape shape, Script script = Script::Simplified);

// The four directions, for the 煞 of a day.
enum class Direction { East, South, West, North };
// 东 南 西 北 (東 in traditional).
std::string_view DirectionName(Direction direction, Script script = Script::Simplified);

// A period counted in days, and the day within it (from 1): for 数九 the
// number 1 .. 9 of 一九 .. 九九, for 三伏 1 初伏, 2 中伏, 3 末伏.
struct AlmanacPeriod {
  int number = 1;
  int day = 1;
  friend bool operator==(const AlmanacPeriod&, const AlmanacPeriod&) = default;
};

// The almanac (黄历) of a day by the classical rules, from the day's pillars
// and the solar terms of the reckoning (the printed term days in Historical
// to 1928).  The month of 建除 and 值神 is the month of the pillars, which
// begins on the day of each sectional term (节).  The lists of activities
// suitable and unsuitable for a day (宜忌), whose tables differ from almanac
// to almanac, are not given.
struct Almanac {
  // 建除十二值星 0 .. 11 (建 除 满 平 定 执 破 危 成 收 开 闭): 建 on the day whose
  // branch is the month's, the twelve following day by day; on the day of a
  // sectional term the duty of the day before repeats.
  int duty = 0;
  // 黄道黑道十二值神 0 .. 11 (青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武
  // 司命 勾陈): 青龙 on the 子 day in 寅 and 申 months, 寅 in 卯 and 酉, 辰 in
  // 辰 and 戌, 午 in 巳 and 亥, 申 in 子 and 午, 戌 in 丑 and 未, the twelve
  // following by the day's branch.  yellowPath: a 黄道 day (青龙 明堂 金匮 天德
  // 玉堂 司命), else 黑道.
  int spirit = 0;
  bool yellowPath = false;
  // 冲: the pair the day clashes with, its stem the day's + 4 and its branch
  // opposite the day's (壬戌日 冲 丙辰); its animal is AnimalName(clash.Branch()).
  Ganzhi clash;
  // 煞: 申子辰日 煞南, 寅午戌日 煞北, 亥卯未日 煞西, 巳酉丑日 煞东.
  Direction sha = Direction::South;
  // 二十八宿 0 .. 27 (角 亢 氐 房 … 轸), one a day in a cycle of four weeks:
  // 房 虚 昴 星 on Sundays.
  int mansion = 0;
  // Whether the mansion is auspicious (吉) as the almanacs have it; see
  // MansionIsAuspicious.
  bool mansionAuspicious = false;
  // 七十二候 0 .. 71: three for each term, in the order of the terms of
  // SolarTermsOf (0 .. 2 those of 小寒, … 69 .. 71 those of 冬至).  The first
  // from the day of the term, the second from its 6th day, the third from its
  // 11th day to the day before the next term.
  int pentad = 0;
  // 数九: nine periods of nine days from the day of 冬至 (一九 day 1);
  // nullopt on the other days of the year.
  std::optional<AlmanacPeriod> nine;
  // 三伏: 初伏 from the third 庚 day counted from the day of 夏至 (that day
  // counted when it is a 庚 day), for 10 days; 中伏 to the day before 末伏, 10
  // or 20 days; 末伏 from the first 庚 day counted from the day of 立秋, for
  // 10 days.  nullopt on the other days.
  std::optional<AlmanacPeriod> dogDays;
  // The Moon's phase on the day (see MoonShape) and the phases that fall on
  // it (none or one), as MoonPhasesBetween gives them.
  MoonShape moon = MoonShape::New;
  std::vector<MoonPhaseEvent> moonEvents;
  friend bool operator==(const Almanac&, const Almanac&) = default;
};

// The almanac of a day; nullopt outside FirstDay .. LastDay.
std::optional<Almanac> AlmanacOf(std::chrono::sys_days day, Reckoning reckoning = Reckoning::Dynamical);

// One table per vocabulary; each name is empty outside its range.
// 建 除 满 平 定 执 破 危 成 收 开 闭 (滿 執 開 閉 in traditional).
std::string_view DutyName(int duty, Script script = Script::Simplified);
// 青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈 (青龍 金匱 勾陳).
std::string_view SpiritName(int spirit, Script script = Script::Simplified);
// The mansion in one character (角 … 轸) and in full, with its luminary and
// animal (角木蛟 … 轸水蚓; 虛 婁 畢 參 張 軫, 龍 豬 雞 烏 馬 in traditional).
// 壁水貐 keeps 貐 in both scripts, as almanacs print it.
std::string_view MansionName(int mansion, Script script = Script::Simplified);
std::string_view MansionFullName(int mansion, Script script = Script::Simplified);
// 吉 or 凶 as the mansions' verses of the almanacs (通书, 农民历) judge them:
// 角 房 尾 箕 斗 室 壁 娄 胃 毕 参 井 张 轸 auspicious, the other fourteen not.
// Almanacs differ on a few (奎 娄 觜 参 among them); this is one common table.
bool MansionIsAuspicious(int mansion);
// 彭祖百忌: the saying of the day's stem, then that of its branch (甲不开仓财物耗散,
// 子不问卜自惹祸殃).
std::array<std::string_view, 2> PengzuSayings(Ganzhi day, Script script = Script::Simplified);
// The name of pentad 0 .. 71 (雁北乡 … 水泉动), as Almanac counts them.
std::string_view PentadName(int pentad, Script script = Script::Simplified);
// 一九 … 九九 for 1 .. 9; 初伏 中伏 末伏 for 1 .. 3.  Alike in both scripts.
std::string_view NineName(int number, Script script = Script::Simplified);
std::string_view DogDaysName(int number, Script script = Script::Simplified);
// 黄道 (黃道 in traditional) for a day of the yellow path, else 黑道.
std::string_view PathName(bool yellowPath, Script script = Script::Simplified);
// 吉 for an auspicious mansion, else 凶; alike in both scripts.
std::string_view OmenName(bool auspicious, Script script = Script::Simplified);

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
std::optional<DayInfo> Describe(std::chrono::sys_days day, TimeScale scale = TimeScale::Dynamical);
std::optional<DayInfo> Describe(std::chrono::sys_days day, const Holidays& holidays,
                                TimeScale scale = TimeScale::Dynamical);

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
                                         TimeScale scale = TimeScale::Dynamical);

// --------------------------------------------------------------- names

// How the eleventh and twelfth months are written: 冬月 and 腊月 (Named, the
// default) or 十一月 and 十二月 (Numbered).
enum class MonthStyle { Named, Numbered };

// 正月 二月 … 十月 冬月 腊月, with 闰 before a leap month (闰四月, 闰正月);
// 十一月 and 十二月 in the Numbered style.  Empty for a number outside 1 .. 12.
std::string LunarMonthName(LunarMonth month, Script script = Script::Simplified);
std::string LunarMonthName(LunarMonth month, MonthStyle style, Script script = Script::Simplified);

// 初一 … 初十, 十一 … 十九, 二十, 廿一 … 廿九, 三十; empty outside 1 .. 30.
std::string_view LunarDayName(int day, Script script = Script::Simplified);

// The name of a lunar year: its pair and animal, e.g. 壬辰(龙) for 2012.
std::string LunarYearName(int year, Script script = Script::Simplified);

// A lunar date in words: year name, 年, month and day, e.g. 壬辰(龙)年闰四月初一.
// Empty when the month or day is out of range.
std::string LunarDateText(const LunarDate& date, Script script = Script::Simplified);
std::string LunarDateText(const LunarDate& date, MonthStyle style, Script script = Script::Simplified);

// The day of the week as one character: 日 (Sunday) 一 二 三 四 五 六; 星期 or
// 周 before it make the full name.  Alike in both scripts.
std::string_view WeekdayName(std::chrono::weekday weekday, Script script = Script::Simplified);

// What a calendar's day cell shows under the day's number: the solar term when
// one falls on the day; else on 初一 the month's name, 春节 for 正月初一 (not
// for a leap 闰正月); else, with `festivals`, the day's first festival (in
// the order of Festival); else the lunar day's name.  marked: a term, 春节 or
// a festival shown, the cells a calendar prints in red.
struct CellText {
  std::string text;
  bool marked = false;
};
CellText CellTextOf(const DayInfo& day, MonthStyle style, Script script = Script::Simplified, bool festivals = false);

// The line that names the lunar months beginning in a Gregorian month, e.g.
// 农历:壬辰(龙)年闰四月小21日始: for each (two at most), the lunar year (in
// January the year before for a month that is not 正月), the month's name
// (冬月, 腊月; 闰一月 for a leap first month), 大 for 30 days or 小 for 29, and
// the day of the Gregorian month it begins on.  In a month where no lunar
// month begins, the month in progress without its start (e.g. 正月小).  Empty
// outside FirstYear .. LastYear.
std::string LunarMonthsLine(std::chrono::year_month month, TimeScale scale = TimeScale::Dynamical,
                            Script script = Script::Simplified);

// ------------------------------------------------------------ small tools

// The Julian Day Number of a day (the Julian Day of its noon): 2440588 for
// 1970-01-01.  QDate::toJulianDay and fromJulianDay count the same way.
constexpr long long JulianDayNumber(std::chrono::sys_days day) { return day.time_since_epoch().count() + 2440588LL; }
constexpr std::chrono::sys_days DayOfJulianDayNumber(long long number) {
  return std::chrono::sys_days{std::chrono::days{number - 2440588LL}};
}

// Text as a Chinese input method types it, in the ASCII forms the readers
// below take: the full-width forms of ASCII (U+FF01 .. U+FF5E: ０ .. ９,
// Ａ .. Ｚ, ａ .. ｚ, －／．：， and the others) become those characters, the
// ideographic space U+3000 a blank, the ideographic comma 、 a comma and the
// ideographic full stop 。 a full stop.  Everything else is kept as it is,
// bytes that are no UTF-8 too: ２０１２－４－１ gives 2012-4-1 and
// 壬辰年　壬子月，丙辰日 gives 壬辰年 壬子月,丙辰日.  Every reader below reads
// its text through it.
std::string FoldFullWidth(std::string_view text);

// A date typed by a person: 2012-4-1, 2012-04-01, 2012/4/1, 2012.4.1 or
// 2012年4月1日, with a four-digit year, in full-width characters too
// (２０１２／４／１), white space (the ideographic blank too) around it
// ignored; nullopt for any other text and for a date that does not exist.
// Not limited to FirstDay .. LastDay: check InRange.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text);

// The numbers of a date typed in one of ParseDate's forms, unchecked, so
// that a program can say what is wrong with it: 2023-2-29 gives 2023-02-29,
// which is not ok(); 10000-1-1 the year 10000.  A year of four or five digits
// (up to 32767), month and day of one or two; nullopt for any other text.
std::optional<std::chrono::year_month_day> ParseDateNumbers(std::string_view text);

// A month typed alone, in ParseDate's forms without the day: 2026-12,
// 2026/12, 2026.12 or 2026年12月; the year as ParseDateNumbers reads it;
// nullopt for any other text and for a month number outside 1 .. 12.  Not
// limited to FirstYear .. LastYear: check InRange.
std::optional<std::chrono::year_month> ParseMonth(std::string_view text);

// A lunar date typed by a person, 农历 (農曆) before it or not: as numbers
// of lunar year, month and day in ParseDate's forms (2012-4-1, 2012年4月1日:
// the first day of the fourth month of the lunar year that begins in 2012),
// or with the month and day in words as the calendar writes them and a
// four-digit year (2026年正月十五, 2033年闰冬月初一, 2033年闰十一月初一; 冬月
// or 十一月, 腊月 or 十二月, in either script, 日 after the day allowed).  The
// leap month when the words say 闰 (閏) or `leap` is true; nullopt for any
// other text and for a date that is not ok().  Whether the date has a day is
// ToGregorian's and WhyNoDay's answer.
std::optional<LunarDate> ParseLunarDate(std::string_view text, bool leap = false);

// A lunar month and day typed without a year, 农历 (農曆) before it or not:
// as numbers, month and day (3-5, 3/5, 3.5, 3月5日), or in words as the
// calendar writes them (三月初五, 闰二月初五, 冬月初一 or 十一月初一, 腊月廿三,
// 八月三十, in either script, 日 after the day allowed).  The leap month when
// the words say 闰 (閏) or `leap` is true; nullopt for any other text, a
// month outside 1 .. 12 or a day outside 1 .. 30.
struct LunarMonthDay {
  LunarMonth month;
  int day = 1;
  friend constexpr bool operator==(const LunarMonthDay&, const LunarMonthDay&) = default;
};
std::optional<LunarMonthDay> ParseLunarMonthDay(std::string_view text, bool leap = false);

// The script a locale name asks for: traditional for Chinese as written in
// Taiwan, Hong Kong and Macau (zh_TW, zh_HK, zh_MO, with or without an
// encoding or modifier: zh_TW.UTF-8, zh_HK.Big5-HKSCS) and for the
// traditional script named outright (zh_Hant, zh-Hant-TW); simplified for
// everything else, zh_Hans_… included.
Script ScriptOfLocale(std::string_view locale);

// How far China's civil time (see the top of this header) runs ahead of
// universal time in the computed instants of a Gregorian year: 7 h 45 min
// 40 s, the local mean time of 116°25′ E, before 1928; 8 h from 1928 on.  A
// computed instant of SolarTermsOf(year) less this offset is the instant in
// universal time (dynamical time taken as universal time by Dynamical).
std::chrono::seconds UtcOffsetOf(std::chrono::year year);

}  // namespace wannianli
