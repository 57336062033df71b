// Reading what a person types: years, months, dates, times of day, lunar
// dates and the search query.  A reader returns what it read, or rejects the
// text (see Reject) with a message that quotes it and says what is accepted.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The years of the calendar for messages and help, "1600 to 9999".
const std::string& YearsText();

// What a date may look like, for messages: "write it as 2012-4-1, … years
// 1600 to 9999".
const std::string& DateFormsText();

// A Gregorian year the calendar covers.
int ReadYear(const std::string& text);

// A month 1 .. 12.
int ReadMonth(const std::string& text);

// A date of a year the calendar covers, in the forms of wannianli::ParseDate;
// `what` names it in the message ("a start date").
std::chrono::sys_days ReadDate(const std::string& text, std::string_view what = "a date");

// A time of day (seconds optional).
std::chrono::seconds ReadTime(const std::string& text);

// A lunar date written as numbers, lunar year, month and day (2012-4-1 or
// 2012年4月1日), in the leap month of that number when `leap`.  Each number
// in its range (wannianli::LunarDate::ok); whether the date has a day is left
// to the calendar.
wannianli::LunarDate ReadLunarDate(const std::string& text, bool leap);

// The year, month and day pillars of a search query, read by
// wannianli::ParsePillarQuery (three stem-branch pairs with their marks,
// optionally one of the day's double-hours, blanks and punctuation between).
// A query with any problem is bad input, and the message quotes the part not
// understood.
wannianli::DayPillars ReadQuery(std::string_view query, wannianli::Script script);
