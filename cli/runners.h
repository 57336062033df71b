// The commands of nongli, each reading its arguments and making its output
// (text or JSON).  Bad input is rejected with BadInput; see arguments.h.
#pragma once

#include "arguments.h"
#include "commands.h"

// Conversions and year lists (date_output.cpp).
Outcome TableCommand(const Arguments& read, Context& context);
Outcome TermsCommand(const Arguments& read, Context& context);
Outcome LunarCommand(const Arguments& read, Context& context);
Outcome SolarCommand(const Arguments& read, Context& context);

// One day and its stems and branches (day_output.cpp).
Outcome DayCommand(const Arguments& read, Context& context);
Outcome BaziCommand(const Arguments& read, Context& context);
Outcome HoursCommand(const Arguments& read, Context& context);

// The date search (search_output.cpp).
Outcome SearchCommand(const Arguments& read, Context& context);

// The days off and working days of a year's notice (holiday_output.cpp).
Outcome HolidaysCommand(const Arguments& read, Context& context);

// The Gregorian days of a lunar month and day, year after year
// (anniversary_output.cpp).
Outcome YearlyCommand(const Arguments& read, Context& context);

// The Moon's phases of a year or a month (moon_output.cpp).
Outcome MoonCommand(const Arguments& read, Context& context);

// nongli, nongli YEAR, nongli YEAR MONTH, and the iCalendar file
// (calendar_output.cpp).
Outcome CalendarCommand(const Arguments& read, Context& context);
Outcome IcsCommand(const Arguments& read, Context& context);
