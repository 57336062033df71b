// nongli holidays: the days off and the make-up working days of a year's
// notice, as the calendar library knows them (built in, or from a file of
// the data directories).
#include <nlohmann/json.hpp>

#include "json_text.h"
#include "output.h"
#include "readers.h"
#include "runners.h"
#include "texts.h"
#include "time_text.h"

using namespace std::chrono;
using nlohmann::json;
using wannianli::Script;

namespace {

// Where a person puts the file of a year that has no notice, and what the
// file is.
std::string NoNoticeText(int year, const Surroundings& surroundings) {
  return "no notice of days off and working days is known for " + std::to_string(year) + "; put the year's file " +
         std::to_string(year) + ".json, in the format the holiday-cn project publishes, into " +
         surroundings.holidayFolder + " (see nongli(1))";
}

}  // namespace

Outcome HolidaysCommand(const Arguments& read, Context& context) {
  const int year = ReadYear(read.positional[0]);
  const Script script = context.script;
  const wannianli::Holidays& holidays = context.Holidays();
  const bool known = holidays.Knows(year);
  const auto days = holidays.DaysOf(year);
  const std::string message = known ? std::string() : NoNoticeText(year, context.surroundings);
  const int status = known ? 0 : 1;
  if (read.Has("--json")) {
    json list = json::array();
    for (const auto& [day, holiday] : days)
      list.push_back(WithWeekday(day, script,
                                 {{"date", DateKeyText(day)},
                                  {"name", texts::HolidayName(holiday.name, script)},
                                  {"offDay", holiday.offDay}}));
    json document = {{"year", year}, {"known", known}, {"days", list}};
    if (!known) document["message"] = message;
    return {status, JsonText(Versioned(std::move(document))), {}};
  }
  std::string out;
  for (const auto& [day, holiday] : days)
    out += DateKeyText(day) + ' ' + std::string(wannianli::WeekdayName(weekday{day}, script)) + ' ' +
           wannianli::HolidayText(holiday, script) + '\n';
  return {status, out, known ? std::string() : "nongli holidays: " + message};
}
