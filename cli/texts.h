// nongli's own Chinese texts (labels, messages, iCalendar categories) in the
// two scripts.  The calendar's names (terms, months, animals, festivals, 纳音)
// come from the library in the chosen script; these are the words around
// them.  Every text that differs between the scripts is written out in one
// table below, each traditional form chosen by eye; there is no
// general converter.
#pragma once

#include <wannianli/calendar.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace texts {

// Simplified, then traditional.
using Pair = std::pair<std::string_view, std::string_view>;

inline constexpr std::array<Pair, 26> kTable = {{
    // Labels of the day panel and the month view.
    {"农历", "農曆"},
    {"纳音", "納音"},
    {"时辰", "時辰"},
    {"节日", "節日"},
    // After an hour pillar (戊子时).
    {"时", "時"},
    // The search's closing line.
    {"没有找到日期", "沒有找到日期"},
    {" 个日期", " 個日期"},
    // The iCalendar file: the description of a term and the civil time it is
    // given in, the categories; 节气 also labels the term of the day panel.
    {"交节时刻 ", "交節時刻 "},
    {"（北京时间）", "（北京時間）"},
    {"（北京地方平时）", "（北京地方平時）"},
    {"节气", "節氣"},
    // The historical calendars: a term whose time the almanac does not give,
    // and the computed lunar date beside a printed one that differs.
    {"时刻不详", "時刻不詳"},
    {"本历法推算为", "本曆法推算為"},
    {"（历书）", "（曆書）"},
    // Days off and make-up working days by notice: the label of the day
    // panel, the word after a working day's holiday, the legend of the
    // views, the categories of the iCalendar file, the holidays command.
    {"假日", "假日"},
    {"休 放假  班 调休上班", "休 放假  班 調休上班"},
    {"放假", "放假"},
    {"调休上班", "調休上班"},
    // The month view's footer (节日 and 节气 above label it too).
    {"日", "日"},
    // nongli yearly: the description of an event.
    {"周年", "週年"},
    {"农历 ", "農曆 "},
    // The almanac of the day panel: its labels 冲煞 and 数九, 冲 before the
    // clash (the other labels and words are alike in both scripts).
    {"冲煞", "沖煞"},
    {"数九", "數九"},
    {"冲", "沖"},
}};

// The index of a simplified text in the table; a text missing from it does
// not compile.
consteval size_t IndexOf(std::string_view simplified) {
  for (size_t i = 0; i < kTable.size(); ++i)
    if (kTable[i].first == simplified) return i;
  throw "a text of nongli that is missing from the table in texts.h";
}

// A text of the table, checked when compiled: Say("农历", script).
struct Phrase {
  size_t index;
  consteval Phrase(const char* simplified) : index(IndexOf(simplified)) {}
};

constexpr std::string_view Say(Phrase phrase, wannianli::Script script) {
  const Pair& pair = kTable[phrase.index];
  return script == wannianli::Script::Traditional ? pair.second : pair.first;
}

// A holiday's name as a notice gives it, in the script.
inline std::string HolidayName(std::string_view name, wannianli::Script script) {
  return wannianli::HolidayName(name, script);
}

}  // namespace texts
