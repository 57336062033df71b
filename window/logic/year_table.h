// The window's year table: one text item per day of one Gregorian year, the
// year's solar-term days and the date of its 立春, rendered from the calendar's
// days of that year.  The texts are what the window offers to read; its grid,
// panel and tooltips are written from the library's description of each day
// (see CalendarView, which keeps the table on the year shown).  The stores are
// built when they are read, once for each year, scale and script.  Qt6::Core
// only.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "wannianli/calendar.h"

class YearTable {
 public:
  // Item of List汇总 (characters from 1): 1..10 "yyyy-mm-dd", 11 the weekday
  // (日 一 … 六), 12..17 the lunar-year name with 年, then the month name (闰 in
  // a leap month), the two-character day name, and the term's name or 空空; the
  // names in the table's script (each name is as long in either script).
  const QStringList& List汇总() const;
  const QStringList& List节气() const;  // "yyyy-mm-dd" + term name, in date order
  const QString& Lb立春() const;        // "yyyy-mm-dd" of the year's 立春

  // Fills every store for year now; a year outside FirstYear .. LastYear
  // leaves them empty.
  void BuildYearTable(int16_t year);

  // True when the table holds the days of year (built or still to be built
  // when read).
  bool Holds(int year) const;

  // Makes the table hold year; its stores are built when next read.
  void EnsureYear(int year);

  // The time scale of the table and of everything the window computes with
  // it (Dynamical unless set).  Another scale builds the stores anew when
  // they are next read.
  void SetTimeScale(wannianli::TimeScale scale);
  wannianli::TimeScale Scale() const { return scale_; }

  // The script of the names in the table and of everything the window
  // writes with it (Simplified unless set).  Another script builds the
  // stores anew when they are next read, as another time scale does.
  void SetScript(wannianli::Script script);
  wannianli::Script Script() const { return script_; }

  // Number of builds so far (a test hook: the table is built only when read
  // after a change).
  int BuildCount() const { return buildCount_; }

 private:
  // Builds the stores when they do not describe the year held.
  void Build() const;

  std::optional<int> year_;  // the year held, inside FirstYear .. LastYear
  wannianli::TimeScale scale_ = wannianli::TimeScale::Dynamical;
  wannianli::Script script_ = wannianli::Script::Simplified;
  // The stores, and whether they describe year_ in scale_ and script_.
  mutable QStringList list汇总_;
  mutable QStringList list节气_;
  mutable QString lb立春_;
  mutable bool built_ = true;
  mutable int buildCount_ = 0;
};
