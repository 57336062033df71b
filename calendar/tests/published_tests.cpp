// The calendar by universal time against the official tables of 1901–2100:
// the day of each 正月初一, the leap month and its first day, and the days
// where universal time moves a term or a new moon across midnight.  The table
// is read from tests/data/ (a copy made by scripts/import_published.sh).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

namespace {

struct PublishedYear {
  int lunarYear = 0;
  sys_days newYear;
  int leapMonth = 0;  // 0: none
  std::optional<sys_days> leapMonthFirst;
  std::string line;  // as read, for messages
};

std::optional<sys_days> DayOfText(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%d-%u-%u%c", &y, &m, &d, &rest) != 3) return std::nullopt;
  const year_month_day ymd{year{y}, month{m}, day{d}};
  if (!ymd.ok()) return std::nullopt;
  return sys_days{ymd};
}

// The rows of the table: lunar_year, new_year_day, leap_month, leap_month_first_day,
// separated by tabs, under a line of headings.
std::vector<PublishedYear> ReadPublishedTable(const char* path) {
  std::ifstream in(path);
  std::vector<PublishedYear> rows;
  std::string line;
  if (!std::getline(in, line) || line != "lunar_year\tnew_year_day\tleap_month\tleap_month_first_day") return rows;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string lunarYear, newYear, leapMonth, leapFirst;
    std::getline(fields, lunarYear, '\t');
    std::getline(fields, newYear, '\t');
    std::getline(fields, leapMonth, '\t');
    std::getline(fields, leapFirst, '\t');
    PublishedYear row;
    row.line = line;
    row.lunarYear = std::stoi(lunarYear);
    const std::optional<sys_days> day = DayOfText(newYear);
    EXPECT_TRUE(day) << line;
    if (day) row.newYear = *day;
    row.leapMonth = std::stoi(leapMonth);
    row.leapMonthFirst = DayOfText(leapFirst);
    EXPECT_EQ(row.leapMonthFirst.has_value(), row.leapMonth != 0) << line;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(Calendar, NewYearsDaysAndLeapMonthsOfThePublishedTables) {
  // Every one of the 200 rows agrees with the calendar by universal time.
  const std::vector<PublishedYear> rows = ReadPublishedTable(PUBLISHED_NEW_YEARS_AND_LEAP_MONTHS);
  ASSERT_EQ(rows.size(), 200u) << "read " << PUBLISHED_NEW_YEARS_AND_LEAP_MONTHS;
  EXPECT_EQ(rows.front().lunarYear, 1901);
  EXPECT_EQ(rows.back().lunarYear, 2100);
  for (const PublishedYear& row : rows) {
    SCOPED_TRACE(row.line);
    const int y = row.lunarYear;
    EXPECT_EQ(ToGregorian({y, {1, false}, 1}, TimeScale::Universal), row.newYear);
    const std::optional<LunarMonth> leap = LeapMonthOf(y, TimeScale::Universal);
    EXPECT_EQ(leap ? leap->number : 0, row.leapMonth);
    if (leap && row.leapMonthFirst) {
      const std::optional<sys_days> first = ToGregorian({y, *leap, 1}, TimeScale::Universal);
      EXPECT_EQ(first, row.leapMonthFirst) << (first ? IsoDateText(*first) : "none");
    }
  }
}

TEST(Calendar, UniversalTimeOfTheTablesPutsTermsAndMonthsOnThePublishedDays) {
  // Days where the published tables, reckoned by universal time as they were
  // computed (Historical from 1929), differ from the calendar's own rule by
  // one day.
  struct Term {
    year y;
    int index;
    sys_days published;
  };
  const Term terms[] = {{2021y, 23, sys_days{2021y / 12 / 21}},
                        {2051y, 5, sys_days{2051y / 3 / 20}},
                        {2083y, 2, sys_days{2083y / 2 / 3}},
                        {2084y, 5, sys_days{2084y / 3 / 19}}};
  for (const Term& t : terms) {
    const auto day = [&](TimeScale scale) {
      return sys_days{floor<days>(SolarTermsOf(t.y, scale)[size_t(t.index)].instant).time_since_epoch()};
    };
    EXPECT_EQ(day(TimeScale::Historical), t.published) << SolarTermName(t.index);
    EXPECT_EQ(day(TimeScale::Dynamical), t.published + days{1}) << SolarTermName(t.index);
    EXPECT_EQ(DayOf(t.published, TimeScale::Historical)->term, t.index);
  }
  const std::pair<sys_days, LunarMonth> months[] = {{sys_days{2057y / 9 / 28}, {9, false}},
                                                    {sys_days{2089y / 9 / 4}, {8, false}},
                                                    {sys_days{2097y / 8 / 7}, {7, false}}};
  for (auto [first, month] : months) {
    EXPECT_EQ(ToLunar(first, TimeScale::Historical), (LunarDate{int(year_month_day{first}.year()), month, 1}));
    EXPECT_EQ(ToLunar(first + days{1}, TimeScale::Dynamical)->day, 1);
  }
}
