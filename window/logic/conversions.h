// Conversions between a Gregorian date, its lunar date and its stems and
// branches, as the window offers them in its public methods.  The calendar
// computes them in the reckoning that Scale() names and writes them in the
// script that Script() names: for the window, its own (FormDravik derives
// from this class).  Nothing is kept between calls.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "wannianli/calendar.h"

class DateConversions {
 public:
  virtual ~DateConversions() = default;

  // The reckoning the conversions are computed in, and the script their
  // names are written in.
  virtual wannianli::TimeScale Scale() const = 0;
  virtual wannianli::Script Script() const = 0;

  // Lunar text with 日, e.g. 壬辰(龙)年三月十一日; empty for a date outside
  // FirstDay .. LastDay.
  QString 公历转为农历(QDate date) const;

  // The Gregorian date "yyyy-mm-dd" of a lunar date (year, month and day
  // numbers of the lunar year that begins in that Gregorian year); ordinaryFlag
  // −1 selects the ordinary month, any other value the leap month.  Empty when
  // there is no such day.
  QString 农历转为公历(QDate lunarDate, int16_t ordinaryFlag) const;
  QString 农历转为公历(int lunarYear, int lunarMonth, int lunarDay, int16_t ordinaryFlag) const;

  // e.g. 壬辰年 壬子月 丙辰日; the year name changes at 立春, the month at each
  // sectional term.  Empty for a date outside FirstDay .. LastDay.
  QString 获取公历的干支六字(QDate date) const;

  // The six characters, " ", and the double-hour hourIndex (1 = 子 .. 12 = 亥)
  // with 时; empty when hourIndex is outside 1 .. 12.
  QString 获取公历的干支八字(QDate date, int16_t hourIndex) const;

  // The twelve double-hours of the day from 子 to 亥, each followed by a blank.
  QString 获取公历的时辰顺序(QDate date) const;

 protected:
  DateConversions() = default;
  DateConversions(const DateConversions&) = default;
  DateConversions& operator=(const DateConversions&) = default;
};
