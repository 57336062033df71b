// The texts and colours of the month grid: 42 cells, Sunday to Saturday, six
// rows, each a Gregorian day number above one lunar text.  Computed from the
// year table alone, so the window only copies them into its labels.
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

// The lunar text of one item of List汇总 as the grid shows it before the
// month names are adjusted: the solar term when one falls on the day, else
// the month name on 初一 (闰 included), else the lunar day.
QString GridLunarText(const QString& item);

// The month name adjusted for the grid: 冬月 reads 十一月, 腊月 十二月, and the
// first month (正月, not a leap 闰正月) 春节.
QString GridMonthWording(QString text);

// The grid of month monthText ("1" .. "12") of year yearText ("1600" ..
// "9999") as the selectors show them.  The table must hold that year; when it
// holds no item for the 1st, or the texts are no month, all cells are empty.
MonthGrid FillMonthGrid(const YearTable& table, const QString& yearText, const QString& monthText);
