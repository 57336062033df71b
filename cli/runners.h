// The commands of nongli, each reading its arguments and making its output
// (text or JSON).  Bad input is rejected with BadInput; see arguments.h.
#pragma once

#include "arguments.h"
#include "commands.h"

// A command: reads what the command line gave it and makes its output.
using Runner = Outcome(const Arguments& read, Context& context);

// Conversions and year lists (date_output.cpp).
Runner TableCommand, TermsCommand, LunarCommand, SolarCommand;

// One day and its stems and branches (day_output.cpp).
Runner DayCommand, BaziCommand, HoursCommand;

// The date search (search_output.cpp).
Runner SearchCommand;

// The days off and working days of a year's notice (holiday_output.cpp).
Runner HolidaysCommand;

// The Gregorian days of a lunar month and day, year after year
// (anniversary_output.cpp).
Runner YearlyCommand;

// The Moon's phases of a year or a month (moon_output.cpp).
Runner MoonCommand;

// nongli, nongli YEAR, nongli YEAR MONTH, and the iCalendar file
// (calendar_output.cpp).
Runner CalendarCommand, IcsCommand;
