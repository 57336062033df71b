// An iCalendar file (RFC 5545) of the lunar calendar: all-day events for the
// solar terms, the first and fifteenth day of each lunar month and the
// festivals, each day as the calendar library describes it.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "icalendar.h"

// The calendar of the Gregorian years first .. last (both 1600 .. 9999,
// first <= last), lines ending in CRLF and folded at 75 octets, handed to
// write piece by piece (a year at a time), so that a long span never sits in
// memory as a whole.  The years are computed on all cores, a few ahead of
// the one written; a write that throws stops the work.  stamp is the DTSTAMP of every event, a UTC date and
// time such as 20120521T100000Z.  The days and instants follow scale; names
// and texts are written in script.
// The days off and working days of `holidays` are all-day events too
// (summary e.g. 国庆节 休 or 国庆节调休 班), and so are the full moons (summary
// 望, category 月相, the local time and its civil time in the description as
// a term's).  A UID names the event, not its day (2021-term23, lunar2021-
// zhongqiu, lunar2023-leap02-01, lunar2021-08-fullmoon, 20211001-holiday), so
// that the same event has the same UID in every reckoning.
void WriteLunarCalendarIcs(int first, int last, std::string_view stamp, const wannianli::Holidays& holidays,
                           wannianli::TimeScale scale, wannianli::Script script,
                           const std::function<void(std::string_view)>& write);

// A calendar file of nongli named `name` holding `events`, with DTSTAMP stamp.
std::string AllDayEventsIcs(std::string_view name, const std::vector<icalendar::Event>& events, std::string_view stamp);
