// Writing the library's values: a day as ISO 8601, and operator<< for every
// value type, so that a program, a log or a test message prints a LunarDate
// or a Ganzhi as it prints a number.
// Part of wannianli/calendar.h, which includes every part.
//
// Each value is written on one line, in simplified characters, in the forms
// below; a value whose fields are out of range is still written, with numbers
// where its names would be (农历2012年13月31日), so that a test can show it.
// For names in traditional characters or the Numbered month style, use the
// functions of wannianli/names.h.  The forms are meant for people; a program
// that stores values keeps their fields.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

#include "wannianli/almanac.h"
#include "wannianli/dates.h"
#include "wannianli/days.h"
#include "wannianli/ganzhi.h"
#include "wannianli/holidays.h"
#include "wannianli/lunar_dates.h"
#include "wannianli/names.h"
#include "wannianli/sky.h"
#include "wannianli/text_input.h"

namespace wannianli {

// ------------------------------------------------------------ a day

// A day as ISO 8601 writes a calendar date, yyyy-mm-dd: 2012-05-21,
// 1600-01-01.  Years outside 0000 .. 9999 in the expanded form of ISO 8601, a
// sign and at least four digits: -0001-12-31 (the year 2 BC) and
// +10000-01-01.  (g++ 12's std::chrono has no operator<< for a day; this is
// the one way the library and its programs write one.)
std::string IsoDateText(std::chrono::sys_days day);

// ------------------------------------------------------------ operator<<
//
// Lunar dates and their parts:
//   LunarMonth      闰四月, 冬月; out of range 13月, 闰0月
//   LunarDate       农历2012年闰四月初一, which ParseLunarDate reads back;
//                   out of range 农历2012年13月31日
//   LunarMonthDay   三月初五, 闰二月初五
//   NoDay           the enumerator's name: NoSuchMonth
//   DayOrNoDay      the day or the reason: 2012-05-21, ShortMonth
//   LunarMonthSpan  the month, its first day, its length and its new moon:
//                   闰四月 2012-05-21 29天 朔 2012-05-21 07:48:13.055; without
//                   the new moon where it is not known (正月 1700-02-19 30天)
// 干支:
//   Ganzhi          壬辰
//   Pillars         壬辰年 乙巳月 壬午日 (2012-05-21); with the hour
//                   壬辰年 乙巳月 癸未日 壬子时 (2012-05-21 23:30)
//   DayPillars      壬辰年 乙巳月 壬午日
// The sky, with instants in China's civil time to the millisecond:
//   SolarTerm       芒种 2012-06-05 14:26:47.292; where only the day is known
//                   小满 1700-05-21 时刻不详; an index outside 0 .. 23 节气#24
//   MoonPhase       朔 上弦 望 下弦
//   MoonPhaseEvent  望 2024-04-24 07:50:12.126
// Days:
//   CalendarDay     2012-05-20 农历2012年四月三十 小满 (the term when one falls)
//   Festival        春节
//   Anniversary     the lunar year, then the day and its lunar date:
//                   2025年 2025-04-02 农历2025年三月初五
//   DayInfo         the date, the lunar date, the month's length and on 初一
//                   its new moon; then, each after "; ", the pillars, the
//                   term, the festivals, the computed lunar date (推算, in
//                   Historical), the holiday and the almanac (黄历), each
//                   where the day has it:
//                   2026-02-17 农历2026年正月初一 30天 朔 2026-02-17
//                   20:02:22.612; 丙午年 庚寅月 壬戌日; 春节; 春节 休; 黄历 成 …
//   CellText        the text, (红) after it when marked: 春节(红)
// Holidays:
//   Holiday            国庆节 休, 国庆节调休 班 (as HolidayText writes them)
//   Holidays::Problem  the path, the line when there is one, the reason:
//                      2028.json:3: "days" is not a list
// The almanac:
//   Almanac         成 司命(黄道) 冲丙辰 煞北 室火猪(吉) 鱼陟负冰 七九第5天 新月 朔
//                   2026-02-17 20:02:22.612 (2026-02-17: duty, spirit and
//                   path, clash, 煞, mansion and omen, pentad, 数九 and 三伏
//                   where the day has them, the Moon's shape, the phases of
//                   the day)
//   AlmanacPeriod   第7段第5天 (the period and its day; Almanac names them)
//   MoonShape       新月 … 残月
//   Direction       东 南 西 北
// Choices: the enumerator's name: Reckoning (Dynamical), Script (Simplified),
// PillarRule (Instant), MonthStyle (Named), ShortMonthRule (LastDay).
// A name the library does not have (an enumerator or index out of range) is
// written as # and its number: 节气#24, #9.
std::ostream& operator<<(std::ostream& out, LunarMonth month);
std::ostream& operator<<(std::ostream& out, const LunarDate& date);
std::ostream& operator<<(std::ostream& out, const LunarMonthDay& monthDay);
std::ostream& operator<<(std::ostream& out, NoDay reason);
std::ostream& operator<<(std::ostream& out, const DayOrNoDay& answer);
std::ostream& operator<<(std::ostream& out, const LunarMonthSpan& span);
std::ostream& operator<<(std::ostream& out, Ganzhi ganzhi);
std::ostream& operator<<(std::ostream& out, const Pillars& pillars);
std::ostream& operator<<(std::ostream& out, const DayPillars& pillars);
std::ostream& operator<<(std::ostream& out, const SolarTerm& term);
std::ostream& operator<<(std::ostream& out, MoonPhase phase);
std::ostream& operator<<(std::ostream& out, const MoonPhaseEvent& event);
std::ostream& operator<<(std::ostream& out, const CalendarDay& day);
std::ostream& operator<<(std::ostream& out, Festival festival);
std::ostream& operator<<(std::ostream& out, const Anniversary& anniversary);
std::ostream& operator<<(std::ostream& out, const DayInfo& day);
std::ostream& operator<<(std::ostream& out, const CellText& cell);
std::ostream& operator<<(std::ostream& out, const Holiday& holiday);
std::ostream& operator<<(std::ostream& out, const Holidays::Problem& problem);
std::ostream& operator<<(std::ostream& out, const Almanac& almanac);
std::ostream& operator<<(std::ostream& out, const AlmanacPeriod& period);
std::ostream& operator<<(std::ostream& out, MoonShape shape);
std::ostream& operator<<(std::ostream& out, Direction direction);
std::ostream& operator<<(std::ostream& out, Reckoning reckoning);
std::ostream& operator<<(std::ostream& out, Script script);
std::ostream& operator<<(std::ostream& out, PillarRule rule);
std::ostream& operator<<(std::ostream& out, MonthStyle style);
std::ostream& operator<<(std::ostream& out, ShortMonthRule rule);

}  // namespace wannianli
