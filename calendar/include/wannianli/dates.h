// The range the calendar covers, the reckonings, the scripts of names, and
// Julian Day Numbers.
// Part of wannianli/calendar.h, which includes every part.
//
// Days are civil days of China: local mean time of 116°25′ E (UTC+7:45:40)
// before 1928, UTC+8 from 1928 on.  Astronomical instants are computed in
// dynamical time; how they become civil time, or whether the printed
// calendars decide, is the choice of Reckoning below.
#pragma once

#include <chrono>

namespace wannianli {

// ------------------------------------------------------------------ range

// The Gregorian years the calendar covers, both included.
inline constexpr std::chrono::year FirstYear{1600};
inline constexpr std::chrono::year LastYear{9999};

// 1600-01-01 and 9999-12-31: the first and the last day covered.
inline constexpr std::chrono::sys_days FirstDay{FirstYear / std::chrono::January / 1};
inline constexpr std::chrono::sys_days LastDay{LastYear / std::chrono::December / 31};

// True when day lies in FirstDay .. LastDay.
constexpr bool InRange(std::chrono::sys_days day) { return FirstDay <= day && day <= LastDay; }
constexpr bool InRange(std::chrono::year year) { return FirstYear <= year && year <= LastYear; }

// ------------------------------------------------------------- reckoning

// How the calendar is reckoned: which lunar months and term days it has.
//   Dynamical:  computed; each astronomical instant in dynamical time (TT) is
//               taken as universal time: the calendar's own rule and the
//               default.
//   Universal:  computed; each instant is first moved to universal time by
//               ΔT = TT − UT (the polynomial expressions of Espenak and
//               Meeus, 2006), as official tables do: ΔT is about 69 s in
//               2021, so a term or new moon within a minute or so of midnight
//               can fall on the other day.  Beyond about 2100 ΔT is an
//               extrapolation whose uncertainty grows to hours by 9999, so the
//               far future stays a model either way.
//   Historical: the calendar as it was printed and used: to the end of the
//               lunar year 1928 (1929-02-09) the lunar months and the days of
//               the solar terms of the almanacs (the Ming 大统历 to 1644, the
//               Qing 时宪历 from 1645, the Republic's calendars from 1912;
//               e.g. 闰六月 from 1645-07-23, 正月初一 on 1662-02-18), whose
//               times of day are not known; from 1929 on computed as
//               Universal, as the official tables are.
// Every function below that computes takes the reckoning as its last
// argument.  TimeScale is its earlier name.
enum class Reckoning { Dynamical, Universal, Historical };
using TimeScale = Reckoning;

// The last Gregorian year whose term days, and the last lunar year whose
// months, Historical takes from the printed calendars.
inline constexpr int LastPrintedYear = 1928;

// ---------------------------------------------------------------- script

// The characters names are written in: simplified (the default) or
// traditional, for readers in Hong Kong, Macau and Taiwan.  Stems, branches,
// the sixty pairs and the day names are written alike in both; animals (龍 馬
// 雞 豬), 閏, 臘月, the terms (驚蟄 穀雨 小滿 …), the 纳音 and the festivals
// differ.  Every function below that returns a name takes the script as its
// last argument.
enum class Script { Simplified, Traditional };

// ------------------------------------------------------------ small tools

// The Julian Day Number of a day (the Julian Day of its noon): 2440588 for
// 1970-01-01.  QDate::toJulianDay and fromJulianDay count the same way.
constexpr long long JulianDayNumber(std::chrono::sys_days day) { return day.time_since_epoch().count() + 2440588LL; }
constexpr std::chrono::sys_days DayOfJulianDayNumber(long long number) {
  return std::chrono::sys_days{std::chrono::days{number - 2440588LL}};
}

}  // namespace wannianli
