// An iCalendar file (RFC 5545) of the lunar calendar: all-day events for the
// solar terms, the first and fifteenth day of each lunar month and the
// festivals, read from the year table.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <functional>

#include "year_table.h"

// The calendar of the Gregorian years first .. last (both 1600 .. 9999,
// first <= last), lines ending in CRLF and folded at 75 octets, handed to
// write piece by piece (a year at a time), so that a long span never sits in
// memory as a whole.  stamp is the DTSTAMP of every event.
void WriteLunarCalendarIcs(YearTable& table, int first, int last, const QDateTime& stamp,
                           const std::function<void(const QByteArray&)>& write);

// One content line folded as RFC 5545 asks: at most 75 octets per line, the
// continuation lines beginning with a blank, never inside a UTF-8 character;
// every line ends in CRLF.
QByteArray FoldContentLine(const QByteArray& line);

// A TEXT value with backslash, semicolon, comma and line break escaped.
QString EscapeText(const QString& text);
