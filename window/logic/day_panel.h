// The texts of the selected-day panel: the date, its lunar date, the
// stems-and-branches of its year, month and day, the 纳音 of the year, the
// day's twelve double-hours and the line that adds the current double-hour.
// Computed from the year table and the stems-and-branches module, so the
// window only copies them into its labels.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "date_ganzhi.h"
#include "local_clock.h"
#include "year_table.h"

struct DayPanel {
  QString Lb选定日;     // "yyyy-mm-dd"
  QString Lb年代;       // lunar date, e.g. 壬辰(龙)年闰四月初一
  QString Lb年月日;     // e.g. 辛卯年 辛丑月 庚辰日
  QString Lb纳音;       // 纳音 of the lunar year that begins in the displayed year
  QString Lb时辰顺序;   // the twelve double-hours, each followed by one blank
  QString Text干支;     // year, month, day (moved to the next day from 23:00) and hour
  bool isToday = false; // the selected date is the clock's date
};

// The panel for day dayText ("1" .. "31") of month monthText of year yearText
// as the selectors and the grid show them.  Makes the table hold the year
// first.  `shown` is what the panel shows now: the lunar date and the 纳音 keep
// their texts when the table has nothing for them.  Returns nothing when the
// texts are no date (an empty cell): then nothing changes.
std::optional<DayPanel> SelectDayPanel(YearTable& table, const QString& yearText, const QString& monthText,
                                       const QString& dayText, const ModuleQuenboXelmar::LocalDateTime& now,
                                       const DayPanel& shown = {});

// Local date and time as the clock label shows them: 2012年04月15日09时05分07秒.
QString ClockText(const ModuleQuenboXelmar::LocalDateTime& now);

