// Lunar dates both ways, the months of a lunar year, solar terms, days,
// festivals and the description of one day, all read from the computed years.
#include "wannianli/calendar.h"

#include <algorithm>
#include <climits>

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

// The whole month of a year's data that holds day (the year's months cover
// every day of the year).
const LunarMonthSpan& SpanOf(const detail::YearData& data, sys_days day) {
  const LunarMonthSpan* found = &data.months.front();
  for (const LunarMonthSpan& m : data.months) {
    if (m.first > day) break;
    found = &m;
  }
  return *found;
}

// The months of a lunar year, whole, as far as the computed years show them:
// from its 正月 (or, for the lunar year FirstYear − 1, from the month in
// progress on FirstDay) to the month before the next 正月 (or, for LastYear,
// the last month begun in it).
struct YearMonths {
  std::vector<LunarMonthSpan> months;
  bool startKnown = true;  // false: months before the first listed ones are not computed
  bool endKnown = true;    // false: months after the last listed ones are not computed
};

YearMonths MonthsOfLunarYear(int lunarYear, TimeScale scale) {
  YearMonths result;
  if (lunarYear < static_cast<int>(FirstYear) - 1 || lunarYear > static_cast<int>(LastYear)) return result;
  constexpr LunarMonth kFirstMonth{1, false};
  auto isNewYear = [&](const LunarMonthSpan& m) { return m.month == kFirstMonth; };
  if (lunarYear < static_cast<int>(FirstYear)) {
    // The year before the range: its months up to the 正月 of FirstYear.
    result.startKnown = false;
    const auto data = YearDataOf(static_cast<int>(FirstYear), scale);
    for (const LunarMonthSpan& m : data->months) {
      if (isNewYear(m)) break;
      result.months.push_back(m);
    }
    return result;
  }
  // 正月初一 of a lunar year lies in the Gregorian year of its number; its
  // last months lie in the next Gregorian year.
  const auto data = YearDataOf(lunarYear, scale);
  bool begun = false;
  for (const LunarMonthSpan& m : data->months) {
    begun = begun || (isNewYear(m) && GregorianYearOf(m.first) == lunarYear);
    if (begun) result.months.push_back(m);
  }
  if (result.months.empty()) return result;
  if (lunarYear + 1 > static_cast<int>(LastYear)) {
    result.endKnown = false;
    return result;
  }
  const auto next = YearDataOf(lunarYear + 1, scale);
  for (const LunarMonthSpan& m : next->months) {
    if (m.first <= result.months.back().first) continue;
    if (isNewYear(m)) break;
    result.months.push_back(m);
  }
  return result;
}

const LunarMonthSpan* Find(const YearMonths& year, LunarMonth month) {
  for (const LunarMonthSpan& m : year.months)
    if (m.month == month) return &m;
  return nullptr;
}

// The festivals kept by the Gregorian date, with the first year each was kept.
struct ByGregorianDate {
  std::chrono::month gregorianMonth;
  Festival festival;
  int since;
};
constexpr ByGregorianDate kGregorianFestivals[] = {
    {January, Festival::NewYearsDay, 1912},  // the Republic took up the Gregorian calendar
    {May, Festival::LabourDay, 1950},        // both adopted in December 1949
    {October, Festival::NationalDay, 1950},
};

struct ByLunarDate {
  int month, day;
  Festival festival;
};
constexpr ByLunarDate kLunarFestivals[] = {{1, 1, Festival::SpringFestival},
                                           {1, 15, Festival::LanternFestival},
                                           {2, 2, Festival::DragonHeadRaising},
                                           {5, 5, Festival::DragonBoat},
                                           {7, 7, Festival::Qixi},
                                           {7, 15, Festival::GhostFestival},
                                           {8, 15, Festival::MidAutumn},
                                           {9, 9, Festival::DoubleNinth},
                                           {12, 8, Festival::Laba},
                                           {12, 23, Festival::LittleNewYear}};

constexpr int kQingmingTerm = 6;  // 清明

std::vector<Festival> FestivalsOfEntry(const CalendarDay& d, TimeScale scale) {
  std::vector<Festival> festivals;
  const LunarDate& l = d.lunar;
  // 除夕 ends a 12th month (or a leap month after it), which alone comes
  // before 正月: only then is the next day, perhaps of another year, looked up.
  if (l.month.number == 12) {
    const std::optional<LunarDate> next = ToLunar(d.date + days{1}, scale);
    if (next && next->month == LunarMonth{1, false} && next->day == 1) festivals.push_back(Festival::NewYearsEve);
  }
  if (!l.month.leap)
    for (const ByLunarDate& f : kLunarFestivals)
      if (l.month.number == f.month && l.day == f.day) festivals.push_back(f.festival);
  const year_month_day ymd{d.date};
  if (ymd.day() == std::chrono::day{1})
    for (const ByGregorianDate& f : kGregorianFestivals)
      if (ymd.month() == f.gregorianMonth && int(ymd.year()) >= f.since) festivals.push_back(f.festival);
  if (d.term == kQingmingTerm) festivals.push_back(Festival::Qingming);
  return festivals;
}

}  // namespace

std::optional<LunarDate> ToLunar(sys_days day, TimeScale scale) {
  if (!InRange(day)) return std::nullopt;
  return EntryOf(*YearDataOf(GregorianYearOf(day), scale), day).lunar;
}

