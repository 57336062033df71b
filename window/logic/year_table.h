// The window's year table: one text item per day of one Gregorian year, the
// year's solar-term days and the date of its 立春, rendered from the calendar's
// days of that year.  The texts are what the window offers to read; its grid,
// panel and tooltips are written from the library's description of each day
// (see CalendarView, which keeps the table on the year shown).  Qt6::Core
// only.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <vector>

#include "wannianli/calendar.h"

class YearTable {
 public:
  // Item of List汇总 (characters from 1): 1..10 "yyyy-mm-dd", 11 the weekday
  // (日 一 … 六), 12..17 the lunar-year name with 年, then the month name (闰 in
  // a leap month), the two-character day name, and the term's name or 空空; the
  // names in the table's script (each name is as long in either script).
  QStringList List汇总;
  QStringList List节气;  // "yyyy-mm-dd" + term name, in date order
  QString Lb立春;        // "yyyy-mm-dd" of the year's 立春

  // Fills every store for year; a year outside FirstYear .. LastYear leaves
  // them empty.
  void BuildYearTable(int16_t year);

  // True when the table holds the days of year.
  bool Holds(int year) const;

  // Builds the table for year unless it already holds it.
  void EnsureYear(int year);

  // The days of the year held, 1 January first (item i of List汇总 is day i).
  const std::vector<wannianli::CalendarDay>& Days() const { return days_; }

  // The day `date` when the table holds its year, else nullptr.
  const wannianli::CalendarDay* Day(std::chrono::sys_days date) const;

  // The time scale of the table and of everything the window computes with
  // it (Dynamical unless set).  Another scale empties the table, so that the
  // next EnsureYear builds it in the new scale.
  void SetTimeScale(wannianli::TimeScale scale);
  wannianli::TimeScale Scale() const { return scale_; }

  // The script of the names in the table and of everything the window
  // writes with it (Simplified unless set).  Another script empties the
  // table, as another time scale does.
  void SetScript(wannianli::Script script);
  wannianli::Script Script() const { return script_; }

  // Number of builds so far (a test hook: the table is rebuilt only when needed).
  int BuildCount() const { return buildCount_; }

 private:
  // Empties every store: the next EnsureYear builds the table anew.
  void Clear();

  std::vector<wannianli::CalendarDay> days_;
  wannianli::TimeScale scale_ = wannianli::TimeScale::Dynamical;
  wannianli::Script script_ = wannianli::Script::Simplified;
  int buildCount_ = 0;
};
