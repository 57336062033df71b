#include "year_data.h"

#include <cmath>
#include <mutex>

#include "lunar_year.h"

namespace wannianli::detail {

namespace {

// The printed calendars of 1600-1928, generated from their published tables.
struct PrintedLunarYear {
  int newYear;              // 正月初一, days since 1970-01-01
  unsigned short lengths;   // bit k: the k-th month of the year has 30 days
  unsigned char leapAfter;  // the number the leap month follows; 0: none
};
#include "printed_calendar.inc"

// The days of a Gregorian year from the printed calendars: the months that
// touch it and the days of its terms.  Their times are not known: each term
// and new moon is placed at the start of its day.
std::shared_ptr<const YearData> FromPrinted(int year) {
  auto data = std::make_shared<YearData>();
  data->year = year;
  data->scale = TimeScale::Historical;
  data->termTimesKnown = false;
  using namespace std::chrono;
  const sys_days first{std::chrono::year{year} / January / 1};
  const sys_days end{std::chrono::year{year + 1} / January / 1};

  // The months of the lunar years year − 1 and year (and year + 1 where it
  // is printed) that touch the Gregorian year, each with its lunar year.
  struct Month {
    int lunarYear;
    LunarMonthSpan span;
  };
  std::vector<Month> months;
  for (int lunarYear = year - 1; lunarYear <= year + 1; ++lunarYear) {
    if (lunarYear < kFirstPrintedLunarYear || lunarYear > kLastPrintedLunarYear) continue;
    const PrintedLunarYear& y = kPrintedLunarYears[lunarYear - kFirstPrintedLunarYear];
    sys_days start{days{y.newYear}};
    int number = 1;
    bool leap = false;
    const int count = y.leapAfter ? 13 : 12;
    for (int k = 0; k < count; ++k) {
      const int length = (y.lengths >> k) & 1 ? 30 : 29;
      if (start < end && start + days{length} > first) {
        const local_days startOfDay{start.time_since_epoch()};
        months.push_back({lunarYear, {{number, leap}, start, length, local_time<milliseconds>{startOfDay}, false}});
      }
      start += days{length};
      if (!leap && number == y.leapAfter) {
        leap = true;
      } else {
        leap = false;
        ++number;
      }
    }
  }
  for (const Month& m : months) data->months.push_back(m.span);

  const auto& termDays = kPrintedTermDays[year - kFirstPrintedTermYear];
  for (size_t i = 0; i < 24; ++i) {
    const sys_days day{std::chrono::year{year} / month{static_cast<unsigned>(1 + i / 2)} / termDays[i]};
    data->termDays[i] = static_cast<int>(day.time_since_epoch().count());
    data->termInstants[i] = static_cast<double>(JulianDayNumber(day)) - 0.5;  // the midnight that begins it
  }

  data->days.reserve(static_cast<size_t>((end - first).count()));
  size_t m = 0;
  size_t term = 0;
  for (sys_days day = first; day < end; day += days{1}) {
    while (m + 1 < months.size() && months[m + 1].span.first <= day) ++m;
    CalendarDay cd;
    cd.date = day;
    cd.lunar = {months[m].lunarYear, months[m].span.month, static_cast<int>((day - months[m].span.first).count()) + 1};
    const int d = static_cast<int>(day.time_since_epoch().count());
    while (term < 24 && data->termDays[term] < d) ++term;
    if (term < 24 && data->termDays[term] == d) cd.term = static_cast<int>(term);
    data->days.push_back(cd);
  }
  return data;
}

// The days of a Gregorian year from its computed lunar year.  A day belongs to
// the lunar month begun by the last new moon on or before it (or to the month
// in progress on 1 January), and to the lunar year that begins in this
// Gregorian year from the first day of 正月 on, to the one before until then.
std::shared_ptr<YearData> FromAstronomy(int year, TimeScale scale) {
  const ModuleQuenboXelmar::LunarYear r = ModuleQuenboXelmar::LunarYearOf(year, ScaleOf(scale));
  auto data = std::make_shared<YearData>();
  data->year = year;
  data->scale = scale;
  for (size_t i = 0; i < 24; ++i) {
    data->termMoments[i] = LibraryInstant(r.SolarTermInstants[i]);
    data->termInstants[i] = CivilJulianDayOf(data->termMoments[i]);
    data->termDays[i] = static_cast<int>(r.SolarTerms[i]) - kDayNumberOf1970;
  }

  double firstMonthStart = -1;  // the first day of 正月 in this year, if it begins here
  for (size_t i = 0; i < r.MonthNumbers.size(); ++i)
    if (r.MonthNumbers[i] == 1) {
      firstMonthStart = r.NewMoons[i];
      break;
    }

  // The lunar months that touch the year, from the one in progress on
  // 1 January to the one begun by the year's last new moon.
  auto monthOf = [](double number) {
    const double whole = std::floor(number);
    return LunarMonth{static_cast<int>(whole), number != whole};
  };
  auto civilTime = [](ModuleQuenboXelmar::Instant moon) { return CivilTimeOf(LibraryInstant(moon)); };
  data->months.push_back(
      {monthOf(r.FirstMonthNumber), DayOfNumber(r.FirstMonthStart), 0, civilTime(r.FirstMonthStartInstant)});
  double start = r.FirstMonthStart;
  for (size_t i = 0; i < r.NewMoons.size(); ++i) {
    data->months.back().length = static_cast<int>(r.NewMoons[i] - start);
    data->months.push_back(
        {monthOf(r.MonthNumbers[i]), DayOfNumber(r.NewMoons[i]), 0, civilTime(r.NewMoonInstants[i])});
    start = r.NewMoons[i];
  }
  data->months.back().length = static_cast<int>(r.NextNewMoon - start);

  using namespace std::chrono;
  const sys_days first{std::chrono::year{year} / January / 1};
  const sys_days end{std::chrono::year{year + 1} / January / 1};
  data->days.reserve(static_cast<size_t>((end - first).count()));
  double monthStart = r.FirstMonthStart;
  double number = r.FirstMonthNumber;
  size_t next = 0;  // the next new moon of the year
  size_t term = 0;  // the next term of the year
  for (sys_days day = first; day < end; day += days{1}) {
    const double D = day.time_since_epoch().count() + kDayNumberOf1970;
    while (next < r.NewMoons.size() && r.NewMoons[next] <= D) {
      monthStart = r.NewMoons[next];
      number = r.MonthNumbers[next];
      ++next;
    }
    CalendarDay cd;
    cd.date = day;
    cd.lunar.year = firstMonthStart >= 0 && D < firstMonthStart ? year - 1 : year;
    cd.lunar.month = monthOf(number);
    cd.lunar.day = static_cast<int>(D - monthStart) + 1;
    while (term < 24 && r.SolarTerms[term] < D) ++term;
    if (term < 24 && r.SolarTerms[term] == D) cd.term = static_cast<int>(term);
    data->days.push_back(cd);
  }
  return data;
}

// The days of a Gregorian year in a reckoning.  From 1929 on the official
// calendar (Historical) is computed by universal time, as Universal.
std::shared_ptr<const YearData> Compute(int year, TimeScale scale) {
  if (scale == TimeScale::Historical && year <= LastPrintedYear) return FromPrinted(year);
  return FromAstronomy(year, scale);
}

}  // namespace

SolarTerm TermOf(const YearData& data, int i) {
  const size_t k = static_cast<size_t>(i);
  const double jd = data.termInstants[k];
  return {i, LocalInstant(jd), jd, data.termTimesKnown,
          data.termTimesKnown ? std::optional<Instant>(data.termMoments[k]) : std::nullopt};
}

std::shared_ptr<const YearData> YearDataOf(int year, TimeScale scale) {
  // The last years asked for.  A year is computed outside the lock, so two
  // threads asking for the same new year may both compute it; either result
  // is the same.
  constexpr size_t kSlots = 16;
  static std::mutex mutex;
  static std::array<std::shared_ptr<const YearData>, kSlots> slots;
  static size_t nextSlot = 0;
  {
    std::lock_guard lock(mutex);
    for (const auto& slot : slots)
      if (slot && slot->year == year && slot->scale == scale) return slot;
  }
  std::shared_ptr<const YearData> data = Compute(year, scale);
  std::lock_guard lock(mutex);
  slots[nextSlot] = data;
  nextSlot = (nextSlot + 1) % kSlots;
  return data;
}

}  // namespace wannianli::detail
