// A date typed into a box of the window (the search's start and end boxes, the
// go-to-date box): the date, or the message that says what is wrong with the
// text.  Every text is read as the library reads typed text, full-width
// characters and the input method's blank and punctuation included.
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
// an accepted form (ParseDateText) is quoted.  Each message names the box, the
// accepted forms and the calendar's years.  The message is in `script`
// (caption is given in it already).
DateInput ReadDateInput(const QString& caption, const QString& text,
                        wannianli::Script script = wannianli::Script::Simplified);

// What the go-to-date box reads, reckoned in `scale`: a Gregorian date in the
// forms of wannianli::ParseDate (2026-12-25, 2026/12/25, 2026.12.25,
// 2026年12月25日), a month alone (2026-12, 2026年12月: its 1st), or a lunar
// date as wannianli::ParseLunarDate reads it, 农历 before it or its month and
// day in words (农历2026年正月十五, 农历2033年闰冬月初一, 农历2026-1-15).  A text
// in one of these forms that names no day of the calendar is told why, in the
// library's words where it has them: 日期“2023-2-29”不存在：2023年2月只有28天。,
// 日期“农历2024年正月三十”不存在：甲辰年正月只有二十九天。, 日期“2026-13”不存在：
// 一年只有12个月。, a lunar date beyond the calendar's ends
// 日期“农历9999年腊月三十”超出日历：己亥年腊月三十在9999-12-31之后。, and for a
// year outside the calendar 日期“1599-12-31”不在 1600 至 9999 年之间。  Other texts get the
// messages of ReadDateInput for the box 日期.
DateInput ReadGoToDate(const QString& text, wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                       wannianli::Script script = wannianli::Script::Simplified);
