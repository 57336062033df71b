// The computed calendar of one Gregorian year, shared read-only by every
// function of the library: its days, its solar terms and where its lunar months
// begin.  Computed once per year and kept in a small cache that many threads
// may use at once.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "instant.h"
#include "wannianli/calendar.h"

namespace wannianli::detail {

struct YearData {
  int year = 0;
  TimeScale scale = TimeScale::Dynamical;
  std::vector<CalendarDay> days;  // 1 January .. 31 December
  // The lunar months that touch the year, whole: the first begins on or
  // before 1 January, the last ends after the year's last new moon.
  std::vector<LunarMonthSpan> months;
  std::array<double, 24> termInstants{};  // their civil times, local JulianDays, unrounded
  std::array<int, 24> termDays{};         // the day of each term, as days since 1970-01-01
  bool termTimesKnown = true;             // false: only the days of the terms are known
  std::array<Instant, 24> termMoments{};  // the instants of the terms, where their times are known
};

// Term i (0 .. 23) of the year as the library gives it.
SolarTerm TermOf(const YearData& data, int i);

// The data of a year in FirstYear .. LastYear (nothing else may be asked).
std::shared_ptr<const YearData> YearDataOf(int year, TimeScale scale);

// The year, month and day pillars of a day of the year, by the day rule.
Pillars PillarsOfDay(const YearData& data, std::chrono::sys_days day);

// Day numbers (the Julian Day of a day's local noon) and sys_days.
inline constexpr int kDayNumberOf1970 = static_cast<int>(JulianDayNumber(std::chrono::sys_days{}));
inline std::chrono::sys_days DayOfNumber(double dayNumber) {
  return DayOfJulianDayNumber(static_cast<long long>(dayNumber));
}

// A local JulianDay of civil time as local milliseconds since 1970-01-01
// 00:00, truncated: the form CivilTimeOf gives.
std::chrono::local_time<std::chrono::milliseconds> LocalInstant(double julianDay);

// The core's time scale of a reckoning (TimeStandardOf), and instants of the
// library as the core's and back.
ModuleQuenboXelmar::TimeScale ScaleOf(Reckoning reckoning);
ModuleQuenboXelmar::Instant CoreInstant(Instant instant);
Instant LibraryInstant(ModuleQuenboXelmar::Instant instant);

inline int GregorianYearOf(std::chrono::sys_days day) {
  return static_cast<int>(std::chrono::year_month_day{day}.year());
}

}  // namespace wannianli::detail
