// The lunar year of a Gregorian year: its solar terms, the new moons that
// begin its lunar months, the month numbers with the leap month, and the
// months on either side.  All values are whole day numbers.
//
// A lunar month runs from the day of a new moon to the day before the next.
// The month that holds the day of the winter solstice is month 11; when two
// such months are thirteen months apart, the first month between them
// without a principal term is the leap month and takes the number of the
// month before it plus 0.5.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "day_numbers.h"
#include "instant.h"

namespace ModuleQuenboXelmar {

struct LunarYear {
  std::vector<double> SolarTerms;    // 0 .. 24: the days of terms 0 .. 23; element 24 is 0
  std::vector<double> NewMoons;      // the first days of the lunar months beginning in the year
  std::vector<double> MonthNumbers;  // 1 .. 12, n + 0.5 for the leap month after month n
  double FirstMonthStart = 0;        // the new moon just before NewMoons[0]
  double NextNewMoon = 0;            // the new moon just after the last of NewMoons
  // The number of the month that begins at FirstMonthStart: the month in
  // progress on 1 January (or the month before it when NewMoons[0] is 1 January).
  double FirstMonthNumber = 0;
  // The instants of terms 0 .. 23, of the new moons and of the new moon that
  // begins FirstMonthStart.
  std::vector<Instant> SolarTermInstants;
  std::vector<Instant> NewMoonInstants;
  Instant FirstMonthStartInstant;
};

// Computes the lunar year of a Gregorian year without touching the cache, its
// instants counted in dynamical time (the calendar's own rule) or in universal
// time, and its days those of their civil times.
LunarYear LunarYearOf(int32_t year, TimeScale scale = TimeScale::Dynamical);

// True when exactly twelve of the ascending newMoons fall on or before the
// day of instant.
bool IsTwelveMonthSpan(JulianDay instant, const std::vector<double>& newMoons);

// True when a principal term (odd index 1 .. 23) falls on a day from the day
// of monthStart up to, not including, the day of nextMonthStart.
bool HasPrincipalTerm(JulianDay monthStart, JulianDay nextMonthStart, const std::vector<double>& terms);

}  // namespace ModuleQuenboXelmar
