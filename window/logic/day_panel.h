// The texts of the selected-day panel: the date, its lunar date, the
// stems-and-branches of its year, month and day, the 纳音 of the year, the
// day's twelve double-hours and the line that adds the current double-hour.
// Computed from the library's description of the day, so the window only
// copies them into its labels; the names and the word 时 (時) in the script
// asked for.
#pragma once

#include <QDate>
#include <QString>
#include <chrono>
#include <optional>

#include "local_clock.h"
#include "wannianli/calendar.h"

struct DayPanel {
  QDate day;             // the selected day
  QString date;          // "yyyy-mm-dd"
  QString lunarDate;     // e.g. 壬辰(龙)年闰四月初一; 冬月 and 腊月 read 十一月 and 十二月
  QString pillars;       // e.g. 辛卯年 辛丑月 庚辰日; the year changes at 立春
  QString nayin;         // 纳音 of the year pillar shown in `pillars` (it changes at 立春)
  QString doubleHours;   // the twelve double-hours, each followed by one blank
  QString ganzhiNow;     // year, month, day (moved to the next day from 23:00) and the current hour
  bool isToday = false;  // the selected day is the clock's date
};

// The panel of a described day, with the current double-hour of `now`'s time
// of day on that day.  Year and month in ganzhiNow follow the day rule, as in
// `pillars`: they change on the day of the term, never at an hour of it.
DayPanel DayPanelOf(const wannianli::DayInfo& day, const ModuleQuenboXelmar::LocalDateTime& now,
                    wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                    wannianli::Script script = wannianli::Script::Simplified);

// The same for a day; nothing for a day outside FirstDay .. LastDay.
std::optional<DayPanel> DayPanelOf(std::chrono::sys_days day, const ModuleQuenboXelmar::LocalDateTime& now,
                                   wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                                   wannianli::Script script = wannianli::Script::Simplified);

// Local date and time as the clock label shows them: 2012年04月15日09时05分07秒
// (09時05分07秒 in traditional).
QString ClockText(const ModuleQuenboXelmar::LocalDateTime& now,
                  wannianli::Script script = wannianli::Script::Simplified);

// The same to the minute, 2012年04月15日09时05分: the clock's accessible name,
// which changes once a minute.
QString ClockMinuteText(const ModuleQuenboXelmar::LocalDateTime& now,
                        wannianli::Script script = wannianli::Script::Simplified);
