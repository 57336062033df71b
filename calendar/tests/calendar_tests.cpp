// Lunar dates both ways: every day of the range and every month of every lunar
// year, the rules the months keep, the dates that have no day and why, the
// leap month and the lengths of months, and the same answers from many
// threads.  Each test runs in its own process, so each also shows that no
// call needs another before it.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "test_support.h"
#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;
using calendar_tests::kYearStep;

namespace {

constexpr int kFirst = static_cast<int>(FirstYear);
constexpr int kLast = static_cast<int>(LastYear);

// The day of the winter solstice (term 23) of a Gregorian year.
sys_days SolsticeDay(int y) { return sys_days{floor<days>(SolarTermsOf(year{y})[23].instant).time_since_epoch()}; }

// The index of the month of `months` that holds day, or -1.
int MonthHolding(const std::vector<LunarMonthSpan>& months, sys_days day) {
  for (size_t i = 0; i < months.size(); ++i)
    if (months[i].first <= day && day < months[i].first + days{months[i].length}) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(Calendar, EveryDayGoesToItsLunarDateAndBack) {
  // Each day's lunar date comes after the one of the day before: no lunar
  // date is given twice and the calendar never runs backwards.
  std::optional<std::pair<sys_days, LunarDate>> before;
  for (int y = kFirst; y <= kLast; y += kYearStep) {
    for (sys_days day{year{y} / January / 1}; day <= sys_days{year{y} / December / 31}; day += days{1}) {
      const std::optional<LunarDate> lunar = ToLunar(day);
      ASSERT_TRUE(lunar && lunar->ok()) << y;
      ASSERT_EQ(ToGregorian(*lunar), day) << IsoDateText(day) << " is " << *lunar;
      if (before && before->first == day - days{1}) {
        ASSERT_LT(before->second, *lunar) << IsoDateText(day);
      }
      before = {day, *lunar};
    }
  }
}

TEST(Calendar, EveryLunarYearHasTwelveOrThirteenWholeMonths) {
  // The lunar years that lie wholly inside the range.
  for (int y = kFirst; y < kLast; y += kYearStep) {
    const std::vector<LunarMonthSpan> months = MonthsOf(y);
    ASSERT_TRUE(months.size() == 12 || months.size() == 13) << y << ": " << months.size() << " months";
    EXPECT_EQ(months.front().month, (LunarMonth{1, false})) << y;
    std::optional<LunarMonth> leap;
    for (size_t i = 0; i < months.size(); ++i) {
      const LunarMonthSpan& m = months[i];
      const std::string name = std::to_string(y) + LunarMonthName(m.month);
      ASSERT_TRUE(m.length == 29 || m.length == 30) << name << ": " << m.length << " days";
      EXPECT_EQ(LengthOf(y, m.month), m.length) << name;
      if (i > 0) {
        // One after the other without a gap; a leap month repeats the number
        // of the month before it, any other month follows it by one.
        const LunarMonthSpan& previous = months[i - 1];
        ASSERT_EQ(previous.first + days{previous.length}, m.first) << name;
        ASSERT_EQ(m.month.number, m.month.leap ? previous.month.number : previous.month.number + 1) << name;
        ASSERT_FALSE(m.month.leap && previous.month.leap) << name;
      }
      if (m.month.leap) leap = m.month;
      // Every day of the month, both ways.
      for (int d = 1; d <= m.length; ++d) {
        const LunarDate date{y, m.month, d};
        const sys_days day = m.first + days{d - 1};
        ASSERT_EQ(ToGregorian(date), day) << date << " should be " << IsoDateText(day);
        ASSERT_EQ(ToLunar(day), date) << IsoDateText(day);
      }
      if (m.length == 29) {
        EXPECT_EQ(WhyNoDay({y, m.month, 30}), NoDay::ShortMonth) << name;
      }
    }
    EXPECT_EQ(months.back().month.number, 12) << y;
    EXPECT_EQ(months.size() == 13, leap.has_value()) << y;
    EXPECT_EQ(LeapMonthOf(y), leap) << y;
    for (int n = 1; n <= 12; ++n) {
      if (leap != LunarMonth{n, true}) {
        EXPECT_EQ(WhyNoDay({y, {n, true}, 1}), NoDay::NoSuchMonth) << y << " 闰" << n;
      }
    }
    // The next lunar year begins the day after the last month ends.
    EXPECT_EQ(ToGregorian({y + 1, {1, false}, 1}), months.back().first + days{months.back().length}) << y;
  }
}

TEST(Calendar, TheSolsticeFallsInTheEleventhMonthAndTheLeapMonthHasNoPrincipalTerm) {
  // From the 冬月 that holds one winter solstice to the 冬月 that holds the
  // next there are twelve months, or thirteen; then the first month after the
  // 冬月 that holds no principal term (odd index) is the leap month, and no
  // other month between the two is.  The months come from MonthsOf, the terms
  // from SolarTermsOf.
  for (int y = kFirst + 1; y <= kLast; y += kYearStep) {
    std::vector<LunarMonthSpan> months = MonthsOf(y - 1);
    for (const LunarMonthSpan& m : MonthsOf(y)) months.push_back(m);
    std::vector<sys_days> principal;
    for (int g : {y - 1, y})
      for (const SolarTerm& t : SolarTermsOf(year{g}))
        if (t.index % 2 == 1) principal.push_back(sys_days{floor<days>(t.instant).time_since_epoch()});
    auto holdsPrincipalTerm = [&](const LunarMonthSpan& m) {
      for (sys_days t : principal)
        if (m.first <= t && t < m.first + days{m.length}) return true;
      return false;
    };

    const int from = MonthHolding(months, SolsticeDay(y - 1));
    const int to = MonthHolding(months, SolsticeDay(y));
    ASSERT_GE(from, 0) << y - 1;
    ASSERT_GE(to, 0) << y;
    EXPECT_EQ(months[size_t(from)].month, (LunarMonth{11, false})) << "the solstice of " << y - 1;
    EXPECT_EQ(months[size_t(to)].month, (LunarMonth{11, false})) << "the solstice of " << y;
    const int count = to - from;
    ASSERT_TRUE(count == 12 || count == 13) << y - 1 << " to " << y << ": " << count << " months";
    bool leapFound = false;
    for (int i = from + 1; i < to; ++i) {
      const LunarMonthSpan& m = months[size_t(i)];
      const bool leap = count == 13 && !leapFound && !holdsPrincipalTerm(m);
      leapFound = leapFound || leap;
      EXPECT_EQ(m.month.leap, leap) << LunarMonthName(m.month) << " from " << IsoDateText(m.first);
    }
    EXPECT_EQ(leapFound, count == 13) << y;
  }
}

TEST(Calendar, KnownLunarDates) {
  struct Case {
    sys_days day;
    LunarDate lunar;
    const char* text;
  };
  const Case cases[] = {
      {2012y / 4 / 1, {2012, {3, false}, 11}, "壬辰(龙)年三月十一"},
      {2012y / 5 / 21, {2012, {4, true}, 1}, "壬辰(龙)年闰四月初一"},
      {2012y / 1 / 22, {2011, {12, false}, 29}, "辛卯(兔)年腊月廿九"},
      {2012y / 1 / 23, {2012, {1, false}, 1}, "壬辰(龙)年正月初一"},
      {2034y / 1 / 5, {2033, {11, true}, 15}, "癸丑(牛)年闰冬月十五"},
      {1600y / 1 / 1, {1599, {11, false}, 16}, "己亥(猪)年冬月十六"},
      {1651y / 2 / 20, {1651, {1, true}, 1}, "辛卯(兔)年闰正月初一"},
      {4380y / 1 / 22, {4379, {12, true}, 1}, "己未(羊)年闰腊月初一"},
      // The solstice of 9992 falls late on 21 December, in the month begun
      // on 19 November; the month begun on 18 December is a leap 冬月.
      {9992y / 12 / 31, {9992, {11, true}, 14}, "壬辰(龙)年闰冬月十四"},
      {9993y / 1 / 1, {9992, {11, true}, 15}, "壬辰(龙)年闰冬月十五"},
      {9999y / 12 / 31, {9999, {11, false}, 30}, "己亥(猪)年冬月三十"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToLunar(c.day), c.lunar) << c.text;
    EXPECT_EQ(LunarDateText(c.lunar), c.text);
    EXPECT_EQ(ToGregorian(c.lunar), c.day) << c.text;
  }
}

TEST(Calendar, WhyALunarDateHasNoDay) {
  struct Case {
    LunarDate date;
    std::optional<NoDay> why;
    const char* text;  // NoDayText, in simplified and traditional characters
    const char* traditional;
  };
  const Case cases[] = {
      {{2024, {1, false}, 30}, NoDay::ShortMonth, "甲辰年正月只有二十九天", "甲辰年正月只有二十九天"},
      {{2024, {2, false}, 30}, std::nullopt, "", ""},  // 二月 has 30 days
      {{2024, {3, true}, 1}, NoDay::NoSuchMonth, "甲辰年没有闰三月", "甲辰年沒有閏三月"},
      {{2013, {4, true}, 1}, NoDay::NoSuchMonth, "癸巳年没有闰四月", "癸巳年沒有閏四月"},
      {{2012, {4, true}, 30}, NoDay::ShortMonth, "壬辰年闰四月只有二十九天", "壬辰年閏四月只有二十九天"},
      {{2024, {13, false}, 1}, NoDay::OutOfRange, "农历的月份只有正月至腊月", "農曆的月份只有正月至臘月"},
      {{2024, {0, false}, 1}, NoDay::OutOfRange, "农历的月份只有正月至腊月", "農曆的月份只有正月至臘月"},
      {{2024, {1, false}, 0}, NoDay::OutOfRange, "农历的日子只有初一至三十", "農曆的日子只有初一至三十"},
      {{2024, {1, false}, 31}, NoDay::OutOfRange, "农历的日子只有初一至三十", "農曆的日子只有初一至三十"},
      {{1598, {1, false}, 1}, NoDay::OutOfRange, "1598年不在农历1599至9999年之内", "1598年不在農曆1599至9999年之內"},
      {{10000, {1, false}, 1}, NoDay::OutOfRange, "10000年不在农历1599至9999年之内", "10000年不在農曆1599至9999年之內"},
      // The lunar year 1599 is covered from 1600-01-01, its 冬月十六, on.
      {{1599, {1, false}, 1},
       NoDay::BeforeFirstDay,
       "己亥年正月初一在1600-01-01之前",
       "己亥年正月初一在1600-01-01之前"},
      {{1599, {10, false}, 1},
       NoDay::BeforeFirstDay,
       "己亥年十月初一在1600-01-01之前",
       "己亥年十月初一在1600-01-01之前"},
      {{1599, {11, false}, 15},
       NoDay::BeforeFirstDay,
       "己亥年冬月十五在1600-01-01之前",
       "己亥年冬月十五在1600-01-01之前"},  // 1599-12-31
      {{1599, {11, false}, 16}, std::nullopt, "", ""},
      {{1599, {11, true}, 1}, NoDay::NoSuchMonth, "己亥年没有闰冬月", "己亥年沒有閏冬月"},  // 腊月 follows 冬月
      // The lunar year 9999 is covered up to 9999-12-31, its 冬月三十.
      {{9999, {11, false}, 30}, std::nullopt, "", ""},
      {{9999, {11, true}, 1},
       NoDay::AfterLastDay,
       "己亥年闰冬月初一在9999-12-31之后",
       "己亥年閏冬月初一在9999-12-31之後"},
      {{9999, {12, false}, 1}, NoDay::AfterLastDay, "己亥年腊月初一在9999-12-31之后", "己亥年臘月初一在9999-12-31之後"},
      {{9999, {12, true}, 29},
       NoDay::AfterLastDay,
       "己亥年闰腊月廿九在9999-12-31之后",
       "己亥年閏臘月廿九在9999-12-31之後"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.date));
    // One lookup gives the day or the reason; the two wrappers give its parts.
    const DayOrNoDay found = GregorianDayOf(c.date);
    EXPECT_EQ(found.has_value(), !c.why);
    EXPECT_EQ(found.reason(), c.why);
    EXPECT_EQ(WhyNoDay(c.date), c.why);
    EXPECT_EQ(ToGregorian(c.date), found.day());
    if (c.why) {
      EXPECT_EQ(found, DayOrNoDay(*c.why));
      EXPECT_EQ(found.error(), *c.why);
      EXPECT_EQ(NoDayText(c.date, *c.why), c.text);
      EXPECT_EQ(NoDayText(c.date, *c.why, TimeScale::Dynamical, Script::Traditional), c.traditional);
    } else {
      EXPECT_EQ(ToLunar(*found), c.date);
    }
  }
  // A reason that does not fit the date has no words.
  EXPECT_EQ(NoDayText({2024, {3, true}, 30}, NoDay::ShortMonth), "");
}

TEST(Calendar, LeapMonthsAndMonthLengths) {
  const std::pair<int, std::optional<LunarMonth>> leaps[] = {
      {2012, LunarMonth{4, true}}, {2033, LunarMonth{11, true}}, {2023, LunarMonth{2, true}}, {2024, std::nullopt},
      {1651, LunarMonth{1, true}}, {4379, LunarMonth{12, true}}, {1598, std::nullopt},        {10000, std::nullopt}};
  for (auto [y, leap] : leaps) EXPECT_EQ(LeapMonthOf(y), leap) << y;
  // 2033's 闰冬月 follows the 冬月 of the solstice and reaches into 2034.
  EXPECT_EQ(ToGregorian({2033, {11, true}, 1}), sys_days{2033y / 12 / 22});

  struct Length {
    int year;
    LunarMonth month;
    std::optional<int> days;
  };
  const Length lengths[] = {
      {2024, {1, false}, 29},
      {2024, {2, false}, 30},
      {2012, {4, true}, 29},
      {2012, {4, false}, 30},
      {2033, {11, true}, 29},
      {2024, {4, true}, std::nullopt},  // no such month
      {2024, {13, false}, std::nullopt},
      // The whole month, where the range cuts it: 1599's 冬月 from
      // 1599-12-17, of which MonthsOf shows the 15 days from 1600-01-01.
      {1599, {11, false}, 30},
      {9999, {11, false}, 30},
  };
  for (const Length& l : lengths)
    EXPECT_EQ(LengthOf(l.year, l.month), l.days) << l.year << " " << LunarMonthName(l.month);
  EXPECT_EQ(MonthsOf(1599).front().length, 15);
}

TEST(Calendar, LunarDatesOrderAndCheckTheirRanges) {
  // A leap month sorts right after the ordinary month of its number.
  const LunarDate ordered[] = {
      {2011, {12, false}, 29}, {2012, {1, false}, 1}, {2012, {4, false}, 1}, {2012, {4, false}, 30},
      {2012, {4, true}, 1},    {2012, {4, true}, 29}, {2012, {5, false}, 1}, {2012, {12, false}, 30},
      {2012, {12, true}, 1},   {2013, {1, false}, 1},
  };
  for (size_t i = 0; i < std::size(ordered); ++i) {
    for (size_t j = 0; j < std::size(ordered); ++j) {
      EXPECT_EQ(ordered[i] < ordered[j], i < j) << i << " " << j;
      EXPECT_EQ(ordered[i] == ordered[j], i == j) << i << " " << j;
    }
  }
  EXPECT_LT((LunarMonth{11, false}), (LunarMonth{11, true}));
  EXPECT_LT((LunarMonth{11, true}), (LunarMonth{12, false}));

  const std::pair<LunarDate, bool> checked[] = {
      {{}, true},
      {{1599, {11, false}, 1}, true},  // its early days lie before the range, but the year is covered
      {{9999, {12, true}, 30}, true},
      {{1598, {12, false}, 30}, false},
      {{10000, {1, false}, 1}, false},
      {{2024, {0, false}, 1}, false},
      {{2024, {13, false}, 1}, false},
      {{2024, {1, false}, 0}, false},
      {{2024, {1, false}, 31}, false},
  };
  for (auto [date, ok] : checked) EXPECT_EQ(date.ok(), ok) << date.year << " " << date.month.number << " " << date.day;
  static_assert(LunarDate{}.ok() && LunarDate{} == LunarDate{2000, {1, false}, 1});
  static_assert(!LunarMonth{0, false}.ok() && LunarMonth{12, true}.ok());
}

TEST(Calendar, NothingOutsideTheRange) {
  const sys_days before = FirstDay - days{1}, after = LastDay + days{1};
  for (sys_days day : {before, after}) {
    EXPECT_EQ(ToLunar(day), std::nullopt);
    EXPECT_EQ(DayOf(day), std::nullopt);
    EXPECT_EQ(MonthOf(day), std::nullopt);
    EXPECT_EQ(PillarsOf(day), std::nullopt);
    EXPECT_EQ(PillarsOf(local_days{day.time_since_epoch()} + hours{12}), std::nullopt);
    EXPECT_EQ(Describe(day), std::nullopt);
    EXPECT_TRUE(FestivalsOf(day).empty());
  }
  EXPECT_TRUE(DaysOf(1599y).empty());
  EXPECT_TRUE(DaysOf(10000y).empty());
  EXPECT_TRUE(SolarTermsOf(1599y).empty());
  EXPECT_TRUE(SolarTermsOf(10000y).empty());
  EXPECT_TRUE(MonthsOf(1598).empty());
  EXPECT_TRUE(MonthsOf(10000).empty());
}

TEST(Calendar, MonthsOfALunarYear) {
  // 2012 (壬辰): 正月 from 2012-01-23, 闰四月 from 05-21, 腊月 from 2013-01-12.
  const std::vector<LunarMonthSpan> months = MonthsOf(2012);
  ASSERT_EQ(months.size(), 13u);
  EXPECT_EQ(months[0].first, sys_days{2012y / 1 / 23});
  EXPECT_EQ(months[4].month, (LunarMonth{4, true}));
  EXPECT_EQ(months[4].first, sys_days{2012y / 5 / 21});
  EXPECT_EQ(months[4].length, 29);
  EXPECT_EQ(months[12].first, sys_days{2013y / 1 / 12});
  EXPECT_EQ(months[12].first + days{months[12].length}, sys_days{2013y / 2 / 10});  // 癸巳年正月初一
  // 1599 is covered from 1600-01-01 only, 9999 up to 9999-12-31.
  EXPECT_EQ(MonthsOf(1599).front().first, FirstDay);
  const LunarMonthSpan last = MonthsOf(9999).back();
  EXPECT_EQ(last.first + days{last.length - 1}, LastDay);
}

TEST(Calendar, MonthOfADayAgreesWithTheMonthsOfItsLunarYear) {
  for (int y = 1600; y <= 9990; y += 37 * kYearStep) {
    for (const LunarMonthSpan& span : MonthsOf(y)) {
      for (sys_days d : {span.first, span.first + days{span.length - 1}}) {
        const std::optional<LunarMonthSpan> m = MonthOf(d);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->first, span.first) << y;
        EXPECT_EQ(m->length, span.length) << y;
        EXPECT_EQ(m->month, span.month) << y;
      }
    }
  }
  // The month in progress on the first day covered began before it.
  EXPECT_EQ(MonthOf(FirstDay)->first, FirstDay - days{15});
}

