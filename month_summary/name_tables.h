// The name tables of the month summary, in index order (all zero-based):
// constant data, ready before any call.  They are the calendar library's
// names (the English weekday abbreviations are the summary's own).
#pragma once

#include <array>
#include <string_view>

namespace ModuleQuenboXelmar {

// 鼠 牛 虎 … 猪; 甲 乙 … 癸; 子 丑 … 亥.
extern const std::array<std::string_view, 12> ZodiacAnimals;
extern const std::array<std::string_view, 10> HeavenlyStems;
extern const std::array<std::string_view, 12> EarthlyBranches;
// Days of the months of a common year; February has 29 in a leap year.
extern const std::array<int, 12> MonthLengths;
// 小寒 .. 冬至; Gregorian month m holds entries 2(m−1) and 2(m−1)+1.
extern const std::array<std::string_view, 24> SolarTermNames;
// "Sun  日" … "Sat  六": seven characters each, Sunday first.
extern const std::array<std::string_view, 7> WeekdayLabels;
// 初 一 二 … 十 廿.
extern const std::array<std::string_view, 12> NumeralWords;

}  // namespace ModuleQuenboXelmar
