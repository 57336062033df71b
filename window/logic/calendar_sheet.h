// A calendar sheet: the months of one Gregorian year (or one month) with every
// day's number, its lunar text, its festivals and its mark of 休 or 班, a
// title naming the year's 干支 and animal, a legend and the reckoning.  What
// the year view shows and what goes on paper; rendered from the library's
// description of each day, so that the painter only lays it out.  Qt6::Core
// only.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

#include "month_grid.h"
#include "wannianli/calendar.h"

struct SheetDay {
  std::chrono::sys_days date;
  QString number;     // the day of the month, 1 .. 31
  QString lunarText;  // the grid's text under the number (CellTextOf)
  bool red = false;   // a term, 春节 or a festival in the lunar text
  // The day's festivals joined by 、 where the lunar text does not already
  // name them all; empty on most days.
  QString festivals;
  HolidayMark holiday = HolidayMark::None;
  QString name;  // the whole day in one line, as a screen reader reads it
};

struct SheetMonth {
  std::chrono::year_month month;
  QString title;        // 1月 .. 12月
  QString lunarLine;    // the lunar months that begin in it (农历:丁未(羊)年正月大6日始)
  int firstColumn = 0;  // the column of the 1st, 0 = Sunday
  std::vector<SheetDay> days;
};

struct CalendarSheet {
  int year = 0;
  QString title;         // 2027年　农历丁未(羊)年, with the month for a month's sheet
  QStringList weekdays;  // 日 一 … 六, the columns from Sunday
  std::vector<SheetMonth> months;
  QString legend;  // what the red texts and the marks mean
  QString footer;  // the reckoning the days are computed in
};

// What a sheet holds beside the days.
struct SheetChoices {
  wannianli::TimeScale scale = wannianli::TimeScale::Dynamical;
  wannianli::Script script = wannianli::Script::Simplified;
  // The lunar text gives a day's festival in place of its lunar day, as the
  // grid does with 在月历中显示节日.
  bool festivalsInCells = false;
};

// The twelve months of `year`; an empty sheet (no months) for a year outside
// FirstYear .. LastYear.  The days off and working days are those of
// `holidays`.
CalendarSheet YearSheet(int year, const SheetChoices& choices, const wannianli::Holidays& holidays);

// One month on its own sheet, its title naming the month; empty for a month
// outside the calendar.
CalendarSheet MonthSheet(std::chrono::year_month month, const SheetChoices& choices,
                         const wannianli::Holidays& holidays);
