// What the window says about one day beyond the grid and the panel: the name
// a screen reader reads for a grid cell, the cell's tooltip, the text that
// Ctrl+C copies, the text of the details view, and the help and time-scale
// texts of the grid.  Written from
// the library's description of the day (wannianli::Describe), so the window
// only hands them to its widgets.  Each takes the script its names and words
// are written in (Simplified unless given); each that takes a date describes
// the day in `scale`, and one that takes a DayInfo writes the day as
// described.
#pragma once

#include <QDate>
#include <QString>

#include "wannianli/calendar.h"

// The whole day in one line, as a screen reader reads a grid cell:
// 2026年12月22日 星期二 农历十一月十四 冬至, the solar term and the festivals
// after the lunar date where the day has any.  Empty for a day outside the
// calendar.
QString DayAccessibleName(QDate date, wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                          wannianli::Script script = wannianli::Script::Simplified);
// Without the day off or working day when `withHoliday` is false (the grid
// shows no such marks then).
QString DayAccessibleName(const wannianli::DayInfo& day, wannianli::Script script = wannianli::Script::Simplified,
                          bool withHoliday = true);

// The cell's name with what colour alone shows on screen: 今天 for the clock's
// date, 已选 for the selected day.
QString CellAccessibleName(const QString& dayName, bool today, bool selected,
                           wannianli::Script script = wannianli::Script::Simplified);

// The tooltip of a grid cell, one fact a line: the date and weekday, the lunar
// date, the day's 干支 (year, month and day), the solar term with its time to
// the minute (冬至 04:50), the festivals; on the first day of a lunar month
// (初一) the time of its new moon after the lunar date (朔：04:50).  Where the
// printed calendars give only the day (before 1929), the term is named
// without a time (大暑（时刻不详）) and the new moon is left out; where their
// lunar date differs from the calendar's own rule, a line after the lunar
// date says what the rule gives (本历法推算：六月初一), in the copied text too.
// Empty for a day outside the calendar.
QString DayTooltip(QDate date, wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                   wannianli::Script script = wannianli::Script::Simplified);
QString DayTooltip(const wannianli::DayInfo& day, wannianli::Script script = wannianli::Script::Simplified);

// What Ctrl+C copies for the selected day: the date with its weekday, the
// lunar date, the six characters, the 纳音 of the year pillar, and the term
// and festivals where the day has any; one line each.
QString DayCopyText(QDate date, wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                    wannianli::Script script = wannianli::Script::Simplified);
QString DayCopyText(const wannianli::DayInfo& day, wannianli::Script script = wannianli::Script::Simplified);

// The details view of a day, one fact a line.  First what the panel shows
// (the date and weekday, the lunar date with the year's animal, the six
// characters, the 纳音 of the year, the twelve double-hours in two lines of
// six), with the new moon on 初一, the solar term with its time, the
// festivals and the day by notice as the tooltip writes them; after a blank
// line the almanac: 建除 (建除：成), 值神 with 黄道 or 黑道 (值神：司命 黄道),
// the clash and the 煞 (冲煞：冲龙 丙辰 煞北), the mansion (星宿：室火猪 吉),
// 彭祖百忌, the pentad (物候), 数九 and 三伏 with the day of the period where
// the day is in one (数九：三九第5天), and the Moon's phase with the phase
// that falls on the day and its minute (月相：满月 望 21:38); after a blank
// line the time scale.
QString DayDetailsText(const wannianli::DayInfo& day, wannianli::TimeScale scale,
                       wannianli::Script script = wannianli::Script::Simplified);

// The time of a solar term on the day, to the minute (cut, not rounded, so a
// term at 23:59:40 stays on its day), e.g. 冬至 04:50; empty on a day without
// a term.
QString SolarTermWithTime(QDate date, wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                          wannianli::Script script = wannianli::Script::Simplified);

// On the first day of a lunar month, the time of the new moon that begins it,
// cut to the minute as the terms are ("04:50"); empty on any other day.
QString NewMoonTime(QDate date, wannianli::TimeScale scale = wannianli::TimeScale::Dynamical);

// The festivals of the day joined by 、, e.g. 春节; empty on most days.
QString FestivalText(QDate date, wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                     wannianli::Script script = wannianli::Script::Simplified);

// The reckoning the calendar is computed in, for the grid's tooltip, the
// details and the context menu: the name of its item in the menu
// (按本历法推算, 按世界时（ΔT）推算, 按历史历书), the one name it has in the window.
QString TimeScaleStatus(wannianli::TimeScale scale, wannianli::Script script = wannianli::Script::Simplified);

// The keys of the grid, the items of its menu and the keys of the list of
// found dates, then the time scale in use: what F1 shows.
QString GridHelpText(wannianli::TimeScale scale, wannianli::Script script = wannianli::Script::Simplified);

// The grid's accessible description: a line that says where the keys are told
// (F1), short enough to hear each time the grid takes the focus.
QString GridDescription(wannianli::Script script = wannianli::Script::Simplified);
