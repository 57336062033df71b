// What the outputs of nongli's commands are made of: the month style of all
// of them, lines, the texts of pillars, and the numbers of a lunar date in
// JSON.  What a day is comes from the calendar library (Describe and the
// names); this is only how nongli writes it.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// nongli writes the eleventh and twelfth lunar months 冬月 and 腊月 (闰冬月,
// 臘月 in traditional) in every output: text, JSON, the month and year views,
// their grid cells and the iCalendar file.
inline constexpr wannianli::MonthStyle kMonthStyle = wannianli::MonthStyle::Named;

// Each text followed by a line break.
std::string Lines(const std::vector<std::string>& lines);

std::string Joined(const std::vector<std::string>& parts, std::string_view separator);

std::string NameOf(wannianli::Ganzhi ganzhi);

// An hour pillar with its mark, e.g. 戊子时 (戊子時).
std::string HourText(wannianli::Ganzhi hour, wannianli::Script script);

// Year, month and day pillars, e.g. 壬辰年 壬子月 丙辰日; with the hour pillar
// when there is one, e.g. 壬辰年 壬子月 丙辰日 戊子时.
std::string PillarsText(const wannianli::Pillars& pillars, wannianli::Script script);

// The twelve double-hours of a day whose pillar is `day`, 子 to 亥.
std::vector<std::string> HourNames(wannianli::Ganzhi day);

// The version of the JSON shape, the "version" of every document (the
// schema nongli.schema.json describes it): raised when a key goes away or
// changes its meaning; keys may be added without it.
inline constexpr int kJsonVersion = 1;

// `document` with "version" added.
nlohmann::json Versioned(nlohmann::json document);

// `document` with a lunar date added, as every JSON document of nongli holds
// one: lunar (in words, without 日), lunarYear, lunarMonth, leap and
// lunarDay, the numbers as solar reads them.
nlohmann::json WithLunarDate(const wannianli::LunarDate& lunar, wannianli::Script script, nlohmann::json document);

// A solar term as every JSON document of nongli holds one: index (0 小寒 ..
// 23 冬至), name, date (its civil day), local (the instant in ISO 8601 with
// the offset of China's civil time) and julianDay (the Julian Day of the
// instant, in dynamical time by default, universal time with --ut); local
// and julianDay are null where only the day is known.
nlohmann::json TermJson(const wannianli::SolarTerm& term, wannianli::Script script);

// A phase of the Moon as every JSON document of nongli holds one: phase (朔,
// 上弦, 望 or 下弦) and time, its instant to the minute with the offset of
// China's civil time (MinuteInstantText).
nlohmann::json PhaseJson(const wannianli::MoonPhaseEvent& event, wannianli::Script script);

// The weekday of a day as a number 0 (Sunday) .. 6 and as its one-character
// name: weekday and weekdayName.
nlohmann::json WithWeekday(std::chrono::sys_days day, wannianli::Script script, nlohmann::json document);
