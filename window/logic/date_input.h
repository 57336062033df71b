// A date typed into a box of the window (the search's start and end boxes, the
// go-to-date box): the date, or the message that says what is wrong with the
// text.  Every message names the box, the accepted forms and the calendar's
// years, taken from the library's range.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

struct DateInput {
  std::optional<QDate> date;  // set when the text is a date of the calendar
  QString message;            // otherwise what to tell the user
};

// The calendar's years for messages: 1600 至 9999.
QString CalendarYearRange();

// caption names the box in the message, e.g. 起始日期.  An empty (or blank)
// box, a text that is no date in an accepted form, and a date outside the
// calendar's years each get their own message.
DateInput ReadDateInput(const QString& caption, const QString& text);