TEST(Calendar, NewMoonOfAMonth) {
  // The new moon that begins 壬辰年闰四月 falls on 2012-05-21 (local time),
  // early in the morning; each month's new moon falls on its first day.
  const LunarMonthSpan leap = *MonthOf(sys_days{2012y / 5 / 30});
  EXPECT_EQ(floor<days>(leap.newMoon), local_days{2012y / 5 / 21});
  for (const LunarMonthSpan& m : MonthsOf(2024))
    EXPECT_EQ(floor<days>(m.newMoon).time_since_epoch(), m.first.time_since_epoch());
  EXPECT_EQ(floor<days>(MonthsOf(1599).front().newMoon).time_since_epoch(),
            (MonthOf(FirstDay)->first).time_since_epoch());
}

TEST(Calendar, ManyThreadsGiveTheAnswersOfOne) {
  // Each thread walks the same years in its own order, through the cache that
  // all share, and must see what one thread sees.
  std::vector<int> years;
  for (int y = 1600; y <= 9999; y += 397) years.push_back(y);
  std::map<int, std::vector<CalendarDay>> reference;
  for (int y : years) reference[y] = DaysOf(year{y});

  constexpr int kThreads = 6;
  std::vector<std::thread> threads;
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (size_t k = 0; k < years.size() * 3; ++k) {
        const int y = years[(k * (t + 1) + t) % years.size()];
        const std::vector<CalendarDay> days = DaysOf(year{y});
        if (days != reference[y]) ++failures[size_t(t)];
        const CalendarDay& mid = days[days.size() / 2];
        if (ToGregorian(mid.lunar) != mid.date || !PillarsOf(mid.date)) ++failures[size_t(t)];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int f : failures) EXPECT_EQ(f, 0);
}
