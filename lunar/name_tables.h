// The name tables of the lunar calendar and the entry that loads every table
// of the calendar module once.  The astronomical series are constant data; the
// name tables are filled here, on the first call of InitTables.
#pragma once

#include <string>
#include <vector>

namespace ModuleQuenboXelmar {

extern bool TablesLoaded;

extern std::vector<std::string> ZodiacAnimals;    // 12: 鼠 .. 猪
extern std::vector<std::string> HeavenlyStems;    // 10: 甲 .. 癸
extern std::vector<std::string> EarthlyBranches;  // 12: 子 .. 亥
extern std::vector<int> MonthLengths;             // 12; entry 1 is set for each year summarised
extern std::vector<std::string> SolarTermNames;   // 24: 小寒 .. 冬至; month m holds 2(m−1), 2(m−1)+1
extern std::vector<std::string> WeekdayLabels;    // 7: "Sun  日" .. "Sat  六"
extern std::vector<std::string> NumeralWords;     // 12: 初 一 .. 十 廿

// Loads the tables once; later calls return at once.
void InitTables();

}  // namespace ModuleQuenboXelmar