DayOrNoDay GregorianDayOf(const LunarDate& date, TimeScale scale) {
  if (!date.ok()) return NoDay::OutOfRange;
  const YearMonths year = MonthsOfLunarYear(date.year, scale);
  const LunarMonthSpan* month = Find(year, date.month);
  if (!month) {
    // A month the computed years do not reach lies outside the range.
    if (!year.startKnown && !year.months.empty() && date.month < year.months.front().month)
      return NoDay::BeforeFirstDay;
    if (!year.endKnown && !year.months.empty() && date.month > year.months.back().month) return NoDay::AfterLastDay;
    return NoDay::NoSuchMonth;
  }
  if (date.day > month->length) return NoDay::ShortMonth;
  const sys_days day = month->first + days{date.day - 1};
  if (day < FirstDay) return NoDay::BeforeFirstDay;
  if (day > LastDay) return NoDay::AfterLastDay;
  return day;
}

std::optional<sys_days> ToGregorian(const LunarDate& date, TimeScale scale) {
  return GregorianDayOf(date, scale).day();
}

std::optional<NoDay> WhyNoDay(const LunarDate& date, TimeScale scale) { return GregorianDayOf(date, scale).reason(); }

std::optional<LunarMonth> LeapMonthOf(int lunarYear, TimeScale scale) {
  for (const LunarMonthSpan& m : MonthsOfLunarYear(lunarYear, scale).months)
    if (m.month.leap) return m.month;
  return std::nullopt;
}

std::optional<int> LengthOf(int lunarYear, LunarMonth month, TimeScale scale) {
  const YearMonths year = MonthsOfLunarYear(lunarYear, scale);
  const LunarMonthSpan* found = Find(year, month);
  if (!found) return std::nullopt;
  return found->length;
}

std::vector<LunarMonthSpan> MonthsOf(int lunarYear, TimeScale scale) {
  std::vector<LunarMonthSpan> months = MonthsOfLunarYear(lunarYear, scale).months;
  // Cut to the covered days.
  std::erase_if(months,
                [](const LunarMonthSpan& m) { return m.first + days{m.length - 1} < FirstDay || m.first > LastDay; });
  for (LunarMonthSpan& m : months) {
    if (m.first < FirstDay) {
      m.length -= static_cast<int>((FirstDay - m.first).count());
      m.first = FirstDay;
    }
    if (m.first + days{m.length - 1} > LastDay) m.length = static_cast<int>((LastDay - m.first).count()) + 1;
  }
  return months;
}

std::optional<LunarMonthSpan> MonthOf(sys_days day, TimeScale scale) {
  if (!InRange(day)) return std::nullopt;
  return SpanOf(*YearDataOf(GregorianYearOf(day), scale), day);
}

std::vector<SolarTerm> SolarTermsOf(year y, TimeScale scale) {
  if (!InRange(y)) return {};
  const auto data = YearDataOf(static_cast<int>(y), scale);
  std::vector<SolarTerm> terms;
  terms.reserve(24);
  for (int i = 0; i < 24; ++i) terms.push_back(detail::TermOf(*data, i));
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
  const std::optional<CalendarDay> d = DayOf(day, scale);
  if (!d) return {};
  return FestivalsOfEntry(*d, scale);
}

std::optional<DayInfo> Describe(sys_days day, TimeScale scale) {
  static const Holidays kBuiltIn;
  return Describe(day, kBuiltIn, scale);
}

std::optional<DayInfo> Describe(sys_days day, const Holidays& holidays, TimeScale scale) {
  if (!InRange(day)) return std::nullopt;
  const auto data = YearDataOf(GregorianYearOf(day), scale);
  const CalendarDay& entry = EntryOf(*data, day);
  const LunarMonthSpan& month = SpanOf(*data, day);
  DayInfo info;
  info.date = day;
  info.lunar = entry.lunar;
  info.monthLength = month.length;
  if (entry.lunar.day == 1 && month.newMoonKnown) info.newMoon = month.newMoon;
  if (entry.term) info.term = detail::TermOf(*data, *entry.term);
  info.pillars = detail::PillarsOfDay(*data, day);
  info.festivals = FestivalsOfEntry(entry, scale);
  if (scale == TimeScale::Historical) {
    const LunarDate computed = EntryOf(*YearDataOf(data->year, TimeScale::Dynamical), day).lunar;
    if (computed != entry.lunar) info.computedLunar = computed;
  }
  info.holiday = holidays.Of(day);
  info.almanac = *AlmanacOf(day, scale);
  return info;
}

std::vector<Anniversary> AnniversariesOf(LunarMonth month, int day, int fromYear, int toYear, ShortMonthRule rule,
                                         TimeScale scale) {
  std::vector<Anniversary> found;
  if (!month.ok() || day < 1 || day > 30) return found;
  fromYear = std::max(fromYear, static_cast<int>(FirstYear) - 1);
  toYear = std::min(toYear, static_cast<int>(LastYear));
  for (int y = fromYear; y <= toYear; ++y) {
    const YearMonths year = MonthsOfLunarYear(y, scale);
    // A leap month's date in the leap month where the year has it, else in
    // the ordinary month of its number.
    const LunarMonthSpan* span = Find(year, month);
    if (!span && month.leap) span = Find(year, LunarMonth{month.number, false});
    if (!span) continue;
    LunarDate lunar{y, span->month, day};
    sys_days date = span->first + days{day - 1};
    if (day > span->length) {
      if (rule == ShortMonthRule::LastDay) {
        lunar.day = span->length;
        date = span->first + days{span->length - 1};
      } else {
        date = span->first + days{span->length};  // 初一 of the next month
        const std::optional<LunarDate> next = ToLunar(date, scale);
        if (!next) continue;
        lunar = *next;
      }
    }
    if (!InRange(date)) continue;
    found.push_back({y, date, lunar});
  }
  return found;
}

}  // namespace wannianli
