// The month and year views of the terminal: a month grid drawn with text,
// Sunday (or Monday) first, each week a line of day numbers over a line of
// lunar texts.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <optional>
#include <string>

struct ViewStyle {
  // Reverse video for today, red for solar terms and 春节, green for the mark
  // of a day off, yellow for that of a working day.
  bool color = false;
  std::optional<std::chrono::sys_days> today;  // the day to mark
  wannianli::TimeScale scale = wannianli::TimeScale::Dynamical;
  wannianli::Script script = wannianli::Script::Simplified;
  bool mondayFirst = false;  // weeks from Monday to Sunday (-m, -M)
  bool dayOfYear = false;    // each day numbered from 1 January on (-j)
  // The notices whose days off and working days are marked: 休 or 班 after
  // the day's number.  Nothing marked without them.
  const wannianli::Holidays* holidays = nullptr;
};

// One Gregorian month (a year of wannianli::FirstYear .. LastYear, month 1 .. 12): its title (e.g.
// 2012年5月), the lunar months that begin in it, the weekday heads and the
// grid (each column as wide as its own texts need), a day off by notice marked 休 and a working day 班 after its
// number; under the grid the footer: the month's festivals (节日  1日劳动节) and solar terms (节气  5日立夏 20日小满)
// on a line each, and the legend of the marks (休 放假  班 调休上班) when the month has any.
std::string MonthView(int year, int month, const ViewStyle& style);

// The twelve months of a year, as many side by side as `columns` (the
// terminal's width) holds, each as wide as the widest of the year, kGap
// blanks apart; when only one fits, one under another, each as the month
// view draws it.  Side by side, the months have no footer, and the legend of
// the marks stands under the year when any day of it is marked.
std::string YearView(int year, int columns, const ViewStyle& style);

// The month before, the month and the month after (those of them that the
// calendar covers), side by side as the year view lays them.
std::string ThreeMonthsView(int year, int month, int columns, const ViewStyle& style);

// The months first .. last (those of them that the calendar covers, at
// least one), side by side as the year view lays them.
std::string MonthsView(std::chrono::year_month first, std::chrono::year_month last, int columns,
                       const ViewStyle& style);

// Blanks between two months side by side.
inline constexpr int kGap = 2;
