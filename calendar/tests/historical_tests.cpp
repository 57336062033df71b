// The calendar as it was printed (Reckoning::Historical): every lunar month of
// the lunar years 1599-1928 and every term day of 1600-1928 as the printed
// calendars have them (the files are read from tests/data/, copies made by
// scripts/generate_printed_calendar.py, which also builds the library's table
// from them); from 1929 on the calendar by universal time; and everything that
// follows from the months and the terms: conversions, pillars, festivals.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "test_support.h"
#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

namespace {

constexpr Reckoning kPrinted = Reckoning::Historical;

sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / day{d}}; }

sys_days DayOfText(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d);
  return Day(y, m, d);
}

// The rows of a tab-separated file under its line of headings.
std::vector<std::vector<std::string>> Rows(const char* path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(file, line);
  while (std::getline(file, line)) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

}  // namespace

// months-1599-1928.tsv: gregorian_date, lunar_year, lunar_month_number,
// is_leap, month_length.  Each month begins on its day and has its length,
// and the lunar years have those months and no others.
TEST(Historical, EveryPrintedMonth) {
  const auto rows = Rows(PRINTED_MONTHS);
  ASSERT_EQ(rows.size(), 4082u);
  std::map<int, int> monthsOfYear;
  for (const auto& row : rows) {
    const sys_days first = DayOfText(row[0]);
    const LunarDate date{std::stoi(row[1]), {std::stoi(row[2]), row[3] == "1"}, 1};
    const int length = std::stoi(row[4]);
    SCOPED_TRACE(row[0]);
    ++monthsOfYear[date.year];
    if (first + days{length} <= FirstDay) {  // wholly before the calendar's first day
      EXPECT_EQ(WhyNoDay(date, kPrinted), NoDay::BeforeFirstDay);
      continue;
    }
    EXPECT_EQ(LengthOf(date.year, date.month, kPrinted), length);
    if (first < FirstDay) continue;
    EXPECT_EQ(ToGregorian(date, kPrinted), first);
    EXPECT_EQ(ToLunar(first, kPrinted), date);
    EXPECT_EQ(ToLunar(first + days{length - 1}, kPrinted), (LunarDate{date.year, date.month, length}));
  }
  for (const auto& [lunarYear, count] : monthsOfYear) {
    if (lunarYear < static_cast<int>(FirstYear)) continue;  // cut at FirstDay
    EXPECT_EQ(MonthsOf(lunarYear, kPrinted).size(), static_cast<size_t>(count)) << lunarYear;
  }
}

// terms-1600-1928.tsv: year, index, term, date.  Each term falls on its
// printed day, and its time of day is not claimed.
TEST(Historical, EveryPrintedTermDay) {
  const auto rows = Rows(PRINTED_TERMS);
  ASSERT_EQ(rows.size(), 329u * 24);
  std::map<int, std::vector<SolarTerm>> terms;
  for (const auto& row : rows) {
    const int y = std::stoi(row[0]);
    const int index = std::stoi(row[1]);
    if (!terms.contains(y)) terms[y] = SolarTermsOf(year{y}, kPrinted);
    const SolarTerm& term = terms[y][static_cast<size_t>(index)];
    SCOPED_TRACE(row[3]);
    EXPECT_EQ(SolarTermName(index), row[2]);
    EXPECT_EQ(IsoDateText(sys_days{floor<days>(term.instant).time_since_epoch()}), row[3]);
    EXPECT_FALSE(term.timeKnown);
    const std::optional<DayInfo> info = Describe(DayOfText(row[3]), kPrinted);
    ASSERT_TRUE(info && info->term);
    EXPECT_EQ(info->term->index, index);
    EXPECT_FALSE(info->term->timeKnown);
  }
}

// The examples readers meet first.
TEST(Historical, KnownMonths) {
  const struct {
    LunarDate date;
    sys_days printed;
    std::optional<sys_days> computed;  // by the calendar's own rule
  } cases[] = {
      {{1645, {6, true}, 1}, Day(1645, 7, 23), std::nullopt},       // the computed calendar has 闰五月
      {{1662, {1, false}, 1}, Day(1662, 2, 18), Day(1662, 2, 18)},  // moved to 18 February
      {{1600, {1, false}, 1}, Day(1600, 2, 15), Day(1600, 2, 15)},  // the almanac
      {{1609, {1, false}, 1}, Day(1609, 2, 5), Day(1609, 2, 4)},    // the almanac, a day after the books
      {{1906, {4, false}, 1}, Day(1906, 4, 24), Day(1906, 4, 23)},  // as printed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(LunarDateText(c.date));
    EXPECT_EQ(ToGregorian(c.date, kPrinted), c.printed);
    EXPECT_EQ(ToGregorian(c.date), c.computed);
  }
  EXPECT_EQ(LeapMonthOf(1645, kPrinted), (LunarMonth{6, true}));
  EXPECT_EQ(LeapMonthOf(1645), (LunarMonth{5, true}));

  // Where the printed date differs from the computed one, the description
  // says both; where they agree, nothing more.
  const DayInfo leap = *Describe(Day(1645, 7, 23), kPrinted);
  EXPECT_EQ(leap.lunar, (LunarDate{1645, {6, true}, 1}));
  EXPECT_EQ(leap.computedLunar, (LunarDate{1645, {6, false}, 1}));
  EXPECT_FALSE(leap.newMoon);  // not known from the almanac
  EXPECT_EQ(Describe(Day(1662, 2, 18), kPrinted)->computedLunar, std::nullopt);
}

