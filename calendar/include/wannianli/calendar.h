// wannianli: the Chinese lunisolar calendar of the Gregorian years 1600–9999,
// computed by default, or as it was printed and used (see Reckoning).
//
// The solar terms come from a solar ephemeris (a 50-term series for the Sun,
// IAU 1980 nutation, IAU 1976 precession, annual aberration), the new moons
// from a closed-form series.  A lunar month runs from the day of a new moon to
// the day before the next; the month holding the winter solstice is month 11;
// when two such months are thirteen months apart, the first month between them
// without a principal term is the leap month and repeats the number of the
// month before it.
//
// Days are civil days of China: local mean time of 116°25′ E (UTC+7:45:40)
// before 1928, UTC+8 from 1928 on.  Astronomical instants are computed in
// dynamical time; how they become civil time, or whether the printed
// calendars decide, is the choice of Reckoning below.
//
// Every function is pure and safe to call from many threads at once; nothing
// needs to be prepared first.  A year is computed on first use (some tens of
// microseconds) and kept in a small internal cache.  The only functions that
// read anything outside the program are Holidays::AddFile and LoadHolidays
// (notice files of public holidays); the library reads no clock.
//
// Texts are UTF-8, in simplified characters unless a function is asked for
// traditional ones (see Script).
//
// This header includes the whole library; its parts may also be included
// alone:
//   wannianli/dates.h        the range, Reckoning, Script, Julian Day Numbers
//   wannianli/lunar_dates.h  LunarMonth, LunarDate, ToLunar, GregorianDayOf
//                            (ToGregorian, WhyNoDay), LeapMonthOf,
//                            LengthOf, MonthsOf
//   wannianli/ganzhi.h       Ganzhi, its names and 纳音, pillars, FindDays
//   wannianli/instant.h      astronomical instants (TT or UT) and their
//                            civil time, CivilTimeOf, UtcOffsetOf
//   wannianli/sky.h          the solar terms and the Moon's phases
//   wannianli/holidays.h     days off and working days by notice, their files
//   wannianli/almanac.h      the almanac of a day
//   wannianli/days.h         CalendarDay, festivals, DayInfo and Describe,
//                            lunar anniversaries
//   wannianli/names.h        names of lunar months, days and years, cell texts
//   wannianli/text_input.h   reading typed dates, times, lunar dates and the
//                            pillars of a search
//   wannianli/print.h        a day as ISO 8601 (IsoDateText), operator<< for
//                            every value type
//   wannianli/floor_mod.h    FloorMod, the remainder the cycles count with
#pragma once

#include "wannianli/almanac.h"
#include "wannianli/dates.h"
#include "wannianli/days.h"
#include "wannianli/ganzhi.h"
#include "wannianli/holidays.h"
#include "wannianli/instant.h"
#include "wannianli/lunar_dates.h"
#include "wannianli/names.h"
#include "wannianli/print.h"
#include "wannianli/sky.h"
#include "wannianli/text_input.h"
