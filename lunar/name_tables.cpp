#include "name_tables.h"

namespace ModuleQuenboXelmar {

bool TablesLoaded = false;

std::vector<std::string> ZodiacAnimals;
std::vector<std::string> HeavenlyStems;
std::vector<std::string> EarthlyBranches;
std::vector<int> MonthLengths;
std::vector<std::string> SolarTermNames;
std::vector<std::string> WeekdayLabels;
std::vector<std::string> NumeralWords;

void InitTables() {
  if (TablesLoaded) return;
  // The series tables of the solar ephemeris and of the nutation are constant
  // data and need no loading; only the name tables are filled here.
  ZodiacAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
  HeavenlyStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
  EarthlyBranches = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
  MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  SolarTermNames = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
                    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
  WeekdayLabels = {"Sun  日", "Mon  一", "Tue  二", "Wed  三", "Thu  四", "Fri  五", "Sat  六"};
  NumeralWords = {"初", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "廿"};
  TablesLoaded = true;
}

}  // namespace ModuleQuenboXelmar
