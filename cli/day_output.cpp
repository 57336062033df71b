// nongli day, bazi and hours: one day, its stems and branches and those of a
// moment in it.
#include <nlohmann/json.hpp>

#include "day_panel.h"
#include "json_text.h"
#include "output.h"
#include "readers.h"
#include "runners.h"
#include "texts.h"
#include "time_text.h"

using namespace std::chrono;
using nlohmann::json;
using texts::Say;
using wannianli::Script;

namespace {

// The moment a double-hour (1 = 子 … 12 = 亥) begins on a day: 子 at the
// day's midnight, so that its day pillar stays the day's (the 子 hour that
// begins at 23:00 opens the next day), then 丑 at 01:00 and every two hours
// on, 亥 at 21:00.
seconds BeginningOfDoubleHour(int hour) { return hour == 1 ? hours{0} : hours{2 * hour - 3}; }

// Reads the date's count of days as a local calendar day and adds the time of day, so 2024-01-01
// with 13:30:00 gives that day's local 13:30:00.
local_seconds MomentOf(sys_days date, seconds timeOfDay) { return local_seconds{date.time_since_epoch()} + timeOfDay; }

// The name of the solar term of a day and its local time of day, hh:mm
// (时刻不详 where the printed calendars give only its day).
std::string TermText(const wannianli::SolarTerm& term, Script script) {
  // Characters 11 to 15 of the second text are the hh:mm after the date and its separator, e.g.
  // "2024-02-04 16:27:08" gives "16:27"; a term whose time is not known keeps only its name and
  // 时刻不详.
  return std::string(wannianli::SolarTermName(term.index, script)) + " " +
         (term.timeKnown ? SecondText(term.instant).substr(11, 5) : std::string(Say("时刻不详", script)));
}

// The names keep the library's order of the day's festivals; a day without any gives an empty
// list, so the panel leaves out its 节日 line and the JSON has an empty array.
std::vector<std::string> FestivalNames(const wannianli::DayInfo& info, Script script) {
  std::vector<std::string> names;
  for (const wannianli::Festival festival : info.festivals)
    names.emplace_back(wannianli::FestivalName(festival, script));
  return names;
}

// A day n of a period of the almanac, e.g. 一九第1天, 初伏第3天.
std::string PeriodText(std::string_view name, const wannianli::AlmanacPeriod& period) {
  // The name comes first, then the day number of the period: day 3 of 初伏 gives 初伏第3天.
  return std::string(name) + "第" + std::to_string(period.day) + "天";
}

// The almanac of a day as the panel's lines, grouped: the day's duty and
// spirit, its clash and mansion, the sayings of its pillar, the season
// (pentad, 数九, 三伏), the Moon.
std::vector<std::string> AlmanacLines(const wannianli::DayInfo& info, Script script) {
  const wannianli::Almanac& almanac = info.almanac;
  // The two sayings come from the day pillar, not from the year's or the moment's.
  const std::array<std::string_view, 2> sayings = wannianli::PengzuSayings(info.pillars.day, script);
  // These six lines are on every full panel in this order; 数九 and 三伏 follow only on days inside
  // those periods, and the Moon's line always comes last.
  std::vector<std::string> lines = {
      "建除  " + std::string(wannianli::DutyName(almanac.duty, script)),
      "值神  " + std::string(wannianli::SpiritName(almanac.spirit, script)) + " " +
          std::string(wannianli::PathName(almanac.yellowPath, script)),
      std::string(Say("冲煞", script)) + "  " + std::string(Say("冲", script)) +
          std::string(wannianli::AnimalName(almanac.clash.Branch(), script)) + "（" +
          std::string(wannianli::Name(almanac.clash, script)) + "） 煞" +
          std::string(wannianli::DirectionName(almanac.sha, script)),
      "星宿  " + std::string(wannianli::MansionFullName(almanac.mansion, script)) + " " +
          std::string(wannianli::OmenName(almanac.mansionAuspicious, script)),
      "彭祖  " + std::string(sayings[0]) + " " + std::string(sayings[1]),
      "物候  " + std::string(wannianli::PentadName(almanac.pentad, script)),
  };
  if (almanac.nine)
    lines.push_back(std::string(Say("数九", script)) + "  " +
                    PeriodText(wannianli::NineName(almanac.nine->number, script), *almanac.nine));
  if (almanac.dogDays)
    lines.push_back("三伏  " + PeriodText(wannianli::DogDaysName(almanac.dogDays->number, script), *almanac.dogDays));
  std::string moon = "月相  " + std::string(wannianli::MoonShapeName(almanac.moon, script));
  // Each phase that falls on the day is added after the Moon's shape with its time of day, the
  // minute text without its date, e.g. "月相  … 望 14:05".
  for (const wannianli::MoonPhaseEvent& event : almanac.moonEvents)
    moon +=
        "  " + std::string(wannianli::MoonPhaseName(event.phase, script)) + " " + MinuteText(event.instant).substr(11);
  lines.push_back(moon);
  return lines;
}

// A period of the almanac in JSON, {"name": "一九", "day": 1}, or null.
json PeriodJson(const std::optional<wannianli::AlmanacPeriod>& period, std::string_view (*name)(int, Script),
                Script script) {
  // Taking the naming function as a pointer lets 数九 and 三伏 share this one form; a day outside the
  // period gives null rather than a missing key.
  return period ? json{{"name", name(period->number, script)}, {"day", period->day}} : json();
}

// The same almanac as AlmanacLines, keyed for scripts: yellowPath is the library's value itself
// rather than its name, and the mansion comes both short and full.
json AlmanacJson(const wannianli::DayInfo& info, Script script) {
  const wannianli::Almanac& almanac = info.almanac;
  json events = json::array();
  for (const wannianli::MoonPhaseEvent& event : almanac.moonEvents) events.push_back(PhaseJson(event, script));
  const std::array<std::string_view, 2> sayings = wannianli::PengzuSayings(info.pillars.day, script);
  return {{"duty", wannianli::DutyName(almanac.duty, script)},
          {"spirit", wannianli::SpiritName(almanac.spirit, script)},
          {"yellowPath", almanac.yellowPath},
          {"clash", wannianli::AnimalName(almanac.clash.Branch(), script)},
          {"clashGanzhi", wannianli::Name(almanac.clash, script)},
          {"sha", wannianli::DirectionName(almanac.sha, script)},
          {"mansion", wannianli::MansionName(almanac.mansion, script)},
          {"mansionName", wannianli::MansionFullName(almanac.mansion, script)},
          {"pengzu", {sayings[0], sayings[1]}},
          {"pentad", wannianli::PentadName(almanac.pentad, script)},
          {"nine", PeriodJson(almanac.nine, wannianli::NineName, script)},
          {"dogDays", PeriodJson(almanac.dogDays, wannianli::DogDaysName, script)},
          {"moonPhase", wannianli::MoonShapeName(almanac.moon, script)},
          {"moonEvents", events}};
}

}  // namespace

