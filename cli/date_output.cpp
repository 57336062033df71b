// nongli table, terms, lunar and solar: a year day by day, its solar terms,
// and dates converted between the two calendars.
#include <cstdio>
#include <nlohmann/json.hpp>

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

// The line of a day in the year table: date, weekday, lunar date and the
// solar term's name (空空 for none), e.g. 2012-01-01日辛卯(兔)年腊月初八空空.
struct TableLine {
  std::string date, weekday, lunar, term;

  std::string Item() const { return date + weekday + lunar + (term.empty() ? "空空" : term); }
};

TableLine TableLineOf(const wannianli::DayInfo& day, Script script) {
  return {DateKeyText(day.date), std::string(wannianli::WeekdayName(weekday{day.date}, script)),
          wannianli::LunarDateText(day.lunar, kMonthStyle, script),
          day.term ? std::string(wannianli::SolarTermName(day.term->index, script)) : ""};
}

// Every day of a Gregorian year as the calendar describes it.
std::vector<wannianli::DayInfo> DescribeYear(int year, wannianli::TimeScale scale) {
  std::vector<wannianli::DayInfo> days;
  const sys_days first{std::chrono::year{year} / January / 1}, last{std::chrono::year{year} / December / 31};
  days.reserve(366);
  for (sys_days day = first; day <= last; day += std::chrono::days{1})
    if (std::optional<wannianli::DayInfo> info = wannianli::Describe(day, scale)) days.push_back(std::move(*info));
  return days;
}

// A lunar date without a day before the first day covered or after the last:
// bad input, worded with the range nongli covers.
std::string OutsideText(const wannianli::LunarDate& date, wannianli::NoDay reason, wannianli::TimeScale scale,
                        Script script) {
  auto monthAndDay = [&](const wannianli::LunarDate& lunar) {
    return wannianli::LunarMonthName(lunar.month, kMonthStyle, script) +
           std::string(wannianli::LunarDayName(lunar.day, script));
  };
  const std::string dateName =
      std::string(wannianli::Name(wannianli::YearGanzhi(date.year), script)) + "年" + monthAndDay(date);
  const std::optional<wannianli::LunarDate> first = wannianli::ToLunar(wannianli::FirstDay, scale);
  const std::optional<wannianli::LunarDate> last = wannianli::ToLunar(wannianli::LastDay, scale);
  const std::string covered = "; the lunar year " + std::to_string(first->year) + " is covered from its " +
                              monthAndDay(*first) + ", the lunar year " + std::to_string(last->year) + " up to its " +
                              monthAndDay(*last);
  if (reason == wannianli::NoDay::BeforeFirstDay)
    return dateName + " falls before " + DateKeyText(wannianli::FirstDay) + ", the first day covered" + covered;
  return dateName + " falls after " + DateKeyText(wannianli::LastDay) + ", the last day covered" + covered;
}

}  // namespace

Outcome TableCommand(const Arguments& read, Context& context) {
  const int year = ReadYear(read.positional[0]);
  if (read.Has("--tsv") && read.Has("--json")) Reject("--tsv and --json are two forms of the output; give one of them");
  const std::vector<wannianli::DayInfo> days = DescribeYear(year, context.scale);
  if (read.Has("--tsv")) {
    // For scripts: the parts of the line apart, a tab between two, the
    // term's column empty on a day without one.
    std::string out;
    for (const wannianli::DayInfo& day : days) {
      const TableLine line = TableLineOf(day, context.script);
      out += line.date + '\t' + line.weekday + '\t' + line.lunar + '\t' + line.term + '\n';
    }
    return {0, out, {}};
  }
  if (!read.Has("--json")) {
    std::string out;
    out.reserve(days.size() * 64);
    for (const wannianli::DayInfo& day : days) out += TableLineOf(day, context.script).Item() + '\n';
    return {0, out, {}};
  }
  json list = json::array();
  for (const wannianli::DayInfo& day : days) {
    json entry = {{"item", TableLineOf(day, context.script).Item()},
                  {"date", DateKeyText(day.date)},
                  {"term", day.term ? TermJson(*day.term, context.script) : json()}};
    list.push_back(WithWeekday(day.date, context.script, WithLunarDate(day.lunar, context.script, std::move(entry))));
  }
  return {0, JsonText(Versioned({{"year", year}, {"days", list}})), {}};
}

Outcome TermsCommand(const Arguments& read, Context& context) {
  const int year = ReadYear(read.positional[0]);
  const std::vector<wannianli::SolarTerm> terms = wannianli::SolarTermsOf(std::chrono::year{year}, context.scale);
  if (read.Has("--json")) {
    json list = json::array();
    for (const wannianli::SolarTerm& term : terms) list.push_back(TermJson(term, context.script));
    return {0, JsonText(Versioned({{"year", year}, {"terms", list}})), {}};
  }
  std::string out;
  for (const wannianli::SolarTerm& term : terms) {
    // The Julian Day of the instant, as the JSON's julianDay (in the time
    // scale of the reckoning, not China's civil time).  Where only the day
    // is printed: the day, 时刻不详 and no Julian Day.
    char julianDay[64] = "-";
    if (term.timeKnown) std::snprintf(julianDay, sizeof julianDay, "%.6f", wannianli::JulianDayOf(*term.moment));
    out += std::to_string(term.index) + '\t' + std::string(wannianli::SolarTermName(term.index, context.script)) +
           '\t' +
           (term.timeKnown
                ? SecondText(term.instant) + '\t' + julianDay
                : SecondText(term.instant).substr(0, 10) + ' ' + std::string(Say("时刻不详", context.script)) + "\t-") +
           '\n';
  }
  return {0, out, {}};
}

Outcome LunarCommand(const Arguments& read, Context& context) {
  const sys_days date = ReadDate(read.positional[0]);
  const std::optional<wannianli::DayInfo> info = wannianli::Describe(date, context.scale);
  if (!info) Reject(Quoted(read.positional[0]) + " is not a date; " + DateFormsText());
  if (read.Has("--json"))
    return {0, JsonText(Versioned(WithLunarDate(info->lunar, context.script, {{"date", DateKeyText(date)}}))), {}};
  return {0, wannianli::LunarDateText(info->lunar, kMonthStyle, context.script) + "日\n", {}};
}

Outcome SolarCommand(const Arguments& read, Context& context) {
  const wannianli::LunarDate lunar = ReadLunarDate(read.positional[0], read.Has("--leap"));
  const wannianli::DayOrNoDay found = wannianli::GregorianDayOf(lunar, context.scale);
  json document = WithLunarDate(lunar, context.script,
                                {{"found", found.has_value()}, {"date", found ? json(DateKeyText(*found)) : json()}});
  if (found) return {0, read.Has("--json") ? JsonText(Versioned(document)) : DateKeyText(*found) + '\n', {}};

  // No such day: a shorter month or a missing leap month is found to be
  // missing (status 1); a day outside the days covered is bad input.
  const wannianli::NoDay why = found.error();
  if (why == wannianli::NoDay::BeforeFirstDay || why == wannianli::NoDay::AfterLastDay)
    Reject(OutsideText(lunar, why, context.scale, context.script));
  const std::string reason = why == wannianli::NoDay::OutOfRange
                                 ? std::string()
                                 : wannianli::NoDayText(lunar, why, context.scale, context.script);
  if (reason.empty()) Reject(Quoted(read.positional[0]) + " has no day in the calendar");
  if (!read.Has("--json")) return {1, {}, reason};
  document["reason"] = reason;
  return {1, JsonText(Versioned(document)), {}};
}
