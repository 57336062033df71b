#include "month_grid.h"

#include "calendar_text.h"

using namespace std::chrono;

std::vector<wannianli::DayInfo> DescribeMonth(year_month month, wannianli::TimeScale scale) {
  return DescribeMonth(month, scale, wannianli::Holidays());
}

std::vector<wannianli::DayInfo> DescribeMonth(year_month month, wannianli::TimeScale scale,
                                              const wannianli::Holidays& holidays) {
  std::vector<wannianli::DayInfo> days;
  if (!month.ok() || !wannianli::InRange(month.year())) return days;
  const sys_days first{month / 1};
  const sys_days last{month / std::chrono::last};
  days.reserve(31);
  for (sys_days day = first; day <= last; day += std::chrono::days{1})
    days.push_back(*wannianli::Describe(day, holidays, scale));
  return days;
}

MonthGridCell GridCell(const wannianli::DayInfo& day, wannianli::Script script, bool festivals) {
  const wannianli::CellText text = wannianli::CellTextOf(day, kWindowMonthStyle, script, festivals);
  const HolidayMark holiday = !day.holiday          ? HolidayMark::None
                              : day.holiday->offDay ? HolidayMark::OffDay
                                                    : HolidayMark::WorkDay;
  return {QString::number(unsigned(year_month_day{day.date}.day())), FromUtf8(text.text), text.marked, holiday};
}

MonthGrid FillMonthGrid(std::span<const wannianli::DayInfo> days, wannianli::Script script, bool festivals) {
  MonthGrid grid;
  if (days.empty()) return grid;
  // The days of one whole month in order; anything else leaves the grid
  // empty rather than running past its cells.
  const year_month_day first{days.front().date};
  if (first.day() != day{1} || days.size() != unsigned((first.year() / first.month() / last).day())) return grid;
  for (size_t d = 0; d < days.size(); ++d)
    if (days[d].date != days.front().date + std::chrono::days(std::ptrdiff_t(d))) return grid;
  grid.firstColumn = int(weekday{days.front().date}.c_encoding());  // 0 = Sunday
  grid.dayCount = int(days.size());
  for (size_t d = 0; d < days.size(); ++d)
    grid.cells[size_t(grid.firstColumn) + d] = GridCell(days[d], script, festivals);
  return grid;
}

MonthGrid FillMonthGrid(year_month month, wannianli::TimeScale scale, wannianli::Script script) {
  return FillMonthGrid(DescribeMonth(month, scale), script);
}
