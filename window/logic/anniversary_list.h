// The lunar anniversaries of a day: the Gregorian days on which its lunar
// month and day come back in the years that follow, as a list for the window
// and as a calendar file any calendar program imports.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <vector>

#include "wannianli/calendar.h"

struct AnniversaryList {
  wannianli::LunarMonthDay monthDay;  // the lunar month (a leap one kept) and day
  int firstYear = 0;                  // the lunar year of the day itself, age 0
  wannianli::ShortMonthRule rule = wannianli::ShortMonthRule::LastDay;
  std::vector<wannianli::Anniversary> found;  // in order of years
};

// The anniversaries of `day`'s lunar date in the lunar years from .. to (a 30th
// in a month of 29 days by `rule`, a leap month's date in the ordinary month
// where the year has no such leap month); nothing for a day outside the
// calendar.  The years are clipped to the calendar's.
std::optional<AnniversaryList> AnniversariesOfDay(std::chrono::sys_days day, int from, int to,
                                                  wannianli::ShortMonthRule rule, wannianli::TimeScale scale);

// The lunar month and day in the window's month style, e.g. 闰二月初五.
QString AnniversaryName(const AnniversaryList& list, wannianli::Script script);

// One row a year: the Gregorian date (2026-04-21), the weekday (星期二), the
// lunar date (丙午年三月初五) and the years since the first (0 in its own
// year).
struct AnniversaryRow {
  QString date;
  QString weekday;
  QString lunar;
  int age = 0;
};
std::vector<AnniversaryRow> AnniversaryRows(const AnniversaryList& list, wannianli::Script script);

// The list as an iCalendar file of all-day events titled `summary` (the
// name of the lunar date where it is blank), with the UIDs nongli gives the
// same anniversary, so that importing either again updates the events.
QByteArray AnniversaryCalendar(const AnniversaryList& list, const QString& summary, wannianli::Script script);
