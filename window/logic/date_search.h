// The stems-and-branches date search: every date of a range whose year,
// month and day carry six given characters, as the calendar finds them.
// The first year that carries the wanted year name decides whether there can
// be any result at all.  Headless: it returns the found dates and the message
// the window shows.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "conversions.h"

enum class MessageIcon { Error, Information };

struct SearchMessage {
  QString text;
  MessageIcon icon = MessageIcon::Information;
};

struct SearchOutcome {
  QString result;             // the found dates "yyyy年mm月dd日 " run together
  QStringList found;          // the found dates "yyyy年mm月dd日" in date order
  bool listReplaced = false;  // false: the result list keeps its items
  SearchMessage message;
};

// queryText as typed, read as the library reads typed text (full-width
// characters and the input method's blank and punctuation as ASCII); its
// blanks, punctuation and symbols of either width and the marks 年, 月, 日 and
// 时 or 時 are dropped.  Characters 1 .. 6 are year, month and day names; what
// follows may be one of the day's double-hours (戊子 for a 丙辰 day), which
// the search does not look for: anything else there (庚子 for a 丙辰 day, or
// no pair) is named in a line the message ends with.  onFound, when given,
// hears of each date as it is found.  The search is reckoned as the
// conversions are, and its message is in their script.
SearchOutcome 干支六字转公历日期(const DateConversions& conversions, const QString& queryText, QDate startDate,
                                 QDate endDate, const std::function<void(const QString&)>& onFound = {});
