// The texts and colours of the month grid: 42 cells, Sunday to Saturday, six
// rows, each a Gregorian day number above one lunar text.  Computed from the
// days of the year table, so the window only copies them into its labels.
#pragma once

#include <QString>
#include <array>

#include "year_table.h"

struct MonthGridCell {
  QString dayText;    // the day of the month as a decimal number, empty outside the month
  QString lunarText;  // solar term, month name on a lunar month's first day, 春节, or lunar day
  bool red = false;   // solar terms and 春节 are red, everything else black
};

struct MonthGrid {
  std::array<MonthGridCell, 42> cells;
  int firstColumn = 0;  // column of the 1st, 0 = Sunday
  int dayCount = 0;     // days filled; 0 when the table does not hold the month
};

// The lunar text of a day as the grid shows it: the solar term when one falls
// on the day; else on the first day of a lunar month its name (十一月 and
// 十二月 for 冬月 and 腊月, 闰 before a leap month), and 春节 for the first day
// of 正月 (not of a leap 闰正月); else the lunar day.  The names in `script`.
QString GridLunarText(const wannianli::CalendarDay& day, wannianli::Script script = wannianli::Script::Simplified);

// The grid of month monthText ("1" .. "12") of year yearText as the selectors
// show them.  When the table does not hold that year, or the texts are no
// month, all cells are empty.  The names are in the table's script.
MonthGrid FillMonthGrid(const YearTable& table, const QString& yearText, const QString& monthText);
