#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "month_summary.h"

using namespace ModuleQuenboXelmar;

TEST(Names, YearMonthAndDayNames) {
  EXPECT_EQ(LunarYearName(1984), "甲子(鼠)");
  EXPECT_EQ(LunarYearName(2012), "壬辰(龙)");
  EXPECT_EQ(LunarYearName(1600), "庚子(鼠)");
  EXPECT_EQ(LunarYearName(1983), "癸亥(猪)");

  EXPECT_EQ(LunarMonthName(1, 0, 0), "正月");
  EXPECT_EQ(LunarMonthName(9, 0, 0), "九月");
  EXPECT_EQ(LunarMonthName(10, 0, 0), "十月");
  EXPECT_EQ(LunarMonthName(11, 0, 0), "冬月");
  EXPECT_EQ(LunarMonthName(12, 0, 0), "腊月");
  EXPECT_EQ(LunarMonthName(4.5, 0, 0), "闰四月");
  EXPECT_EQ(LunarMonthName(11.5, 0, 0), "闰冬月");
  EXPECT_EQ(LunarMonthName(12.5, 0, 0), "闰腊月");
  EXPECT_EQ(LunarMonthName(1.5, 0, 0), "闰一月");
  EXPECT_EQ(LunarMonthName(4, 21, 30), "四月大21日始");
  EXPECT_EQ(LunarMonthName(4.5, 21, 29), "闰四月小21日始");

  const std::pair<int, const char*> days[] = {{1, "初一"},  {10, "初十"}, {11, "十一"}, {19, "十九"},
                                              {20, "二十"}, {21, "廿一"}, {29, "廿九"}, {30, "三十"}};
  for (const auto& [d, name] : days) EXPECT_EQ(LunarDayName(d), name) << d;
  EXPECT_EQ(LunarDayName(0), "");
  EXPECT_EQ(LunarDayName(31), "");
}

TEST(MonthSummary, April2012) {
  std::vector<std::string> s;
  MonthSummary(2012, 4, s);
  ASSERT_EQ(s.size(), 31u);
  EXPECT_EQ(s[0], "\r\n农历:壬辰(龙)年四月大21日始");
  EXPECT_EQ(s[1], "2012-4-1,Sun  日,2012-3-11 壬辰(龙)年三月十一");
  EXPECT_EQ(s[4], "2012-4-4,Wed  三,2012-3-14 壬辰(龙)年三月十四 清明");
  EXPECT_EQ(s[21], "2012-4-21,Sat  六,2012-4-1 壬辰(龙)年四月初一");
  EXPECT_EQ(s[30], "2012-4-30,Mon  一,2012-4-10 壬辰(龙)年四月初十");
}

TEST(MonthSummary, May2012RecordsCarryNoLeapMark) {
  std::vector<std::string> s;
  MonthSummary(2012, 5, s);
  ASSERT_EQ(s.size(), 32u);
  EXPECT_EQ(s[0], "\r\n农历:壬辰(龙)年闰四月小21日始");
  EXPECT_EQ(s[20], "2012-5-20,Sun  日,2012-3-30 壬辰(龙)年三月三十 小满");
  EXPECT_EQ(s[21], "2012-5-21,Mon  一,2012-4-1 壬辰(龙)年四月初一");
  for (size_t j = 1; j < s.size(); ++j) EXPECT_EQ(s[j].find("闰"), std::string::npos) << s[j];
}

TEST(MonthSummary, JanuaryAndFebruary2014) {
  std::vector<std::string> s;
  MonthSummary(2014, 1, s);
  ASSERT_EQ(s.size(), 32u);
  EXPECT_EQ(s[0], "\r\n农历:癸巳(蛇)年腊月大1日始,甲午(马)年正月小31日始");
  EXPECT_EQ(s[1], "2014-1-1,Wed  三,2013-12-1 癸巳(蛇)年腊月初一");
  EXPECT_EQ(s[30], "2014-1-30,Thu  四,2013-12-30 癸巳(蛇)年腊月三十");
  EXPECT_EQ(s[31], "2014-1-31,Fri  五,2014-1-1 甲午(马)年正月初一");

  MonthSummary(2014, 2, s);
  ASSERT_EQ(s.size(), 29u);
  EXPECT_EQ(s[0], "\r\n农历:甲午(马)年正月小");
  EXPECT_EQ(s[1], "2014-2-1,Sat  六,2014-1-2 甲午(马)年正月初二");
  for (size_t j = 1; j < s.size(); ++j) EXPECT_NE(s[j].find(",2014-1-"), std::string::npos) << s[j];
}

TEST(MonthSummary, DecemberMonthIsMeasuredToTheNextNewMoon) {
  std::vector<std::string> s;
  MonthSummary(2012, 12, s);
  // 冬月 begins on 13 December 2012 and the next new moon is 12 January 2013: 30 days.
  EXPECT_EQ(s[0], "\r\n农历:壬辰(龙)年冬月大13日始");
  EXPECT_EQ(s[13], "2012-12-13,Thu  四,2012-11-1 壬辰(龙)年冬月初一");
}

// Where a term falls on the last day of the month before (白露 8472 on
// 31 August), the month after still shows its own terms.
TEST(MonthSummary, ATermInTheMonthBeforeDropsNoOther) {
  std::vector<std::string> august, september;
  MonthSummary(8472, 8, august);
  MonthSummary(8472, 9, september);
  ASSERT_EQ(august.size(), 32u);
  EXPECT_TRUE(august[31].ends_with(" 白露")) << august[31];
  int autumnEquinoxes = 0;
  for (const std::string& record : september) autumnEquinoxes += record.ends_with(" 秋分");
  EXPECT_EQ(autumnEquinoxes, 1);
}
