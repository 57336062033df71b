#include "readers.h"

#include <algorithm>

#include "arguments.h"
#include "output.h"
#include "texts.h"

using namespace std::chrono;
using texts::Say;
using wannianli::Script;

namespace {

constexpr int kFirstYear = static_cast<int>(wannianli::FirstYear);
constexpr int kLastYear = static_cast<int>(wannianli::LastYear);

// The first place of a query whose characters name no pillar (there is
// one when the problem is NotUnderstood or Unpaired at a place).
const wannianli::PillarQuery::Place& FirstUnread(const wannianli::PillarQuery& read) {
  return *std::find_if(read.places.begin(), read.places.end(), [](const auto& place) { return !place.pillar; });
}

std::string QueryForms(Script script) {
  return "write year, month and day by their stems and branches, e.g. \"壬辰年 壬子月 丙辰日\" or \"壬辰壬子丙辰\", "
         "optionally followed by one of the day's hours, e.g. 戊子" +
         std::string(Say("时", script));
}

}  // namespace

const std::string& YearsText() {
  static const std::string years = std::to_string(kFirstYear) + " to " + std::to_string(kLastYear);
  return years;
}

const std::string& DateFormsText() {
  static const std::string forms = "write it as 2012-4-1, 2012-04-01 or 2012年4月1日, years " + YearsText();
  return forms;
}

// What is wrong with a number that is none that nongli reads: a sign, a
// point or an exponent, which a year or month is written without.
std::string NumberAdvice(const std::string& text) {
  return NumberLike(text) && !wannianli::ParseWholeNumber(text) && text.find_first_of("+-.,eE") != std::string::npos
             ? "; write it with digits only"
             : "";
}

int ReadYear(const std::string& text) {
  const auto year = NumberIn(text, kFirstYear, kLastYear);
  if (!year) Reject(Quoted(text) + " is not a year from " + YearsText() + NumberAdvice(text));
  return *year;
}

int ReadMonth(const std::string& text) {
  const auto month = NumberIn(text, 1, 12);
  if (!month) Reject(Quoted(text) + " is not a month; give a month from 1 to 12" + NumberAdvice(text));
  return *month;
}

sys_days ReadDate(const std::string& text, std::string_view what) {
  const std::optional<sys_days> date = wannianli::ParseDate(text);
  if (!date || !wannianli::InRange(year_month_day{*date}.year()))
    Reject(Quoted(text) + " is not " + std::string(what) + "; " + DateFormsText());
  return *date;
}

seconds ReadTime(const std::string& text) {
  const std::optional<seconds> time = wannianli::ParseTimeOfDay(text);
  if (!time) Reject(Quoted(text) + " is not a time of day; write it as HH:MM:SS, e.g. 23:30:00");
  return *time;
}

wannianli::LunarDate ReadLunarDate(const std::string& text, bool leap) {
  if (const std::optional<wannianli::LunarDate> date = wannianli::ParseLunarDate(text, leap)) return *date;
  // The lunar year before the first Gregorian year has its last days in it.
  Reject(Quoted(text) +
         " is not a lunar date; write lunar year, month and day as numbers, e.g. 2012-4-1 or "
         "2012年4月1日 (year " +
         std::to_string(kFirstYear - 1) + " to " + std::to_string(kLastYear) +
         ", month 1 to 12, day 1 to 30; --leap for a leap month)");
}

wannianli::DayPillars ReadQuery(std::string_view query, Script script) {
  const wannianli::PillarQuery read = wannianli::ParsePillarQuery(query);
  const std::string forms = QueryForms(script);
  using enum wannianli::PillarQuery::Problem;
  switch (read.problem) {
    case None:
      break;
    case NothingNamed:
      Reject("the query " + Quoted(query) + " names nothing; " + forms);
    case NoMonth:
    case NoDay:
      Reject(Quoted(query) + " names no " + (read.problem == NoMonth ? "month" : "day") + "; " + forms);
    case NotUnderstood:
      Reject("cannot read " + Quoted(read.From(read.problemAt)) + " in " + Quoted(query) + "; " + forms);
    case Unpaired:
      Reject(Quoted(read.Characters(FirstUnread(read))) + " in " + Quoted(query) +
             " is no stem-branch pair: a stem and a branch go together only when both are odd or both even (甲子, "
             "乙丑, … 癸亥); " +
             forms);
    case NotTheDaysHour: {
      const wannianli::Ganzhi day = *read.PillarAt(2), hour = *read.PillarAt(3);
      Reject(Quoted(HourText(hour, script)) + " is no double-hour of a " + std::string(wannianli::Name(day)) +
             " day (its " + std::string(wannianli::BranchName(hour.Branch())) + " hour is " +
             HourText(wannianli::HourGanzhi(day, hour.Branch()), script) + "); " + forms);
    }
  }
  return {.year = *read.PillarAt(0), .month = *read.PillarAt(1), .day = *read.PillarAt(2)};
}
