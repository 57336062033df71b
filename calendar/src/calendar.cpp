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

std::optional<LunarDate> ToLunar(sys_days day, TimeScale scale) {
  if (!InRange(day)) return std::nullopt;
  return EntryOf(*YearDataOf(GregorianYearOf(day), scale), day).lunar;
}

std::optional<sys_days> ToGregorian(const LunarDate& date, TimeScale scale) {
  if (date.month.number < 1 || date.month.number > 12 || date.day < 1 || date.day > 30) return std::nullopt;
  // The lunar year Y runs from its 正月初一 in the Gregorian year Y into Y + 1.
  for (int y = date.year; y <= date.year + 1; ++y) {
    if (!InRange(year{y})) continue;
    // Held for the loop: another thread may push the year out of the cache.
    const auto data = YearDataOf(y, scale);
    for (const CalendarDay& day : data->days)
      if (day.lunar == date) return day.date;
  }
  return std::nullopt;
}

std::vector<LunarMonthSpan> MonthsOf(int lunarYear, TimeScale scale) {
  std::vector<LunarMonthSpan> months;
  for (int y = lunarYear; y <= lunarYear + 1; ++y) {
    if (!InRange(year{y})) continue;
    const auto data = YearDataOf(y, scale);
    for (const CalendarDay& day : data->days) {
      if (day.lunar.year != lunarYear) continue;
      if (months.empty() || day.lunar.day == 1 || months.back().month != day.lunar.month) {
        // The new moon of the year's month that holds the day.
        LunarMonthSpan span{day.lunar.month, day.date, 0, {}};
        for (const LunarMonthSpan& m : data->months)
          if (m.first <= day.date) span.newMoon = m.newMoon;
        months.push_back(span);
      }
      ++months.back().length;
    }
  }
  return months;
}

std::optional<LunarMonthSpan> MonthOf(sys_days day, TimeScale scale) {
  if (!InRange(day)) return std::nullopt;
  const auto data = YearDataOf(GregorianYearOf(day), scale);
  std::optional<LunarMonthSpan> month;
  for (const LunarMonthSpan& m : data->months)
    if (m.first <= day) month = m;
  return month;
}

std::vector<SolarTerm> SolarTermsOf(year y, TimeScale scale) {
  if (!InRange(y)) return {};
  const auto data = YearDataOf(static_cast<int>(y), scale);
  std::vector<SolarTerm> terms;
  terms.reserve(24);
  for (int i = 0; i < 24; ++i) {
    const double jd = data->termInstants[static_cast<size_t>(i)];
    terms.push_back({i, detail::LocalInstant(jd), jd});
  }
  return terms;
}

std::vector<CalendarDay> DaysOf(year y, TimeScale scale) {
  if (!InRange(y)) return {};
  return YearDataOf(static_cast<int>(y), scale)->days;
}

std::optional<CalendarDay> DayOf(sys_days day, TimeScale scale) {
  if (!InRange(day)) return std::nullopt;
  return EntryOf(*YearDataOf(GregorianYearOf(day), scale), day);
}

std::vector<Festival> FestivalsOf(sys_days day, TimeScale scale) {
  std::vector<Festival> festivals;
  const std::optional<CalendarDay> d = DayOf(day, scale);
  if (!d) return festivals;
  const LunarDate& l = d->lunar;
  const std::optional<LunarDate> next = ToLunar(day + days{1}, scale);
  if (next && next->month == LunarMonth{1, false} && next->day == 1) festivals.push_back(Festival::NewYearsEve);
  if (!l.month.leap) {
    struct ByLunarDate {
      int month, day;
      Festival festival;
    };
    static constexpr ByLunarDate kLunar[] = {
        {1, 1, Festival::SpringFestival}, {1, 15, Festival::LanternFestival}, {2, 2, Festival::DragonHeadRaising},
        {5, 5, Festival::DragonBoat},     {7, 7, Festival::Qixi},             {7, 15, Festival::GhostFestival},
        {8, 15, Festival::MidAutumn},     {9, 9, Festival::DoubleNinth},      {12, 8, Festival::Laba},
        {12, 23, Festival::LittleNewYear}};
    for (const ByLunarDate& f : kLunar)
      if (l.month.number == f.month && l.day == f.day) festivals.push_back(f.festival);
  }
  const year_month_day ymd{day};
  if (ymd.day() == std::chrono::day{1}) {
    if (ymd.month() == January) festivals.push_back(Festival::NewYearsDay);
    if (ymd.month() == May) festivals.push_back(Festival::LabourDay);
    if (ymd.month() == October) festivals.push_back(Festival::NationalDay);
  }
  if (d->term == 6) festivals.push_back(Festival::Qingming);  // 清明
  return festivals;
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

std::optional<Pillars> PillarsOf(sys_days day, TimeScale scale) {
  if (!InRange(day)) return std::nullopt;
  return PillarsOfDay(*YearDataOf(GregorianYearOf(day), scale), day);
}

std::optional<Pillars> PillarsOf(local_seconds moment, TimeScale scale) {
  const sys_days day{floor<days>(moment).time_since_epoch()};
  std::optional<Pillars> p = PillarsOf(day, scale);
  if (!p) return p;
  const seconds timeOfDay = moment - floor<days>(moment);
  if (timeOfDay >= hours{23}) p->day = p->day + 1;
  p->hour = HourGanzhi(p->day, DoubleHourOf(timeOfDay));
  return p;
}

std::vector<sys_days> FindDays(Ganzhi yearPillar, Ganzhi monthPillar, Ganzhi dayPillar, sys_days from, sys_days to,
                               TimeScale scale) {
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
    const Pillars p = PillarsOfDay(*YearDataOf(y, scale), d);
    if (p.year == yearPillar && p.month == monthPillar) found.push_back(d);
  }
  return found;
}

}  // namespace wannianli
