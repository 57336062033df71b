// A date typed into a box of the window (the search's start and end boxes, the
// go-to-date box): the date, or the message that says what is wrong with the
// text.  Every message names the box, the accepted forms and the calendar's
// years.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "wannianli/calendar.h"

struct DateInput {
  std::optional<QDate> date;  // set when the text is a date of the calendar
  QString message;            // otherwise what to tell the user
};

// caption names the box in the message, e.g. 起始日期.  An empty (or blank)
// box is said to be empty; any other text that is no date of the calendar in
// an accepted form (ParseDateText) is quoted.  The message is in `script`
// (caption is given in it already).
DateInput ReadDateInput(const QString& caption, const QString& text,
                        wannianli::Script script = wannianli::Script::Simplified);
