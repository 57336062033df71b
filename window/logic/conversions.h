// Conversions between a Gregorian date, its lunar date and its stems and
// branches, read from the year table (which they move to the years they
// need).  The window offers them as its public methods.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "year_table.h"

class DateConversions {
 public:
  explicit DateConversions(YearTable& table) : table_(table) {}

  // Scratch of 农历转为公历: the days of one lunar year, from its 正月初一.
  QStringList List转换;
  // The 纳音 that the last 六字 conversion found for its year.
  QString Lb纳音;

  // Lunar text with 日, e.g. 壬辰(龙)年三月十一日; empty when the date is not
  // in the table.  Leaves the table on the date's year.
  QString 公历转为农历(QDate date);

  // The Gregorian date "yyyy-mm-dd" of a lunar date (year, month and day
  // numbers of the lunar year that begins in that Gregorian year); ordinaryFlag
  // −1 selects the ordinary month, any other value the leap month.  Empty when
  // there is no such day.
  QString 农历转为公历(QDate lunarDate, int16_t ordinaryFlag);
  QString 农历转为公历(int lunarYear, int lunarMonth, int lunarDay, int16_t ordinaryFlag);

  // e.g. 壬辰年 壬子月 丙辰日; the year name changes at 立春, the month at each
  // sectional term.  Sets Lb纳音.
  QString 获取公历的干支六字(QDate date);

  // The six characters, " ", and the double-hour hourIndex (1 = 子 .. 12 = 亥)
  // with 时; empty when hourIndex is outside 1 .. 12.
  QString 获取公历的干支八字(QDate date, int16_t hourIndex);

  // The twelve double-hours of the day from 子 to 亥, each followed by a blank.
  QString 获取公历的时辰顺序(QDate date);

  YearTable& Table() { return table_; }

 private:
  YearTable& table_;
};

