// Days: the solar terms, the festivals and the years they were kept, and the
// description of one day against the functions that each tell part of it.
#include <gtest/gtest.h>

#include "test_support.h"
#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;
using calendar_tests::kYearStep;

TEST(Calendar, SolarTerms) {
  // The days of the 24 terms of 2012, 小寒 to 冬至.
  const int expected[24][2] = {{1, 6}, {1, 21}, {2, 4},  {2, 19},  {3, 5},  {3, 20},  {4, 4},  {4, 20},
                               {5, 5}, {5, 20}, {6, 5},  {6, 21},  {7, 7},  {7, 22},  {8, 7},  {8, 23},
                               {9, 7}, {9, 22}, {10, 8}, {10, 23}, {11, 7}, {11, 22}, {12, 7}, {12, 21}};
  const std::vector<SolarTerm> terms = SolarTermsOf(2012y);
  ASSERT_EQ(terms.size(), 24u);
  for (int i = 0; i < 24; ++i) {
    const SolarTerm& t = terms[size_t(i)];
    EXPECT_EQ(t.index, i);
    const year_month_day ymd{floor<days>(t.instant)};
    EXPECT_EQ(ymd, 2012y / expected[i][0] / expected[i][1]) << SolarTermName(i);
    EXPECT_EQ(DayOf(sys_days{ymd})->term, i);
  }
  // The solstice of 2021 falls 15 s after midnight into 22 December, local
  // time; julianDay is the same instant.
  const SolarTerm solstice = SolarTermsOf(2021y)[23];
  EXPECT_EQ(floor<seconds>(solstice.instant), local_days{2021y / 12 / 22} + seconds{15});
  EXPECT_NEAR(solstice.julianDay, 2459570.500176, 1e-6);
}

TEST(Calendar, Festivals) {
  struct Case {
    sys_days day;
    std::vector<Festival> festivals;
  };
  const Case cases[] = {
      {sys_days{2024y / 2 / 9}, {Festival::NewYearsEve}},  // 癸卯年腊月三十
      {sys_days{2024y / 2 / 10}, {Festival::SpringFestival}},
      {sys_days{2025y / 1 / 28}, {Festival::NewYearsEve}},  // 甲辰年腊月廿九: 腊月 has 29 days
      {sys_days{2026y / 2 / 16}, {Festival::NewYearsEve}},  // 乙巳年腊月廿九
      {sys_days{2023y / 1 / 21}, {Festival::NewYearsEve}},  // 壬寅年腊月三十
      {sys_days{2024y / 2 / 24}, {Festival::LanternFestival}},
      {sys_days{2024y / 3 / 11}, {Festival::DragonHeadRaising}},
      {sys_days{2024y / 6 / 10}, {Festival::DragonBoat}},
      {sys_days{2024y / 8 / 10}, {Festival::Qixi}},
      {sys_days{2024y / 8 / 18}, {Festival::GhostFestival}},
      {sys_days{2024y / 9 / 17}, {Festival::MidAutumn}},
      {sys_days{2024y / 10 / 11}, {Festival::DoubleNinth}},
      {sys_days{2025y / 1 / 7}, {Festival::Laba}},
      {sys_days{2025y / 1 / 22}, {Festival::LittleNewYear}},
      {sys_days{2024y / 1 / 1}, {Festival::NewYearsDay}},
      {sys_days{2024y / 5 / 1}, {Festival::LabourDay}},
      {sys_days{2024y / 10 / 1}, {Festival::NationalDay}},
      {sys_days{2024y / 4 / 4}, {Festival::Qingming}},
      {sys_days{2023y / 3 / 23}, {}},  // 癸卯年闰二月初二: a leap month repeats no festival
      {sys_days{2012y / 5 / 2}, {}},
      {sys_days{9999y / 12 / 31}, {}},
      {sys_days{1599y / 12 / 31}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FestivalsOf(c.day), c.festivals) << IsoDateText(c.day);
  EXPECT_EQ(FestivalName(Festival::SpringFestival), "春节");
  EXPECT_EQ(FestivalName(Festival::DragonHeadRaising, Script::Traditional), "龍抬頭");
}

TEST(Calendar, FestivalsOnlyInTheYearsTheyWereKept) {
  // 元旦 from 1912, when the Republic took up the Gregorian calendar; 劳动节
  // and 国庆节 from 1950.  The lunar festivals and 清明节 in every year.
  struct Case {
    sys_days day;
    std::vector<Festival> festivals;
  };
  const Case cases[] = {
      {sys_days{1600y / 1 / 1}, {}},
      {sys_days{1911y / 1 / 1}, {}},
      {sys_days{1912y / 1 / 1}, {Festival::NewYearsDay}},
      {sys_days{1800y / 5 / 1}, {}},
      {sys_days{1949y / 5 / 1}, {}},
      {sys_days{1950y / 5 / 1}, {Festival::LabourDay}},
      {sys_days{1700y / 10 / 1}, {}},
      {sys_days{1949y / 10 / 1}, {}},
      {sys_days{1950y / 10 / 1}, {Festival::NationalDay}},
      {*ToGregorian({1650, {8, false}, 15}), {Festival::MidAutumn}},
      {*ToGregorian({9998, {1, false}, 1}), {Festival::SpringFestival}},
  };
  for (const Case& c : cases) EXPECT_EQ(FestivalsOf(c.day), c.festivals) << IsoDateText(c.day);
}

TEST(Calendar, DescribeTellsWhatTheOtherFunctionsTell) {
  // In each year: the first and the last day of each lunar month begun in
  // it, and the days of its terms.
  for (int y = static_cast<int>(FirstYear); y <= static_cast<int>(LastYear); y += 7 * kYearStep) {
    std::vector<sys_days> sample;
    const std::vector<SolarTerm> terms = SolarTermsOf(year{y});
    for (const SolarTerm& t : terms) sample.push_back(sys_days{floor<days>(t.instant).time_since_epoch()});
    for (const LunarMonthSpan& m : MonthsOf(y)) sample.insert(sample.end(), {m.first, m.first + days{m.length - 1}});
    for (const sys_days day : sample) {
      SCOPED_TRACE(IsoDateText(day));
      const std::optional<DayInfo> info = Describe(day);
      ASSERT_TRUE(info);
      const CalendarDay entry = *DayOf(day);
      const LunarMonthSpan month = *MonthOf(day);
      EXPECT_EQ(info->date, day);
      EXPECT_EQ(info->lunar, entry.lunar);
      EXPECT_EQ(info->monthLength, month.length);
      EXPECT_EQ(info->newMoon.has_value(), info->lunar.day == 1);
      if (info->newMoon) {
        EXPECT_EQ(*info->newMoon, month.newMoon);
      }
      ASSERT_EQ(info->term.has_value(), entry.term.has_value());
      if (info->term) {
        const std::vector<SolarTerm> termsOfDay = SolarTermsOf(year_month_day{day}.year());
        EXPECT_EQ(info->term->index, *entry.term);
        EXPECT_EQ(info->term->instant, termsOfDay[size_t(*entry.term)].instant);
        EXPECT_EQ(info->term->julianDay, termsOfDay[size_t(*entry.term)].julianDay);
      }
      EXPECT_EQ(info->pillars, *PillarsOf(day));
      EXPECT_EQ(info->festivals, FestivalsOf(day));
    }
  }
}
