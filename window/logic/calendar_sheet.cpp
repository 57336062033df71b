#include "calendar_sheet.h"

#include "calendar_text.h"
#include "day_texts.h"
#include "window_script.h"

using namespace std::chrono;

namespace {

SheetDay DayOfSheet(const wannianli::DayInfo& day, const SheetChoices& choices) {
  const MonthGridCell cell = GridCell(day, choices.script, choices.festivalsInCells);
  QStringList festivals;
  for (const wannianli::Festival festival : day.festivals)
    if (const QString name = FromUtf8(wannianli::FestivalName(festival, choices.script)); name != cell.lunarText)
      festivals << name;
  return {day.date,
          cell.dayText,
          cell.lunarText,
          cell.red,
          festivals.join(u'、'),
          cell.holiday,
          DayAccessibleName(day, choices.script)};
}

SheetMonth MonthOfSheet(year_month month, const SheetChoices& choices, const wannianli::Holidays& holidays) {
  SheetMonth sheetMonth{month,
                        WindowText("%1月", choices.script).arg(unsigned(month.month())),
                        FromUtf8(wannianli::LunarMonthsLine(month, choices.scale, choices.script)),
                        0,
                        {}};
  const std::vector<wannianli::DayInfo> days = DescribeMonth(month, choices.scale, holidays);
  if (!days.empty()) sheetMonth.firstColumn = int(weekday{days.front().date}.c_encoding());
  sheetMonth.days.reserve(days.size());
  for (const wannianli::DayInfo& day : days) sheetMonth.days.push_back(DayOfSheet(day, choices));
  return sheetMonth;
}

// The parts every sheet shares: the columns, the legend and the reckoning.
CalendarSheet EmptySheet(int year, const SheetChoices& choices) {
  CalendarSheet sheet;
  sheet.year = year;
  for (unsigned d = 0; d < 7; ++d) sheet.weekdays << FromUtf8(wannianli::WeekdayName(weekday{d}, choices.script));
  sheet.legend = WindowText("红字：节气、春节与节日　休：放假　班：调休上班", choices.script);
  sheet.footer = TimeScaleStatus(choices.scale, choices.script);
  return sheet;
}

// The year's name: its number and the 干支 and animal of the lunar year that
// begins in it.
QString YearTitle(int year, wannianli::Script script) {
  return WindowText("%1年　农历%2年", script).arg(year).arg(FromUtf8(wannianli::LunarYearName(year, script)));
}

}  // namespace

CalendarSheet YearSheet(int year, const SheetChoices& choices, const wannianli::Holidays& holidays) {
  CalendarSheet sheet = EmptySheet(year, choices);
  if (!wannianli::InRange(std::chrono::year{year})) return sheet;
  sheet.title = YearTitle(year, choices.script);
  for (unsigned m = 1; m <= 12; ++m)
    sheet.months.push_back(MonthOfSheet(std::chrono::year{year} / month{m}, choices, holidays));
  return sheet;
}

CalendarSheet MonthSheet(year_month month, const SheetChoices& choices, const wannianli::Holidays& holidays) {
  CalendarSheet sheet = EmptySheet(int(month.year()), choices);
  if (!month.ok() || !wannianli::InRange(month.year())) return sheet;
  sheet.months.push_back(MonthOfSheet(month, choices, holidays));
  sheet.title = YearTitle(int(month.year()), choices.script) + u'　' + sheet.months.front().title;
  return sheet;
}
