// Lunar dates, solar terms, days and pillars, read from the computed years.
#include <cmath>

#include "wannianli/calendar.h"
#include "year_data.h"

namespace wannianli {

using namespace std::chrono;
using detail::GregorianYearOf;
using detail::YearDataOf;

namespace {

// The entry of a day in its year's list of days.
const CalendarDay& EntryOf(const detail::YearData& data, sys_days day) {
  const sys_days first{year{data.year} / January / 1};
  return data.days[static_cast<size_t>((day - first).count())];
}

// Instants in a JulianDay of local time, as local milliseconds since
// 1970-01-01 00:00: the day number of 1970-01-01 is its local noon.
local_time<milliseconds> LocalInstant(double julianDay) {
  const double dayNumber = std::floor(julianDay + 0.5);
  const auto msOfDay = static_cast<long long>(std::floor((julianDay + 0.5 - dayNumber) * 86400000.0));
  const long long dayCount = static_cast<long long>(dayNumber) - detail::kDayNumberOf1970;
  return local_time<milliseconds>{milliseconds{dayCount * 86400000LL + std::min(msOfDay, 86399999LL)}};
}

// The month pillar's branch from the last term on or before the day: each pair
// of terms from a sectional term on shares a month (小寒 and 大寒 the 丑 month,
// 立春 and 雨水 寅, … 大雪 and 冬至 子); before 小寒 the 子 month of 大雪 goes on.
int MonthBranchOf(const detail::YearData& data, sys_days day) {
  const int d = static_cast<int>(day.time_since_epoch().count());
  int last = -1;
  for (int i = 0; i < 24 && data.termDays[static_cast<size_t>(i)] <= d; ++i) last = i;
  return last < 0 ? 0 : (last / 2 + 1) % 12;
}

}  // namespace

std::optional<LunarDate> ToLunar(sys_days day) {
  if (!InRange(day)) return std::nullopt;
  return EntryOf(*YearDataOf(GregorianYearOf(day)), day).lunar;
}

std::optional<sys_days> ToGregorian(const LunarDate& date) {
  if (date.month.number < 1 || date.month.number > 12 || date.day < 1 || date.day > 30) return std::nullopt;
  // The lunar year Y runs from its 正月初一 in the Gregorian year Y into Y + 1.
  for (int y = date.year; y <= date.year + 1; ++y) {
    if (!InRange(year{y})) continue;
    // Held for the loop: the cache may drop the year meanwhile.
    const auto data = YearDataOf(y);
    for (const CalendarDay& day : data->days)
      if (day.lunar == date) return day.date;
  }
  return std::nullopt;
}

std::vector<LunarMonthSpan> MonthsOf(int lunarYear) {
  std::vector<LunarMonthSpan> months;
  for (int y = lunarYear; y <= lunarYear + 1; ++y) {
    if (!InRange(year{y})) continue;
    const auto data = YearDataOf(y);
    for (const CalendarDay& day : data->days) {
      if (day.lunar.year != lunarYear) continue;
      if (months.empty() || day.lunar.day == 1 || months.back().month != day.lunar.month) months.push_back({day.lunar.month, day.date, 0});
      ++months.back().length;
    }
  }
  return months;
}

std::vector<SolarTerm> SolarTermsOf(year y) {
  if (!InRange(y)) return {};
  const auto data = YearDataOf(static_cast<int>(y));
  std::vector<SolarTerm> terms;
  terms.reserve(24);
  for (int i = 0; i < 24; ++i) {
    const double jd = data->termInstants[static_cast<size_t>(i)];
    terms.push_back({i, LocalInstant(jd), jd});
  }
  return terms;
}

std::vector<CalendarDay> DaysOf(year y) {
  if (!InRange(y)) return {};
  return YearDataOf(static_cast<int>(y))->days;
}

std::optional<CalendarDay> DayOf(sys_days day) {
  if (!InRange(day)) return std::nullopt;
  return EntryOf(*YearDataOf(GregorianYearOf(day)), day);
}

// ---------------------------------------------------------------- pillars

Ganzhi YearGanzhi(int y) { return Ganzhi::AtPosition(1 + (y - 1924) % 60); }

Ganzhi DayGanzhi(sys_days day) {
  constexpr sys_days kJiaziDay{1978y / October / 29};
  return Ganzhi::AtPosition(1 + static_cast<int>((day - kJiaziDay).count() % 60));
}

int DoubleHourOf(seconds timeOfDay) {
  const long long t = (timeOfDay.count() % 86400 + 86400) % 86400;
  return static_cast<int>((t / 3600 + 1) / 2 % 12);
}

Ganzhi HourGanzhi(Ganzhi day, int branch) {
  branch = (branch % 12 + 12) % 12;
  // The 子 hour of a 甲 or 己 day is 甲子, of an 乙 or 庚 day 丙子, … of a 戊 or
  // 癸 day 壬子; the hours follow in order.
  return *Ganzhi::Of((day.Stem() % 5 * 2 + branch) % 10, branch);
}

std::array<Ganzhi, 12> DoubleHoursOf(Ganzhi day) {
  std::array<Ganzhi, 12> hours;
  for (int b = 0; b < 12; ++b) hours[static_cast<size_t>(b)] = HourGanzhi(day, b);
  return hours;
}

namespace {

Pillars PillarsOfDay(const detail::YearData& data, sys_days day) {
  Pillars p;
  const int d = static_cast<int>(day.time_since_epoch().count());
  p.year = YearGanzhi(d >= data.termDays[2] ? data.year : data.year - 1);
  // The 寅 month of a 甲 or 己 year is 丙寅, of an 乙 or 庚 year 戊寅, … of a 戊
  // or 癸 year 甲寅; the months follow in order.
  const int branch = MonthBranchOf(data, day);
  const int sinceFirstMonth = (branch + 10) % 12;
  p.month = *Ganzhi::Of((p.year.Stem() % 5 * 2 + 2 + sinceFirstMonth) % 10, branch);
  p.day = DayGanzhi(day);
  return p;
}

}  // namespace

std::optional<Pillars> PillarsOf(sys_days day) {
  if (!InRange(day)) return std::nullopt;
  return PillarsOfDay(*YearDataOf(GregorianYearOf(day)), day);
}

std::optional<Pillars> PillarsOf(local_seconds moment) {
  const sys_days day{floor<days>(moment).time_since_epoch()};
  std::optional<Pillars> p = PillarsOf(day);
  if (!p) return p;
  const seconds timeOfDay = moment - floor<days>(moment);
  if (timeOfDay >= hours{23}) p->day = p->day + 1;
  p->hour = HourGanzhi(p->day, DoubleHourOf(timeOfDay));
  return p;
}

std::vector<sys_days> FindDays(Ganzhi yearPillar, Ganzhi monthPillar, Ganzhi dayPillar, sys_days from, sys_days to) {
  std::vector<sys_days> found;
  from = std::max(from, FirstDay);
  to = std::min(to, LastDay);
  if (from > to) return found;
  // The days that carry the day's pair come every 60 days.  The year's pair
  // is held from 立春 of its year to the day before 立春 of the next, so only
  // the candidates of that year and the next need their pillars computed.
  for (sys_days d = from + days{dayPillar - DayGanzhi(from)}; d <= to; d += days{60}) {
    const int y = GregorianYearOf(d);
    if (YearGanzhi(y) != yearPillar && YearGanzhi(y - 1) != yearPillar) continue;
    const Pillars p = PillarsOfDay(*YearDataOf(y), d);
    if (p.year == yearPillar && p.month == monthPillar) found.push_back(d);
  }
  return found;
}

}  // namespace wannianli
