#include "lunar_year.h"

#include <cmath>

#include "constants.h"
#include "growable_array.h"
#include "new_moons.h"
#include "solar_terms.h"

namespace ModuleQuenboXelmar {

namespace {

// The local midnight that begins the day of x.
double MidnightStarting(double x) { return std::floor(x - 0.5) + 0.5; }

// The local midnight that ends the day of x.
double MidnightEnding(double x) { return std::floor(x + 0.5) + 0.5; }

double NextOrdinary(double c) { return c == 12 ? 1 : c + 1; }

}  // namespace

bool IsTwelveMonthSpan(JulianDay instant, const std::vector<double>& newMoons) {
  const double end = MidnightEnding(instant);
  int count = 0;
  for (double moon : newMoons) {
    if (!(moon < end)) break;
    ++count;
  }
  return count == 12;
}

bool HasPrincipalTerm(JulianDay monthStart, JulianDay nextMonthStart, const std::vector<double>& terms) {
  const double start = MidnightStarting(monthStart);
  const double stop = MidnightStarting(nextMonthStart);
  for (size_t i = 1; i <= 23 && i < terms.size(); i += 2) {
    if (start <= terms[i] && terms[i] < stop) return true;
    if (terms[i] >= stop) return false;
  }
  return false;
}

LunarYear LunarYearOf(int32_t year, TimeScale scale) {
  LunarYear r;
  double solstice = 0;
  SolarTermsOfYear(year, solstice, r.SolarTerms, r.SolarTermInstants, scale);
  NewMoonsBetween(MidnightEnding(solstice), JulianDayFromDate(year, 12, 31, YearEndHour), r.NewMoons, r.NewMoonInstants,
                  scale);
  const size_t count = r.NewMoons.size();
  r.MonthNumbers.assign(count, 0.0);

  if (IsTwelveMonthSpan(r.SolarTerms[23], r.NewMoons)) {
    // Twelve months from the solstice's month 11 to this year's: no leap month.
    double c = 11;
    for (double& number : r.MonthNumbers) number = c = NextOrdinary(c);
    if (LastElement(r.MonthNumbers) == 12) {
      // The month begun after this year's solstice may be the leap month 11
      // of the next span: it is when that span holds thirteen months and the
      // month has no principal term.
      // Only the terms the two tests read are computed: the next solstice,
      // and the principal terms of the next year up to the first one at or
      // after the end of the month.
      std::vector<double> nextTerms(25, 0.0), nextMoons;
      // The solstice that begins the next span is this year's 冬至.
      NewMoonsBetween(MidnightEnding(r.SolarTerms[23]), JulianDayFromDate(year + 1, 12, 31, YearEndHour), nextMoons,
                      scale);
      nextTerms[23] = SolarTermOfYear(year + 1, 23, scale);
      const double monthStart = nextMoons[0];
      const double monthEnd = nextMoons.size() > 1 ? nextMoons[1] : nextMoons[0];
      for (int i = 1; i < 23; i += 2) {
        nextTerms[static_cast<size_t>(i)] = SolarTermOfYear(year + 1, i, scale);
        if (nextTerms[static_cast<size_t>(i)] >= MidnightStarting(monthEnd)) break;
      }
      if (!IsTwelveMonthSpan(nextTerms[23], nextMoons) && !HasPrincipalTerm(monthStart, monthEnd, nextTerms))
        r.MonthNumbers.back() = 11.5;
    }
  } else {
    // Thirteen months: the first one without a principal term is the leap month.
    double c = 11;
    bool found = false;
    for (size_t i = 0; i + 1 < count; ++i) {
      if (found || HasPrincipalTerm(r.NewMoons[i], r.NewMoons[i + 1], r.SolarTerms)) {
        r.MonthNumbers[i] = c = NextOrdinary(c);
      } else {
        r.MonthNumbers[i] = c + 0.5;
        found = true;
      }
    }
    r.MonthNumbers[count - 1] = NextOrdinary(c);
  }

  // Align the list with 1 January 00:00.
  const double newYear = JulianDayFromDate(year, 1, 1, 0);
  if (r.NewMoons[0] < newYear) {
    r.FirstMonthStartInstant = r.NewMoonInstants[0];
    r.FirstMonthStart = std::floor(r.NewMoons[0] + 0.5);
    r.FirstMonthNumber = r.MonthNumbers[0];
    RemoveElementAt(r.NewMoons, LowerBound(r.NewMoons));
    RemoveElementAt(r.NewMoonInstants, LowerBound(r.NewMoonInstants));
    RemoveElementAt(r.MonthNumbers, LowerBound(r.MonthNumbers));
  } else {
    std::vector<double> before;
    std::vector<Instant> beforeInstants;
    NewMoonsBetween(r.NewMoons[0] - NeighbourMoonFarthest, r.NewMoons[0] - NeighbourMoonNearest, before, beforeInstants,
                    scale);
    r.FirstMonthStartInstant = beforeInstants[0];
    r.FirstMonthStart = std::floor(before[0] + 0.5);
    r.FirstMonthNumber = 11;  // the month of the solstice before the year
  }

  std::vector<double> after;
  NewMoonsBetween(LastElement(r.NewMoons) + NeighbourMoonNearest, LastElement(r.NewMoons) + NeighbourMoonFarthest,
                  after, scale);
  r.NextNewMoon = std::floor(after[0] + 0.5);

  RoundToDayNumbers(r.NewMoons);
  RoundToDayNumbers(r.SolarTerms);
  r.SolarTerms[24] = 0;
  return r;
}

}  // namespace ModuleQuenboXelmar
