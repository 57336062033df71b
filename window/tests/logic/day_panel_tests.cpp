#include <gtest/gtest.h>

#include "day_panel.h"

namespace {

using ModuleQuenboXelmar::LocalDateTime;

LocalDateTime At(int year, unsigned month, unsigned day, int hour, int minute = 0, int second = 0) {
  return {std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}},
          std::chrono::seconds(hour * 3600 + minute * 60 + second)};
}

std::chrono::sys_days Day(int year, unsigned month, unsigned day) {
  return std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
}

class DayPanelTest : public ::testing::Test {
 protected:
  DayPanel Select(int month, int day, LocalDateTime now = At(2000, 1, 1, 12)) {
    const auto panel = DayPanelOf(Day(2012, unsigned(month), unsigned(day)), now);
    EXPECT_TRUE(panel.has_value());
    return panel.value_or(DayPanel{});
  }
};

TEST_F(DayPanelTest, DescribesDaysAroundTheYearAndMonthBoundaries) {
  const struct {
    int month, day;
    QString 年代, 年月日, 纳音;
  } cases[] = {
      // Before 立春 the previous year's name, and its 纳音.
      {1, 20, "辛卯(兔)年十二月廿七", "辛卯年 辛丑月 庚辰日", "松柏木"},
      {2, 3, "壬辰(龙)年正月十二", "辛卯年 辛丑月 甲午日", "松柏木"},
      {2, 4, "壬辰(龙)年正月十三", "壬辰年 壬寅月 乙未日", "常流水"},     // the day of 立春, whatever the hour
      {5, 21, "壬辰(龙)年闰四月初一", "壬辰年 乙巳月 壬午日", "常流水"},  // a leap month: eleven characters
      {12, 6, "壬辰(龙)年十月廿三", "壬辰年 辛亥月 辛丑日", "常流水"},
      {12, 7, "壬辰(龙)年十月廿四", "壬辰年 壬子月 壬寅日", "常流水"},     // 大雪 begins the 子 month
      {12, 21, "壬辰(龙)年十一月初九", "壬辰年 壬子月 丙辰日", "常流水"},  // 冬月 reads 十一月
      {12, 13, "壬辰(龙)年十一月初一", "壬辰年 壬子月 戊申日", "常流水"},
  };
  for (const auto& c : cases) {
    const DayPanel panel = Select(c.month, c.day);
    EXPECT_EQ(panel.lunarDate, c.年代) << c.month << "-" << c.day;
    EXPECT_EQ(panel.pillars, c.年月日) << c.month << "-" << c.day;
    EXPECT_EQ(panel.nayin, c.纳音) << c.month << "-" << c.day;  // the 纳音 of the year shown
    EXPECT_EQ(panel.day, QDate(2012, c.month, c.day));
    EXPECT_EQ(panel.date, QDate(2012, c.month, c.day).toString("yyyy-MM-dd"));
  }
}

TEST_F(DayPanelTest, LeapEleventhMonthAndTheNayinOfAnotherYear) {
  const auto panel = DayPanelOf(Day(2033, 12, 22), At(2000, 1, 1, 12));
  ASSERT_TRUE(panel.has_value());
  EXPECT_EQ(panel->lunarDate, "癸丑(牛)年闰十一月初一");
  EXPECT_EQ(panel->nayin, "桑松木");
  // 2034 before 立春 is still 癸丑, with 癸丑's 纳音, not that of 甲寅 (大溪水).
  const auto january = DayPanelOf(Day(2034, 1, 1), At(2000, 1, 1, 12));
  ASSERT_TRUE(january.has_value());
  EXPECT_TRUE(january->pillars.startsWith("癸丑年"));
  EXPECT_EQ(january->nayin, "桑松木");
}

TEST_F(DayPanelTest, ListsTheDoubleHoursOfTheDay) {
  // 2012-12-12 is a 丁 day: its 子 hour is 庚子.
  EXPECT_EQ(Select(12, 12).doubleHours, "庚子 辛丑 壬寅 癸卯 甲辰 乙巳 丙午 丁未 戊申 己酉 庚戌 辛亥 ");
}

