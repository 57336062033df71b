// The texts and colours of the month grid: 42 cells, Sunday to Saturday, six
// rows, each a Gregorian day number above one lunar text.  Computed from the
// library's description of each day, so the window only copies them into its
// labels.
#pragma once

#include <QString>
#include <array>
#include <chrono>
#include <span>
#include <vector>

#include "wannianli/calendar.h"

// A day off (休) or a make-up working day (班) by the State Council's notice.
enum class HolidayMark { None, OffDay, WorkDay };

struct MonthGridCell {
  QString dayText;    // the day of the month as a decimal number, empty outside the month
  QString lunarText;  // solar term, month name on a lunar month's first day, 春节, or lunar day
  bool red = false;   // solar terms and 春节 are red, everything else black
  HolidayMark holiday = HolidayMark::None;
};

struct MonthGrid {
  std::array<MonthGridCell, 42> cells;
  int firstColumn = 0;  // column of the 1st, 0 = Sunday
  int dayCount = 0;     // days filled; 0 for a month outside the calendar
};

// The days of a Gregorian month, the 1st first, as the library describes them
// in `scale`; empty for a month that is not ok() or lies outside FirstYear ..
// LastYear.
// The days off and working days are those of `holidays`, the built-in
// notices unless given.
std::vector<wannianli::DayInfo> DescribeMonth(std::chrono::year_month month, wannianli::TimeScale scale);
std::vector<wannianli::DayInfo> DescribeMonth(std::chrono::year_month month, wannianli::TimeScale scale,
                                              const wannianli::Holidays& holidays);

// One filled cell: the day's number and the library's cell text
// (CellTextOf) in the window's month style, 十一月 and 十二月, and in `script`,
// with the day's festival in place of its lunar day where `festivals`; the
// day's mark of 休 or 班.
MonthGridCell GridCell(const wannianli::DayInfo& day, wannianli::Script script = wannianli::Script::Simplified,
                       bool festivals = false);

// The grid of the days of one month (as DescribeMonth gives them); every cell
// empty when there are none or they are not the days of one whole month in
// order.
MonthGrid FillMonthGrid(std::span<const wannianli::DayInfo> days,
                        wannianli::Script script = wannianli::Script::Simplified, bool festivals = false);

// The grid of a month, described in `scale`; empty for a month DescribeMonth
// does not describe.
MonthGrid FillMonthGrid(std::chrono::year_month month, wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                        wannianli::Script script = wannianli::Script::Simplified);
