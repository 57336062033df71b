// Dates and times as nongli writes them: the keys of its text and JSON, the
// local time of a solar term, and the time stamp of its iCalendar events.
#pragma once

#include <chrono>
#include <string>

#include "commands.h"

// yyyy-mm-dd, as the library writes a day (wannianli::IsoDateText).
std::string DateKeyText(std::chrono::sys_days day);

// The local date and time of a solar term, "yyyy-mm-dd hh:mm:ss" (seconds
// truncated), read from its local Julian day: China's civil time of the day
// (Beijing's local mean time before 1928), with no offset written, as the
// terms command and the day panel show it.
std::string TermLocalText(double julianDay);

// How China's civil time of the instants of a term's year is named: its
// offset from UTC, "+08:00" from 1928 on and "+07:45:40" (Beijing's local
// mean time) before, as ISO 8601 writes it.
std::string UtcOffsetText(std::chrono::year year);

// The instant of a solar term of `year` as ISO 8601 writes it, with the
// offset of China's civil time: 2024-01-06T04:50:10+08:00 (seconds truncated,
// the date and time of TermLocalText).
std::string TermInstantText(double julianDay, std::chrono::year year);

// The Julian Day of a solar term's instant: its local Julian day less the
// offset of China's civil time, in the time scale of the computation.
double TermJulianDay(double julianDay, std::chrono::year year);

// An instant in China's civil time as the library gives the Moon's phases
// (wannianli::MoonPhaseEvent), to the millisecond.
using CivilInstant = std::chrono::local_time<std::chrono::milliseconds>;

// The civil day of an instant.
std::chrono::sys_days CivilDayOf(CivilInstant instant);

// The local date and time of an instant to the minute, "yyyy-mm-dd hh:mm"
// (seconds truncated, so that the date stays that of CivilDayOf).
std::string MinuteText(CivilInstant instant);

// The same minute as ISO 8601 writes it, with :00 seconds and the offset of
// China's civil time of its year (UtcOffsetText), as a term's instant is
// written: 2026-03-03T19:37:00+08:00, 1900-01-15T21:06:00+07:45:40.
std::string MinuteInstantText(CivilInstant instant);

// The DTSTAMP of an iCalendar file: SOURCE_DATE_EPOCH when it is set (bad
// input when it is no time stamp), else 00:00 UTC on 1 January of firstYear.
std::chrono::sys_seconds IcsStampOf(int firstYear, const Surroundings& surroundings);

// A time stamp as iCalendar writes a UTC date and time, yyyymmddThhmmssZ.
std::string UtcStamp(std::chrono::sys_seconds instant);
