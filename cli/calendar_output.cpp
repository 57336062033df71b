// nongli, nongli YEAR and nongli YEAR MONTH: the month and year views with
// today's panel; nongli ics: the iCalendar file of years.
#include "day_panel.h"
#include "ics.h"
#include "month_view.h"
#include "output.h"
#include "readers.h"
#include "runners.h"
#include "time_text.h"

using namespace std::chrono;

namespace {

// The year and month of nongli YEAR MONTH, or of MONTH YEAR where the first
// number has one or two digits (no year nongli covers has), as cal takes
// them: nongli 13 2026 is the month 13 of 2026, which there is not.
std::pair<int, int> ReadYearAndMonth(const std::string& first, const std::string& second) {
  if (NumberIn(first, 0, 99) && NumberIn(second, 0, 999999999)) return {ReadYear(second), ReadMonth(first)};
  return {ReadYear(first), ReadMonth(second)};
}

// The number of months of -A or -B: a whole number, negative too (-B-6
// takes six months off the start), up to a hundred years of months.
int ReadMonthCount(const Arguments& read, std::string_view name) {
  const std::optional<std::string> text = read.ValueOf(name);
  if (!text) return 0;
  constexpr int kMost = 1200;
  const bool negative = text->starts_with('-');
  const std::optional<int> count = NumberIn(negative ? text->substr(1) : *text, 0, kMost);
  if (!count)
    Reject(std::string(name) + " " + Quoted(*text) + " is not a number of months; give a whole number from -" +
           std::to_string(kMost) + " to " + std::to_string(kMost));
  return negative ? -*count : *count;
}

}  // namespace

Outcome CalendarCommand(const Arguments& read, Context& context) {
  ViewStyle style;
  style.color = UseColor(read, context.surroundings);
  style.scale = context.scale;
  style.script = context.script;
  style.mondayFirst = read.Has("--monday");
  style.dayOfYear = read.Has("--day-of-year");
  style.holidays = &context.Holidays();
  const ModuleQuenboXelmar::LocalDateTime& now = context.surroundings.now;
  style.today = now.date;
  const int columns = context.surroundings.columns;
  const bool one = read.Has("--one"), three = read.Has("--three"), wholeYear = read.Has("--year");
  if (int(one) + int(three) + int(wholeYear) > 1) {
    std::vector<std::string> given;
    if (one) given.push_back("-1 shows one month");
    if (three) given.push_back(given.empty() ? "-3 shows three months" : "-3 three months");
    if (wholeYear) given.push_back("-y a whole year");
    if (given.size() == 3) given = {"-1 shows one month, -3 three months and -y a whole year"};
    Reject(Joined(given, " and ") + "; give one of them");
  }
  if (wholeYear && read.positional.size() > 1)
    Reject("-y shows a whole year; give YEAR alone, or nothing for this year");
  if ((three || one) && read.positional.size() == 1)
    Reject(std::string(three ? "-3 shows three months around one" : "-1 shows one month") +
           "; give YEAR MONTH, or nothing for this month");
  const int after = ReadMonthCount(read, "--after"), before = ReadMonthCount(read, "--before");

  // The month asked for: this month, or YEAR MONTH; a year alone is the year.
  int year = 0, month = 0;
  if (read.positional.empty()) {
    const year_month_day today{now.date};
    if (!wannianli::InRange(today.year()))
      Reject("today's date " + DateKeyText(now.date) + " lies outside the years " + YearsText());
    year = int(today.year()), month = int(unsigned(today.month()));
  } else if (read.positional.size() == 1) {
    year = ReadYear(read.positional[0]);
  } else {
    std::tie(year, month) = ReadYearAndMonth(read.positional[0], read.positional[1]);
  }
  const bool yearView = wholeYear || (read.positional.size() == 1);
  if (after == 0 && before == 0) {
    if (yearView) return {0, YearView(year, columns, style), {}};
    if (three) return {0, ThreeMonthsView(year, month, columns, style), {}};
    std::string text = MonthView(year, month, style);
    if (!read.positional.empty()) return {0, text, {}};
    if (const std::optional<DayPanel> panel = PanelOf(now.date, now.timeOfDay, true, context))
      text += '\n' + Lines(PanelLines(*panel, false));
    return {0, text, {}};
  }
  // -A and -B add months after and before (take them off when negative), as
  // Debian's cal does.
  const year_month asked{std::chrono::year{year}, std::chrono::month{unsigned(std::max(month, 1))}};
  const year_month first = (yearView ? asked : three ? asked - months{1} : asked) - months{before};
  const year_month last = (yearView ? asked + months{11} : three ? asked + months{1} : asked) + months{after};
  const year_month firstCovered = wannianli::FirstYear / January, lastCovered = wannianli::LastYear / December;
  if (last < first || last < firstCovered || lastCovered < first)
    Reject("-A and -B leave no month of the calendar (years " + YearsText() + ") to show");
  return {0, MonthsView(std::max(first, firstCovered), std::min(last, lastCovered), columns, style), {}};
}

Outcome IcsCommand(const Arguments& read, Context& context) {
  const int first = ReadYear(read.positional[0]);
  const int last = read.positional.size() > 1 ? ReadYear(read.positional[1]) : first;
  if (last < first)
    Reject("the last year " + std::to_string(last) + " comes before the first year " + std::to_string(first) +
           "; give YEAR YEAR2 with YEAR2 >= YEAR");
  WriteLunarCalendarIcs(first, last, UtcStamp(IcsStampOf(first, context.surroundings)), context.Holidays(),
                        context.scale, context.script, context.stream);
  return {0, {}, {}};
}