// The pillars follow the printed 节 days, and a moment's pillars take the day
// rule where the term's time is not known.
TEST(Historical, PillarsOnThePrintedTermDays) {
  for (int y : {1620, 1700, 1850, 1911}) {
    const std::vector<SolarTerm> terms = SolarTermsOf(year{y}, kPrinted);
    for (const SolarTerm& term : terms) {
      if (term.index % 2 != 0) continue;  // the sectional terms begin months
      const sys_days day{floor<days>(term.instant).time_since_epoch()};
      const Pillars on = *PillarsOf(day, kPrinted);
      const Pillars before = *PillarsOf(day - days{1}, kPrinted);
      EXPECT_EQ(on.month - before.month, 1) << y << " term " << term.index;
      EXPECT_EQ(on.year - before.year, term.index == 2 ? 1 : 0) << y << " term " << term.index;
      const local_seconds early{day.time_since_epoch()};
      EXPECT_EQ(PillarsOf(early + 1h, kPrinted)->month, on.month) << y << " term " << term.index;
    }
  }
}

// From 1929 on the printed calendar is the one computed by universal time as
// the official tables were, with the times of the terms and new moons.  The
// universal reckoning's modern sky and observed ΔT agree with it but for the
// knife edges of 1951, 2057, 2084 and 2097, where a term or new moon falls
// within seconds of midnight.
TEST(Historical, FromNineteenTwentyNineByUniversalTime) {
  for (int y = 1929; y <= 2100; y += calendar_tests::kYearStep) {
    if (y == 1951 || y == 2057 || y == 2084 || y == 2097) continue;
    EXPECT_EQ(DaysOf(year{y}, kPrinted), DaysOf(year{y}, Reckoning::Universal)) << y;
  }
  struct Edge {
    sys_days historical, universal;  // the day of a term, or the first day of a month
    bool term;
  };
  const Edge edges[] = {{Day(1951, 12, 22), Day(1951, 12, 23), true},
                        {Day(2084, 3, 19), Day(2084, 3, 20), true},
                        {Day(2057, 9, 28), Day(2057, 9, 29), false},
                        {Day(2097, 8, 7), Day(2097, 8, 8), false}};
  for (const Edge& e : edges) {
    const auto h = *Describe(e.historical, kPrinted);
    const auto u = *Describe(e.universal, Reckoning::Universal);
    if (e.term) {
      EXPECT_TRUE(h.term && u.term && h.term->index == u.term->index) << IsoDateText(e.universal);
      EXPECT_FALSE(Describe(e.historical, Reckoning::Universal)->term) << IsoDateText(e.historical);
    } else {
      EXPECT_EQ(h.lunar.day, 1) << IsoDateText(e.historical);
      EXPECT_EQ(u.lunar.day, 1) << IsoDateText(e.universal);
    }
  }
  const std::vector<SolarTerm> terms = SolarTermsOf(1929y, kPrinted);
  EXPECT_TRUE(terms[0].timeKnown);
  EXPECT_EQ(floor<days>(terms[0].instant), floor<days>(SolarTermsOf(1929y, Reckoning::Universal)[0].instant));
  // The lunar year 1928 ends as printed and 1929 begins as computed.
  EXPECT_EQ(ToLunar(Day(1929, 2, 9), kPrinted), (LunarDate{1928, {12, false}, 30}));
  EXPECT_EQ(ToLunar(Day(1929, 2, 10), kPrinted), (LunarDate{1929, {1, false}, 1}));
}

// Every day of the printed years goes to its lunar date and back, and each
// follows the day before.
TEST(Historical, EveryPrintedDayAndBack) {
  std::optional<LunarDate> previous;
  for (int y = 1600; y <= 1930; ++y) {
    for (const CalendarDay& day : DaysOf(year{y}, kPrinted)) {
      ASSERT_EQ(ToGregorian(day.lunar, kPrinted), day.date) << IsoDateText(day.date);
      if (previous) {
        ASSERT_LT(*previous, day.lunar) << IsoDateText(day.date);
      }
      previous = day.lunar;
    }
  }
}
