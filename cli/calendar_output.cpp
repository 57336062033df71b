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

}  // namespace

Outcome CalendarCommand(const Arguments& read, Context& context) {
  ViewStyle style;
  style.color = UseColor(read, context.surroundings);
  style.scale = context.scale;
  style.script = context.script;
  style.mondayFirst = read.Has("--monday");
  style.holidays = &context.Holidays();
  const ModuleQuenboXelmar::LocalDateTime& now = context.surroundings.now;
  style.today = now.date;
  const int columns = context.surroundings.columns;
  const bool three = read.Has("--three"), wholeYear = read.Has("--year");
  if (three && wholeYear) Reject("-3 shows three months and -y a whole year; give one of them");
  if (wholeYear && read.positional.size() > 1)
    Reject("-y shows a whole year; give YEAR alone, or nothing for this year");
  if (three && read.positional.size() == 1)
    Reject("-3 shows three months around one; give YEAR MONTH, or nothing for this month");

  if (read.positional.empty()) {
    const year_month_day today{now.date};
    if (!wannianli::InRange(today.year()))
      Reject("today's date " + DateKeyText(now.date) + " lies outside the years " + YearsText());
    const int year = int(today.year()), month = int(unsigned(today.month()));
    if (wholeYear) return {0, YearView(year, columns, style), {}};
    if (three) return {0, ThreeMonthsView(year, month, columns, style), {}};
    std::string text = MonthView(year, month, style);
    if (const std::optional<DayPanel> panel = PanelOf(now.date, now.timeOfDay, true, context))
      text += '\n' + Lines(PanelLines(*panel, false));
    return {0, text, {}};
  }
  if (read.positional.size() == 1) return {0, YearView(ReadYear(read.positional[0]), columns, style), {}};
  const auto [year, month] = ReadYearAndMonth(read.positional[0], read.positional[1]);
  if (three) return {0, ThreeMonthsView(year, month, columns, style), {}};
  return {0, MonthView(year, month, style), {}};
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
