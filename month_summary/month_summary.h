// One Gregorian month in lunar terms: a header naming the lunar months that
// begin in it, and one record per day with the weekday, the lunar date in
// numbers and in words, the lunar year's name and the solar term of the day.
// The calendar library (wannianli) decides every day and name in the
// calendar's own rule; these texts lay them out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ModuleQuenboXelmar {

// summary becomes the header (element 0) followed by one day record per day
// of the month.  Header: "\r\n" and the library's line of the month's lunar
// months, e.g. "\r\n农历:壬辰(龙)年四月大21日始".  Day record, e.g.
// "2012-4-4,Wed  三,2012-3-14 壬辰(龙)年三月十四 清明": the lunar month in a record
// is a plain number (no leap mark), and the days before the month's first new
// moon carry the number before that new moon's month (三月 before 闰四月, and
// 腊月 of the year before before 闰正月).  A month outside the calendar's years
// (1600 .. 9999) gives the line break alone.
void MonthSummary(int32_t year, int32_t month, std::vector<std::string>& summary);

// Stem, branch and animal of a year number, e.g. 壬辰(龙) for 2012.
std::string LunarYearName(int32_t year);

// Month name: 正月, 二月 … 十月, 冬月, 腊月 (any number from 12 on), with 闰
// before a leap month (number n + 0.5; a leap first month reads 闰一月); then
// 大 or 小 when length > 0, and the start day with 日始 when start > 0, e.g.
// 四月大21日始.  A number below 1 names no month: 月 alone.
std::string LunarMonthName(double number, int32_t start, int32_t length);

// Day name 初一 … 初十, 十一 … 十九, 二十, 廿一 … 廿九, 三十 (empty outside 1 .. 30).
std::string LunarDayName(int32_t day);

}  // namespace ModuleQuenboXelmar
