// The month and year views of the terminal: the window's month grid drawn
// with text, Sunday first, each week a line of day numbers over a line of
// lunar texts.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "year_table.h"

struct ViewStyle {
  bool color = false;   // reverse video for today, red for solar terms and 春节
  QDate today;          // the day to mark (none when invalid)
};

// One Gregorian month: its title (e.g. 2012年5月), the lunar months that begin
// in it, the weekday heads and the grid.  Makes the table hold year.
QString MonthView(YearTable& table, int year, int month, const ViewStyle& style);

// The twelve months of a year: three across when `columns` (the terminal's
// width) leaves room for them, otherwise one under another.
QString YearView(YearTable& table, int year, int columns, const ViewStyle& style);

// Width in columns that three months side by side never exceed.
inline constexpr int kThreeAcrossColumns = 132;