// Nothing comes back when the library cannot describe the day (its holidays read through the
// context), cannot give the moment's pillars by the instant rule, or gives them without an hour
// pillar.
std::optional<DayPanel> PanelOf(sys_days date, seconds timeOfDay, bool isToday, const Context& context) {
  std::optional<wannianli::DayInfo> info = wannianli::Describe(date, context.Holidays(), context.scale);
  const std::optional<wannianli::Pillars> moment =
      wannianli::PillarsOf(MomentOf(date, timeOfDay), wannianli::PillarRule::Instant, context.scale);
  if (!info || !moment || !moment->hour) return std::nullopt;
  return DayPanel{std::move(*info), isToday, *moment, context.script};
}

// Four lines are on every panel: date (with 今天 on the clock's day), lunar date, the day's pillars
// and the year's nayin; full adds the hours, the moment's pillars, term, festivals, holiday and
// the almanac.
std::vector<std::string> PanelLines(const DayPanel& panel, bool full) {
  const Script script = panel.script;
  const wannianli::DayInfo& info = panel.info;
  // Where the library also has a computed lunar date, the lunar line marks its date as the printed
  // almanac's (历书) and adds the month and day the reckoning gives.
  std::vector<std::string> lines = {
      "日期  " + DateKeyText(info.date) + (panel.isToday ? "  今天" : ""),
      std::string(Say("农历", script)) + "  " + wannianli::LunarDateText(info.lunar, kMonthStyle, script) +
          (info.computedLunar ? std::string(Say("（历书）", script)) + "，" + std::string(Say("本历法推算为", script)) +
                                    wannianli::LunarMonthName(info.computedLunar->month, kMonthStyle, script) +
                                    std::string(wannianli::LunarDayName(info.computedLunar->day, script))
                              : std::string()),
      "干支  " + PillarsText(info.pillars, script),
      std::string(Say("纳音", script)) + "  " + std::string(wannianli::Nayin(info.pillars.year, script)),
  };
  if (full) {
    // The twelve hour names follow from the day pillar; the 八字 line after them is of the moment
    // asked for.
    lines.push_back(std::string(Say("时辰", script)) + "  " + Joined(HourNames(info.pillars.day), " "));
    lines.push_back("八字  " + PillarsText(panel.moment, script));
    if (info.term) lines.push_back(std::string(Say("节气", script)) + "  " + TermText(*info.term, script));
    if (!info.festivals.empty())
      lines.push_back(std::string(Say("节日", script)) + "  " + Joined(FestivalNames(info, script), " "));
    if (info.holiday)
      lines.push_back(std::string(Say("假日", script)) + "  " + wannianli::HolidayText(*info.holiday, script));
    const std::vector<std::string> almanac = AlmanacLines(info, script);
    lines.insert(lines.end(), almanac.begin(), almanac.end());
  }
  return lines;
}

