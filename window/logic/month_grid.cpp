#include "month_grid.h"

#include <QDate>

#include "calendar_text.h"

namespace {

bool IsSpringFestival(const wannianli::LunarDate& date) {
  return date.month == wannianli::LunarMonth{1, false} && date.day == 1;
}

}  // namespace

QString GridLunarText(const wannianli::CalendarDay& day, wannianli::Script script) {
  if (day.term) return FromUtf8(wannianli::SolarTermName(*day.term, script));
  if (day.lunar.day != 1) return FromUtf8(wannianli::LunarDayName(day.lunar.day, script));
  return IsSpringFestival(day.lunar) ? FromUtf8(wannianli::FestivalName(wannianli::Festival::SpringFestival, script))
                                     : WindowMonthName(day.lunar.month, script);
}

MonthGrid FillMonthGrid(const YearTable& table, const QString& yearText, const QString& monthText) {
  MonthGrid grid;
  bool yearOk = false;
  bool monthOk = false;
  const int year = yearText.trimmed().toInt(&yearOk);
  const int month = monthText.trimmed().toInt(&monthOk);
  const QDate first(year, month, 1);
  if (!yearOk || !monthOk || !first.isValid() || !table.Holds(year)) return grid;

  grid.firstColumn = first.dayOfWeek() % 7;  // Qt counts Monday 1 .. Sunday 7
  grid.dayCount = first.daysInMonth();
  const wannianli::CalendarDay* day = table.Day(ToSysDays(first));
  for (int d = 1; d <= grid.dayCount; ++d, ++day) {
    MonthGridCell& cell = grid.cells[size_t(grid.firstColumn + d - 1)];
    cell.dayText = QString::number(d);
    cell.lunarText = GridLunarText(*day, table.Script());
    cell.red = day->term.has_value() || IsSpringFestival(day->lunar);
  }
  return grid;
}
