#include "month_summary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <utility>

#include "name_tables.h"
#include "wannianli/calendar.h"

namespace ModuleQuenboXelmar {

namespace {

std::string Number(long n) { return std::to_string(n); }

}  // namespace

std::string LunarYearName(int32_t year) { return wannianli::LunarYearName(year); }

std::string LunarMonthName(double number, int32_t start, int32_t length) {
  const int m = static_cast<int>(std::trunc(number));
  const bool leap = number - m == 0.5;
  // The library names the months 1 .. 12.  This procedure writes any number
  // from 12 on as 腊月, a leap first month as 闰一月 (the library: 闰正月) and a
  // number below 1 without a month character.
  std::string name = wannianli::LunarMonthName({std::clamp(m, 1, 12), leap});
  if (m < 1 || (leap && m == 1)) {
    constexpr std::string_view kFirst = "正";
    name.replace(name.find(kFirst), kFirst.size(), m < 1 ? std::string_view{} : NumeralWords[1]);
  }
  if (length > 0) name += length >= 30 ? "大" : "小";
  if (start > 0) name += Number(start) + "日始";
  return name;
}

std::string LunarDayName(int32_t day) { return std::string(wannianli::LunarDayName(day)); }

void MonthSummary(int32_t y, int32_t b, std::vector<std::string>& summary) {
  using namespace std::chrono;
  summary.assign(1, "\r\n");
  if (y < static_cast<int>(wannianli::FirstYear) || y > static_cast<int>(wannianli::LastYear) || b < 1 || b > 12)
    return;
  const year_month month = year{y} / std::chrono::month{static_cast<unsigned>(b)};
  summary[0] += wannianli::LunarMonthsLine(month);

  const std::vector<wannianli::CalendarDay> days = wannianli::DaysOf(month.year());
  const auto first = static_cast<size_t>((sys_days{month / 1} - sys_days{month.year() / January / 1}).count());
  const int length = static_cast<int>(unsigned((month / last).day()));

  // The first day from the 1st on that begins a lunar month (in a February
  // where none does, one of March): count is its day of the month, and the
  // days before it carry the number before that of its month.
  size_t begins = first;
  while (begins < days.size() && days[begins].lunar.day != 1) ++begins;
  const int count = begins < days.size() ? static_cast<int>(begins - first) + 1 : 0;
  const int firstBegun = begins < days.size() ? days[begins].lunar.month.number : 0;

  const std::string date = Number(y) + "-" + Number(b) + "-";
  // The lunar year's and month's names are alike for the days of a month:
  // written once for each.
  std::pair<int32_t, int> namesOf{0, 0};
  std::string names;
  for (int j = 1; j <= length; ++j) {
    const wannianli::CalendarDay& day = days[first + static_cast<size_t>(j) - 1];
    int lunarMonth = day.lunar.month.number;
    if (j < count) {
      lunarMonth = firstBegun == 1 ? 12 : firstBegun - 1;
    } else if (j > count && day.lunar.day == 1 && day.term) {
      // A later month that begins on a term's day carries the number of the
      // month before on that day, and its own from the next day on.
      lunarMonth = days[first + static_cast<size_t>(j) - 2].lunar.month.number;
    }
    // The year before: before the first new moon when 正月 begins there, and in
    // January in any month but 正月.
    const int cur = j < count ? firstBegun : lunarMonth;
    const int32_t lunarYear = (j < count && cur == 1) || (cur != 1 && b == 1) ? y - 1 : y;
    if (names.empty() || namesOf != std::pair{lunarYear, lunarMonth}) {
      namesOf = {lunarYear, lunarMonth};
      names = LunarYearName(lunarYear).append("年").append(LunarMonthName(lunarMonth, 0, 0));
    }

    std::string record;
    record.reserve(64);
    record.append(date).append(Number(j)).append(",").append(WeekdayLabels[weekday{day.date}.c_encoding()]);
    record.append(",").append(Number(lunarYear)).append("-").append(Number(lunarMonth)).append("-");
    record.append(Number(day.lunar.day)).append(" ").append(names).append(wannianli::LunarDayName(day.lunar.day));
    if (day.term) record.append(" ").append(SolarTermNames[static_cast<size_t>(*day.term)]);
    summary.push_back(std::move(record));
  }
}

}  // namespace ModuleQuenboXelmar
