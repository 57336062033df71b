// nongli moon: the Moon's four principal phases of a year or a month, with
// their local date and time, as the calendar library computes them.
#include <nlohmann/json.hpp>

#include "json_text.h"
#include "output.h"
#include "readers.h"
#include "runners.h"
#include "time_text.h"

using namespace std::chrono;
using nlohmann::json;

Outcome MoonCommand(const Arguments& read, Context& context) {
  const int year = ReadYear(read.positional[0]);
  // month 0: the whole year.
  const int month = read.positional.size() > 1 ? ReadMonth(read.positional[1]) : 0;
  const std::chrono::year y{year};
  const sys_days from = month ? sys_days{y / std::chrono::month(unsigned(month)) / 1} : sys_days{y / January / 1};
  const sys_days to = month ? sys_days{y / std::chrono::month(unsigned(month)) / last} : sys_days{y / December / 31};
  const std::vector<wannianli::MoonPhaseEvent> phases = wannianli::MoonPhasesBetween(from, to, context.scale);
  if (read.Has("--json")) {
    json list = json::array();
    for (const wannianli::MoonPhaseEvent& phase : phases) list.push_back(PhaseJson(phase, context.script));
    json document = {{"year", year}, {"phases", list}};
    if (month) document["month"] = month;
    return {0, JsonText(Versioned(std::move(document))), {}};
  }
  // 2026-03-03 二 19:37 望
  std::string out;
  for (const wannianli::MoonPhaseEvent& phase : phases) {
    const std::string minute = MinuteText(phase.instant);
    out += minute.substr(0, 10) + ' ' +
           std::string(wannianli::WeekdayName(weekday{CivilDayOf(phase.instant)}, context.script)) + ' ' +
           minute.substr(11) + ' ' + std::string(wannianli::MoonPhaseName(phase.phase, context.script)) + '\n';
  }
  return {0, out, {}};
}
