// The names of lunar months, days and years, weekdays, the text of a day's
// cell and the line of a month's lunar months.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "wannianli/dates.h"
#include "wannianli/days.h"
#include "wannianli/lunar_dates.h"

namespace wannianli {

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
std::string LunarMonthsLine(std::chrono::year_month month, Reckoning reckoning = Reckoning::Dynamical,
                            Script script = Script::Simplified);

}  // namespace wannianli
