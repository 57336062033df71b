// The panel of one day, as nongli day prints it whole and the month view
// prints its first lines under today's month.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"

struct DayPanel {
  wannianli::DayInfo info;  // what the calendar says about the day
  bool isToday = false;
  // The pillars at the time of day, by the instant rule, the hour's among
  // them (from 23:00 the next day's).
  wannianli::Pillars moment;
  wannianli::Script script = wannianli::Script::Simplified;  // of the names and the labels
};

// The panel of `date` at `timeOfDay`; nothing outside the days covered.
std::optional<DayPanel> PanelOf(std::chrono::sys_days date, std::chrono::seconds timeOfDay, bool isToday,
                                const Context& context);

// Its lines: 日期, 农历, 干支 and 纳音; `full` adds 时辰 and 八字, then on a
// day with a solar term 节气 (its name and local time), on a festival 节日,
// and on a day off or working day by notice 假日 (wannianli::HolidayText),
// then the almanac: 建除, 值神 (黄道 or 黑道), 冲煞, 星宿 (吉 or 凶), 彭祖,
// 物候, 数九 and 三伏 on their days, and 月相 with the phase that falls on the
// day and its local time, hh:mm.
std::vector<std::string> PanelLines(const DayPanel& panel, bool full);
