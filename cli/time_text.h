// Dates and times as nongli writes them: the keys of its text and JSON, the
// civil times of solar terms and phases of the Moon with their offsets from
// UTC, as the library gives them, and the time stamp of its iCalendar events.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <string>

#include "commands.h"

// yyyy-mm-dd, as the library writes a day (wannianli::IsoDateText).
std::string DateKeyText(std::chrono::sys_days day);

// An instant in China's civil time as the library gives the solar terms and
// the Moon's phases (wannianli::CivilTimeOf), to the millisecond.
using CivilInstant = std::chrono::local_time<std::chrono::milliseconds>;

// The civil day of an instant.
std::chrono::sys_days CivilDayOf(CivilInstant instant);

// The local date and time of an instant to the second, "yyyy-mm-dd hh:mm:ss"
// (seconds truncated, so that the date stays that of CivilDayOf), with no
// offset written, as the terms command and the day panel show a term.
std::string SecondText(CivilInstant instant);

// The local date and time of an instant to the minute, "yyyy-mm-dd hh:mm"
// (seconds truncated, so that the date stays that of CivilDayOf).
std::string MinuteText(CivilInstant instant);

// An offset of China's civil time from UTC as ISO 8601 writes it: "+08:00"
// from 1928 on, "+07:45:40" (Beijing's local mean time) before.
std::string UtcOffsetText(std::chrono::seconds offset);

// The instant of a solar term whose time is known as ISO 8601 writes it, with
// the offset of China's civil time at that instant: 2024-01-06T04:50:10+08:00
// (the date and time of SecondText).
std::string TermInstantText(const wannianli::SolarTerm& term);

// A phase of the Moon to the minute as ISO 8601 writes it, with :00 seconds
// and the offset of China's civil time at its instant, as a term's instant is
// written: 2026-03-03T19:37:00+08:00, 1900-01-15T21:06:00+07:45:40.
std::string MinuteInstantText(const wannianli::MoonPhaseEvent& phase);

// The DTSTAMP of an iCalendar file: SOURCE_DATE_EPOCH when it is set (bad
// input when it is no time stamp), else 00:00 UTC on 1 January of firstYear.
std::chrono::sys_seconds IcsStampOf(int firstYear, const Surroundings& surroundings);

// A time stamp as iCalendar writes a UTC date and time, yyyymmddThhmmssZ.
std::string UtcStamp(std::chrono::sys_seconds instant);
