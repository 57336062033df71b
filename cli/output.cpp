#include "output.h"

#include "texts.h"
#include "time_text.h"

using texts::Say;
using wannianli::Script;

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + '\n';
  return out;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(separator) : std::string()) + parts[i];
  return out;
}

std::string NameOf(wannianli::Ganzhi ganzhi) { return std::string(wannianli::Name(ganzhi)); }

std::string HourText(wannianli::Ganzhi hour, Script script) { return NameOf(hour) + std::string(Say("时", script)); }

std::string PillarsText(const wannianli::Pillars& pillars, Script script) {
  std::string text = NameOf(pillars.year);
  text.append("年 ")
      .append(wannianli::Name(pillars.month))
      .append("月 ")
      .append(wannianli::Name(pillars.day))
      .append("日");
  if (pillars.hour) text.append(" ").append(HourText(*pillars.hour, script));
  return text;
}

std::vector<std::string> HourNames(wannianli::Ganzhi day) {
  std::vector<std::string> names;
  for (const wannianli::Ganzhi hour : wannianli::DoubleHoursOf(day)) names.push_back(NameOf(hour));
  return names;
}

nlohmann::json Versioned(nlohmann::json document) {
  document["version"] = kJsonVersion;
  return document;
}

nlohmann::json WithLunarDate(const wannianli::LunarDate& lunar, Script script, nlohmann::json document) {
  document["lunar"] = wannianli::LunarDateText(lunar, kMonthStyle, script);
  document["lunarYear"] = lunar.year;
  document["lunarMonth"] = lunar.month.number;
  document["leap"] = lunar.month.leap;
  document["lunarDay"] = lunar.day;
  return document;
}

nlohmann::json TermJson(const wannianli::SolarTerm& term, Script script) {
  const bool known = term.timeKnown;
  return {{"index", term.index},
          {"name", wannianli::SolarTermName(term.index, script)},
          {"date",
           DateKeyText(std::chrono::sys_days{std::chrono::floor<std::chrono::days>(term.instant).time_since_epoch()})},
          {"local", known ? nlohmann::json(TermInstantText(term)) : nlohmann::json()},
          {"julianDay", known ? nlohmann::json(wannianli::JulianDayOf(*term.moment)) : nlohmann::json()},
          {"tt", known ? nlohmann::json(term.moment->julianEphemerisDay) : nlohmann::json()}};
}

nlohmann::json PhaseJson(const wannianli::MoonPhaseEvent& event, Script script) {
  return {{"phase", wannianli::MoonPhaseName(event.phase, script)},
          {"time", MinuteInstantText(event)},
          {"julianDay", wannianli::JulianDayOf(event.moment)},
          {"tt", event.moment.julianEphemerisDay}};
}

nlohmann::json WithWeekday(std::chrono::sys_days day, Script script, nlohmann::json document) {
  const std::chrono::weekday weekday{day};
  document["weekday"] = weekday.c_encoding();
  document["weekdayName"] = wannianli::WeekdayName(weekday, script);
  return document;
}
