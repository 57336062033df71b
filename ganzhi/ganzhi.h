// Stems and branches (干支): the sixty cycle names with their 纳音 and the
// cycle arithmetic of years, months, days and double-hours.  Texts are UTF-8;
// a stem or a branch is one character, a cycle name two.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Module干支 {

inline constexpr std::string_view StemText = "甲乙丙丁戊己庚辛壬癸";
inline constexpr std::string_view BranchText = "子丑寅卯辰巳午未申酉戌亥";
inline constexpr std::string_view MonthBranchOrder = "寅卯辰巳午未申酉戌亥子丑";
inline constexpr std::string_view NayinText =
    "海中金炉中火大林木路旁土剑锋金山头火涧下水城墙土白腊金杨柳木泉中水屋上土霹雳火松柏木常流水沙中金"
    "山下火平地木壁上土金箔金佛灯火天河水大驿土钗钏金桑松木大溪水沙中土天上火石榴木大海水";

// Entries 1 .. 60 after InitGanzhiTables; entry 0 stays empty.
extern std::array<std::string, 61> GanzhiNames;
extern std::array<std::string, 61> NayinNames;

// Fills GanzhiNames and NayinNames; running it again rebuilds the same content.
void InitGanzhiTables();

// Position 1 .. 60 of a cycle name in GanzhiNames, 0 for a text that is none.
int GanzhiPosition(std::string_view name);

// The cycle name offset steps after name (before it when negative).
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
// midnight) falls in: 子 from 23:00 to 01:00, 丑 from 01:00, … 亥 from 21:00.
std::string BranchAtTimeOfDay(std::chrono::seconds timeOfDay);

// The branch of the current local time, read through the replaceable clock.
std::string CurrentHourBranch();

}  // namespace Module干支
