// nongli yearly: the Gregorian days of a lunar month and day year after
// year (a birthday kept by the lunar calendar), as text, JSON or an
// iCalendar file.  Which day a year gives (a 30th the year's month lacks, a
// leap month it lacks) is the calendar library's rule (AnniversariesOf).
#include <cstdio>
#include <nlohmann/json.hpp>

#include "ics.h"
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

// The years shown by default: this one and the next 20.
constexpr int kDefaultYears = 21;

// What was asked for: the month and day, and the year the date names, if
// it names one.
struct Asked {
  wannianli::LunarMonthDay monthDay;
  std::optional<int> year;
};

Asked ReadAsked(const std::string& text, bool leap) {
  if (const auto monthDay = wannianli::ParseLunarMonthDay(text, leap)) return {*monthDay, std::nullopt};
  if (const auto date = wannianli::ParseLunarDate(text, leap); date && date->year >= int(wannianli::FirstYear))
    return {{date->month, date->day}, date->year};
  Reject(
      Quoted(text) +
      " is not a lunar month and day; write it as 三月初五, 闰二月初五, 八月三十 or 3-5 (month 1 to 12, day 1 to 30; "
      "--leap for a leap month), or as a lunar date 2025-3-5 whose year is the first");
}

// A year of the range, from --from or --to.
int ReadRangeYear(const std::string& option, const std::string& text) {
  const auto year = NumberIn(text, int(wannianli::FirstYear), int(wannianli::LastYear));
  if (!year) Reject(option + " " + Quoted(text) + " is not a year from " + YearsText());
  return *year;
}

// The years asked for, --from to --to (by default from the year the date
// names, else this year, for kDefaultYears), and the year of age 0.
struct YearRange {
  int from = 0, to = 0, first = 0;
};

YearRange ReadYearRange(const Arguments& read, const Asked& asked, int thisYear) {
  const std::optional<std::string> fromText = read.ValueOf("--from"), toText = read.ValueOf("--to");
  const int from = fromText ? ReadRangeYear("--from", *fromText) : asked.year.value_or(thisYear);
  const int to = toText ? ReadRangeYear("--to", *toText) : std::min(from + kDefaultYears - 1, int(wannianli::LastYear));
  if (to < from)
    Reject("--to " + std::to_string(to) + " comes before the first year " + std::to_string(from) +
           "; give --to on or after it");
  if (asked.year && from < *asked.year)
    Reject("--from " + std::to_string(from) + " comes before " + std::to_string(*asked.year) +
           ", the year of the date; give a later --from or the month and day alone");
  return {from, to, asked.year.value_or(from)};
}

std::string MonthDayName(const wannianli::LunarMonthDay& monthDay, Script script) {
  return wannianli::LunarMonthName(monthDay.month, kMonthStyle, script) +
         std::string(wannianli::LunarDayName(monthDay.day, script));
}

}  // namespace

Outcome YearlyCommand(const Arguments& read, Context& context) {
  const Script script = context.script;
  const Asked asked = ReadAsked(read.positional[0], read.Has("--leap"));
  const bool ics = read.Has("--ics");
  const std::optional<std::string> summary = read.ValueOf("--summary");
  if (ics && read.Has("--json")) Reject("--ics and --json are two forms of the output; give one of them");
  if (ics && (!summary || summary->empty()))
    Reject("--ics needs --summary TEXT, the title of every event (e.g. --summary 妈妈生日)");
  if (!ics && summary) Reject("--summary gives the title of the events of --ics; give --ics too");
  if (const std::optional<std::string> uncarried = summary ? UncarriedIn(*summary) : std::nullopt)
    Reject("--summary " + Quoted(*summary) + " holds " + *uncarried +
           ", which a calendar file cannot carry; give a title without control characters");

  const auto [from, to, first] = ReadYearRange(read, asked, int(context.surroundings.now.date.year()));

  const wannianli::ShortMonthRule rule =
      read.Has("--next-day") ? wannianli::ShortMonthRule::NextDay : wannianli::ShortMonthRule::LastDay;
  const std::vector<wannianli::Anniversary> found =
      wannianli::AnniversariesOf(asked.monthDay.month, asked.monthDay.day, from, to, rule, context.scale);
  const std::string name = MonthDayName(asked.monthDay, script);

  if (ics) {
    const std::vector<icalendar::Event> events =
        icalendar::AnniversaryEvents(asked.monthDay, found, first, *summary, kMonthStyle, script);
    return {0, AllDayEventsIcs(*summary, events, UtcStamp(IcsStampOf(from, context.surroundings))), {}};
  }
  if (read.Has("--json")) {
    json list = json::array();
    for (const wannianli::Anniversary& one : found)
      list.push_back(WithWeekday(
          one.date, script,
          WithLunarDate(one.lunar, script, {{"date", DateKeyText(one.date)}, {"age", one.lunarYear - first}})));
    return {0,
            JsonText(Versioned({{"monthDay", name},
                                {"lunarMonth", asked.monthDay.month.number},
                                {"leap", asked.monthDay.month.leap},
                                {"lunarDay", asked.monthDay.day},
                                {"from", from},
                                {"to", to},
                                {"firstYear", first},
                                {"nextDay", rule == wannianli::ShortMonthRule::NextDay},
                                {"anniversaries", list}})),
            {}};
  }
  std::string out;
  for (const wannianli::Anniversary& one : found)
    out += DateKeyText(one.date) + ' ' + std::string(wannianli::WeekdayName(weekday{one.date}, script)) + ' ' +
           wannianli::LunarDateText(one.lunar, kMonthStyle, script) + ' ' + std::to_string(one.lunarYear - first) +
           '\n';
  return {0, out, {}};
}
