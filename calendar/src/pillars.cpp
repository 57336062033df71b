// The 干支 of years, months, days and double-hours, the four pillars of a day
// or a moment, and the search for the days that carry three given pillars.
#include "wannianli/calendar.h"
#include "year_data.h"

namespace wannianli {

using namespace std::chrono;
using detail::GregorianYearOf;
using detail::YearDataOf;

namespace {

constexpr int kSpringBegins = 2;  // 立春, the term that begins the year pillar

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

namespace detail {

Pillars PillarsOfDay(const YearData& data, sys_days day) {
  Pillars p;
  const int d = static_cast<int>(day.time_since_epoch().count());
  p.year = YearGanzhi(d >= data.termDays[kSpringBegins] ? data.year : data.year - 1);
  p.month = MonthGanzhi(p.year, MonthBranchOf(data, day));
  p.day = DayGanzhi(day);
  return p;
}

}  // namespace detail

Ganzhi YearGanzhi(int y) { return Ganzhi::AtPosition(1 + (y - 1924) % 60); }

Ganzhi DayGanzhi(sys_days day) {
  constexpr sys_days kJiaziDay{1978y / October / 29};
  return Ganzhi::AtPosition(1 + static_cast<int>((day - kJiaziDay).count() % 60));
}

Ganzhi MonthGanzhi(Ganzhi year, int branch) {
  branch = FloorMod(branch, 12);
  // The 寅 month of a 甲 or 己 year is 丙寅, of an 乙 or 庚 year 戊寅, … of a 戊
  // or 癸 year 甲寅; the months follow in order.
  const int sinceFirstMonth = (branch + 10) % 12;
  return *Ganzhi::Of((year.Stem() % 5 * 2 + 2 + sinceFirstMonth) % 10, branch);
}

int DoubleHourOf(seconds timeOfDay) {
  const long long t = FloorMod(timeOfDay.count(), 86400);
  return static_cast<int>((t / 3600 + 1) / 2 % 12);
}

Ganzhi HourGanzhi(Ganzhi day, int branch) {
  branch = FloorMod(branch, 12);
  // The 子 hour of a 甲 or 己 day is 甲子, of an 乙 or 庚 day 丙子, … of a 戊 or
  // 癸 day 壬子; the hours follow in order.
  return *Ganzhi::Of((day.Stem() % 5 * 2 + branch) % 10, branch);
}

std::array<Ganzhi, 12> DoubleHoursOf(Ganzhi day) {
  std::array<Ganzhi, 12> hours;
  for (int b = 0; b < 12; ++b) hours[static_cast<size_t>(b)] = HourGanzhi(day, b);
  return hours;
}

std::optional<Pillars> PillarsOf(sys_days day, TimeScale scale) {
  if (!InRange(day)) return std::nullopt;
  return detail::PillarsOfDay(*YearDataOf(GregorianYearOf(day), scale), day);
}

std::optional<Pillars> PillarsOf(local_seconds moment, TimeScale scale) {
  return PillarsOf(moment, PillarRule::Instant, scale);
}

std::optional<Pillars> PillarsOf(local_seconds moment, PillarRule rule, TimeScale scale) {
  const sys_days day{floor<days>(moment).time_since_epoch()};
  if (!InRange(day)) return std::nullopt;
  const auto data = YearDataOf(GregorianYearOf(day), scale);
  Pillars p = detail::PillarsOfDay(*data, day);
  if (rule == PillarRule::Instant && data->termTimesKnown) {
    // By the day rule the month (and at 立春 the year) has begun at the
    // midnight of the term's day; by the instant rule a moment before the
    // term's instant still belongs to the month before.  Month pillars follow
    // each other along the cycle, across the new year too.
    for (size_t i = 0; i < 24; i += 2) {  // the sectional terms
      if (data->termDays[i] != static_cast<int>(day.time_since_epoch().count())) continue;
      if (moment < detail::LocalInstant(data->termInstants[i])) {
        p.month = p.month - 1;
        if (i == kSpringBegins) p.year = p.year - 1;
      }
    }
  }
  const seconds timeOfDay = moment - floor<days>(moment);
  if (timeOfDay >= hours{23}) p.day = p.day + 1;
  p.hour = HourGanzhi(p.day, DoubleHourOf(timeOfDay));
  return p;
}

std::vector<sys_days> FindDays(const DayPillars& wanted, sys_days from, sys_days to, TimeScale scale) {
  std::vector<sys_days> found;
  from = std::max(from, FirstDay);
  to = std::min(to, LastDay);
  if (from > to) return found;
  // The days that carry the day's pair come every 60 days.  The year's pair
  // is held from 立春 of its year to the day before 立春 of the next, so only
  // the candidates of that year and the next need their pillars computed.
  for (sys_days d = from + days{wanted.day - DayGanzhi(from)}; d <= to; d += days{60}) {
    const int y = GregorianYearOf(d);
    if (YearGanzhi(y) != wanted.year && YearGanzhi(y - 1) != wanted.year) continue;
    const Pillars p = detail::PillarsOfDay(*YearDataOf(y, scale), d);
    if (p.year == wanted.year && p.month == wanted.month) found.push_back(d);
  }
  return found;
}

}  // namespace wannianli