TEST_F(DayPanelTest, CurrentDoubleHourMovesToTheNextDayAt2300) {
  const struct {
    int hour, minute, second;
    QString text;
  } cases[] = {
      {0, 0, 0, "壬辰年 壬子月 丁未日 庚子时"},
      {22, 59, 59, "壬辰年 壬子月 丁未日 辛亥时"},
      {23, 0, 0, "壬辰年 壬子月 戊申日 壬子时"},
      {23, 30, 0, "壬辰年 壬子月 戊申日 壬子时"},
  };
  for (const auto& c : cases) {
    const DayPanel panel = Select(12, 12, At(2020, 6, 1, c.hour, c.minute, c.second));
    EXPECT_EQ(panel.ganzhiNow, c.text) << c.hour << ":" << c.minute << ":" << c.second;
    EXPECT_EQ(panel.pillars, "壬辰年 壬子月 丁未日");  // the calendar day never moves
  }
}

TEST_F(DayPanelTest, CurrentYearAndMonthChangeOnTheDayOfTheTermNotAtItsHour) {
  // 立春 2024 at 16:27 and 惊蛰 at 10:23: from the midnight of the term's day
  // the line names the new year and month, as the panel's own pillars do.
  const struct {
    unsigned month, day;
    int hour;
    QString text;
  } cases[] = {
      {2, 3, 23, "癸卯年 乙丑月 戊戌日 壬子时"},  // 23:00 moves the day, not the year or the month
      {2, 4, 10, "甲辰年 丙寅月 戊戌日 丁巳时"},
      {2, 4, 17, "甲辰年 丙寅月 戊戌日 辛酉时"},
      {3, 5, 0, "甲辰年 丁卯月 戊辰日 壬子时"},
  };
  for (const auto& c : cases) {
    const auto panel = DayPanelOf(Day(2024, c.month, c.day), At(2000, 1, 1, c.hour));
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->ganzhiNow, c.text) << c.month << "-" << c.day << " " << c.hour << ":00";
    EXPECT_TRUE(panel->ganzhiNow.startsWith(panel->pillars.left(8))) << panel->pillars.toStdString();
  }
}

TEST_F(DayPanelTest, MarksToday) {
  EXPECT_TRUE(Select(4, 15, At(2012, 4, 15, 8)).isToday);
  EXPECT_FALSE(Select(4, 16, At(2012, 4, 15, 8)).isToday);
  EXPECT_FALSE(Select(4, 15, At(2013, 4, 15, 8)).isToday);
}

TEST_F(DayPanelTest, NoPanelOutsideTheCalendar) {
  for (const std::chrono::sys_days day :
       {wannianli::FirstDay - std::chrono::days{1}, wannianli::LastDay + std::chrono::days{1}})
    EXPECT_FALSE(DayPanelOf(day, At(2012, 4, 15, 8)).has_value()) << day.time_since_epoch().count();
  // The ends themselves have a panel, the last day's 23:00 hour too.
  EXPECT_EQ(DayPanelOf(wannianli::FirstDay, At(2012, 4, 15, 8))->date, "1600-01-01");
  EXPECT_FALSE(DayPanelOf(wannianli::LastDay, At(2012, 4, 15, 23, 30))->ganzhiNow.isEmpty());
}

TEST(ClockText, WritesEveryFieldWithTwoDigits) {
  EXPECT_EQ(ClockText(At(2012, 4, 15, 9, 5, 7)), "2012年04月15日09时05分07秒");
  EXPECT_EQ(ClockText(At(1600, 1, 1, 0, 0, 0)), "1600年01月01日00时00分00秒");
  EXPECT_EQ(ClockText(At(9999, 12, 31, 23, 59, 59)), "9999年12月31日23时59分59秒");
  // To the minute, for the clock's accessible name.
  EXPECT_EQ(ClockMinuteText(At(2012, 4, 15, 9, 5, 59)), "2012年04月15日09时05分");
  EXPECT_EQ(ClockMinuteText(At(2012, 4, 15, 9, 5, 7), wannianli::Script::Traditional), "2012年04月15日09時05分");
}

}  // namespace
