// Stems and branches (干支): the sixty cycle names with their 纳音 and the
// cycle arithmetic of years, months, days and double-hours, as texts.  Texts
// are UTF-8; a stem or a branch is one character, a cycle name two.  The
// calendar library (wannianli) holds the names and every rule; these
// procedures read and write its values as texts.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Module干支 {

// 甲乙丙丁戊己庚辛壬癸; 子丑寅卯辰巳午未申酉戌亥; the branches from the first
// month's 寅 on; the thirty 纳音 run together (90 characters).
extern const std::string_view StemText;
extern const std::string_view BranchText;
extern const std::string_view MonthBranchOrder;
extern const std::string_view NayinText;

// The sixty cycle names, entries 1 .. 60 (1 甲子 .. 60 癸亥); entry 0 is empty.
// Constant data: ready before any call.
extern const std::array<std::string_view, 61> GanzhiNames;

// The 纳音 of each cycle name, entries 1 .. 60: entries 2k − 1 and 2k share the
// k-th three characters of NayinText.  Entry 0 is empty.
extern const std::array<std::string_view, 61> NayinNames;

// Position 1 .. 60 of a cycle name in GanzhiNames, 0 for a text that is none.
int GanzhiPosition(std::string_view name);

// The cycle name offset steps after name (before it when negative).  A text
// that is no cycle name counts as position 0, the place before 甲子: an offset
// that is a whole number of cycles (0 included) gives the empty text, any
// other offset the name at offset mod 60 (−1: 癸亥).
std::string CycleShift(std::string_view name, int16_t offset);

// The name of the Gregorian year number itself (1924 is 甲子).
std::string YearGanzhi(int16_t year);

// The name of a calendar day (1978-10-29 is 甲子).
std::string DayGanzhi(std::chrono::year_month_day date);

// Month name from the year's stem and the month's branch; empty when either
// character is not a stem or a branch.
std::string MonthGanzhi(std::string_view yearStem, std::string_view monthBranch);

// Double-hour name from the day's stem and the hour's branch; empty when
// either character is not a stem or a branch.
std::string HourGanzhi(std::string_view dayStem, std::string_view hourBranch);

// The branch of the double-hour that a local time of day (seconds after
// midnight, taken modulo one day) falls in: 子 from 23:00 to 01:00, 丑 from
// 01:00, … 亥 from 21:00.
std::string BranchAtTimeOfDay(std::chrono::seconds timeOfDay);

// The branch of the current local time, read through the replaceable clock.
std::string CurrentHourBranch();

}  // namespace Module干支
