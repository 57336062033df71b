// What the library's test files share: how many years the whole-range walks
// take, days and pillars written as text for messages and tables, and lunar
// dates as the test framework prints them.
#pragma once

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

#include "wannianli/calendar.h"

namespace calendar_tests {

#ifdef WANNIANLI_SANITIZED_BUILD
inline constexpr int kYearStep = 41;  // a sample of the years under the sanitizers
#else
inline constexpr int kYearStep = 1;
#endif

using wannianli::Ganzhi;
using wannianli::Pillars;

inline std::string Text(Ganzhi g) { return std::string(Name(g)); }

// A day as 2012-05-21, for messages.
inline std::string DateText(std::chrono::sys_days day) {
  const std::chrono::year_month_day ymd{day};
  char text[24];
  std::snprintf(text, sizeof text, "%d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return text;
}

// Year, month and day pillars, then the hour's when there is one.
inline std::string Text(const Pillars& p) {
  return Text(p.year) + Text(p.month) + Text(p.day) + (p.hour ? Text(*p.hour) : "");
}

}  // namespace calendar_tests

namespace wannianli {

// 2012-闰4-1: plain numbers, so that dates out of range print as well.
inline void PrintTo(const LunarMonth& month, std::ostream* out) { *out << (month.leap ? "闰" : "") << month.number; }
inline void PrintTo(const LunarDate& date, std::ostream* out) {
  *out << date.year << "-";
  PrintTo(date.month, out);
  *out << "-" << date.day;
}

}  // namespace wannianli