Outcome DayCommand(const Arguments& read, Context& context) {
  const sys_days date = ReadDate(read.positional[0]);
  const ModuleQuenboXelmar::LocalDateTime& now = context.surroundings.now;
  const std::optional<std::string> time = read.ValueOf("--time");
  // Without --time the moment is the clock's time of day, read once at the start, so a day other
  // than today is shown at the current time.
  const seconds timeOfDay = time ? ReadTime(*time) : now.timeOfDay;
  const std::optional<DayPanel> panel = PanelOf(date, timeOfDay, date == sys_days{now.date}, context);
  // A day the panel cannot be made for is bad input, not status 1.
  if (!panel) Reject(Quoted(read.positional[0]) + " cannot be shown; " + DateFormsText());
  if (!read.Has("--json")) return {0, Lines(PanelLines(*panel, true)), {}};
  const Script script = context.script;
  const wannianli::DayInfo& info = panel->info;
  // Absent parts are null (term, holiday, computedLunar) or an empty array (festivals), so every
  // key is always present.
  json document = {
      {"date", DateKeyText(date)},
      {"today", panel->isToday},
      {"ganzhi", PillarsText(info.pillars, script)},
      {"nayin", wannianli::Nayin(info.pillars.year, script)},
      {"hours", HourNames(info.pillars.day)},
      {"bazi", PillarsText(panel->moment, script)},
      {"term", info.term ? TermJson(*info.term, script) : json()},
      {"festivals", FestivalNames(info, script)},
      {"holiday", info.holiday
                      ? json{{"name", texts::HolidayName(info.holiday->name, script)}, {"offDay", info.holiday->offDay}}
                      : json()},
      {"computedLunar", info.computedLunar ? WithLunarDate(*info.computedLunar, script, json::object()) : json()},
      {"almanac", AlmanacJson(info, script)}};
  // The lunar date and then the weekday are merged into the document before the version is added
  // around it.
  return {
      0, JsonText(Versioned(WithWeekday(date, script, WithLunarDate(info.lunar, script, std::move(document))))), {}};
}

// DATE with an optional HOUR: without it the day's pillars are printed, with it those of the
// moment the double-hour begins.
Outcome BaziCommand(const Arguments& read, Context& context) {
  const Script script = context.script;
  const sys_days date = ReadDate(read.positional[0]);
  std::optional<int> hour;
  if (read.positional.size() > 1) {
    // Anything but a whole number from 1 to 12 is rejected, so BeginningOfDoubleHour gets only
    // hours it covers.
    hour = NumberIn(read.positional[1], 1, 12);
    if (!hour)
      Reject(Quoted(read.positional[1]) +
             " is not a double-hour; give 1 to 12 (1 = 子 23:00-01:00, 2 = 丑, … 12 = 亥)");
  }
  // The day by the day rule; the moment the double-hour begins by the
  // instant rule.
  const std::optional<wannianli::Pillars> day = wannianli::PillarsOf(date, context.scale);
  std::optional<wannianli::Pillars> moment;
  // E.g. hour 3 (寅) begins at 2 × 3 − 3 = 3 hours, 03:00; hour 1 (子) at 00:00 of the date, so its
  // day pillar stays the date's.
  if (hour)
    moment = wannianli::PillarsOf(MomentOf(date, BeginningOfDoubleHour(*hour)), wannianli::PillarRule::Instant,
                                  context.scale);
  // Either set of pillars missing makes the date bad input.
  if (!day || (hour && !moment)) Reject(Quoted(read.positional[0]) + " cannot be shown; " + DateFormsText());
  const std::string six = PillarsText(*day, script);
  // The text output is one line, the moment's pillars when an hour was given, else the day's; the
  // JSON gives both, bazi null without an hour.
  if (!read.Has("--json")) return {0, (moment ? PillarsText(*moment, script) : six) + '\n', {}};
  return {0,
          JsonText(Versioned({{"date", DateKeyText(date)},
                              {"hour", hour ? json(*hour) : json()},
                              {"ganzhi", six},
                              {"bazi", moment ? json(PillarsText(*moment, script)) : json()},
                              {"nayin", wannianli::Nayin(day->year, script)}})),
          {}};
}

Outcome HoursCommand(const Arguments& read, Context&) {
  const sys_days date = ReadDate(read.positional[0]);
  // The hour names come from the date's day ganzhi alone; the context is not used, so the time
  // scale and the script do not change this output.
  const std::vector<std::string> names = HourNames(wannianli::DayGanzhi(date));
  if (read.Has("--json")) return {0, JsonText(Versioned({{"date", DateKeyText(date)}, {"hours", names}})), {}};
  return {0, Joined(names, " ") + '\n', {}};
}
