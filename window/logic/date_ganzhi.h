// The stems and branches of a date's year, month and day as the calendar
// names them: the year name changes at 立春, the month at each sectional
// term, the day at midnight.  Read from the year table of the date's year.
#pragma once

#include <QDate>
#include <QString>
#include <chrono>

#include "year_table.h"

struct DateGanzhi {
  QString year, month, day;  // two characters each
  QString nayin;             // 纳音 of the lunar year that begins in the date's Gregorian year; empty if unknown

  // e.g. 壬辰年 壬子月 丙辰日
  QString SixCharacters() const;
};

// The table must hold the year of date.
DateGanzhi GanzhiOfDate(const YearTable& table, QDate date);

// The twelve double-hours of a day from 子 to 亥, each followed by a blank.
QString TwelveDoubleHours(const QString& dayName);

std::chrono::year_month_day ToYmd(QDate date);
QDate ToQDate(std::chrono::year_month_day date);
