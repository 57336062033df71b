// The window's year table: one text item per day of one Gregorian year, the
// year's solar-term days and the date of its 立春.  Everything the window shows
// about lunar dates and solar terms is read from here.  Qt6::Core only.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The text of the 24 solar terms run together, starting with 大雪.
inline const QString SolarTermText =
    QStringLiteral("大雪冬至小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至小暑大暑立秋处暑白露秋分寒露霜降立冬小雪");

// Taking a day record of the month summary apart.
QString RecordDate(const QString& record);       // "yyyy-mm-dd", empty when unreadable
QString RecordWeekday(const QString& record);    // one character, empty without a second ","
QString RecordLunarText(const QString& record);  // lunar-year name, 年, month and day names
QString RecordSolarTerm(const QString& record);  // the term's name or 空空

// The lunar text of a List汇总 item: the 10 characters from position 12, 11 in
// a leap month, e.g. 壬辰(龙)年闰四月初一.
QString ItemLunarText(const QString& item);

class YearTable {
 public:
  // Item of List汇总 (characters from 1): 1..10 "yyyy-mm-dd", 11 the weekday,
  // 12..17 the lunar-year name with 年, then the month name (闰 in a leap
  // month), the two-character day name, and the term's name or 空空.
  QStringList List汇总;
  QStringList List节气;  // "yyyy-mm-dd" + term name, in date order
  QString Lb立春;         // "yyyy-mm-dd" of the year's 立春
  QStringList List整理;  // the year's day records after leap-month marking
  QStringList List最初;  // scratch: one month summary (December's after a build)

  // Fills every store for year.
  void BuildYearTable(int16_t year);

  // True when the first item of List汇总 begins with the four digits of year.
  bool Holds(int year) const;

  // Builds the table for year unless it already holds it.
  void EnsureYear(int year);

  // Number of builds so far (a test hook: the table is rebuilt only when needed).
  int BuildCount() const { return buildCount_; }

 private:
  int buildCount_ = 0;
};
