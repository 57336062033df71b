#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// Headers and records of whole months: item 0 is the header, item j the
// record of day j.
TEST(MonthSummary, HeadersAndRecords) {
  struct Case {
    int year, month;
    size_t size;
    std::vector<std::pair<size_t, const char*>> items;
  };
  const Case cases[] = {
      {2012,
       4,
       31,
       {{0, "\r\n农历:壬辰(龙)年四月大21日始"},
        {1, "2012-4-1,Sun  日,2012-3-11 壬辰(龙)年三月十一"},
        {4, "2012-4-4,Wed  三,2012-3-14 壬辰(龙)年三月十四 清明"},
        {21, "2012-4-21,Sat  六,2012-4-1 壬辰(龙)年四月初一"},
        {30, "2012-4-30,Mon  一,2012-4-10 壬辰(龙)年四月初十"}}},
      // 闰四月 begins on the 21st: the days before it carry 三月, the leap
      // month's days the plain 四月.
      {2012,
       5,
       32,
       {{0, "\r\n农历:壬辰(龙)年闰四月小21日始"},
        {20, "2012-5-20,Sun  日,2012-3-30 壬辰(龙)年三月三十 小满"},
        {21, "2012-5-21,Mon  一,2012-4-1 壬辰(龙)年四月初一"}}},
      // 腊月 and 正月 begin in January; no month begins in February.
      {2014,
       1,
       32,
       {{0, "\r\n农历:癸巳(蛇)年腊月大1日始,甲午(马)年正月小31日始"},
        {1, "2014-1-1,Wed  三,2013-12-1 癸巳(蛇)年腊月初一"},
        {30, "2014-1-30,Thu  四,2013-12-30 癸巳(蛇)年腊月三十"},
        {31, "2014-1-31,Fri  五,2014-1-1 甲午(马)年正月初一"}}},
      {2014, 2, 29, {{0, "\r\n农历:甲午(马)年正月小"}, {1, "2014-2-1,Sat  六,2014-1-2 甲午(马)年正月初二"}}},
      // 冬月 begins on 13 December 2012 and the next new moon is 12 January
      // 2013: 30 days.
      {2012, 12, 32, {{0, "\r\n农历:壬辰(龙)年冬月大13日始"}, {13, "2012-12-13,Thu  四,2012-11-1 壬辰(龙)年冬月初一"}}},
      // A leap first month reads 闰一月, and the days before it carry 腊月 of
      // the year before.
      {1651,
       2,
       29,
       {{0, "\r\n农历:辛卯(兔)年闰一月小20日始"},
        {1, "1651-2-1,Wed  三,1650-12-12 庚寅(虎)年腊月十二"},
        {20, "1651-2-20,Mon  一,1651-1-1 辛卯(兔)年正月初一"}}},
      // A leap twelfth month begun in January is named with the year before;
      // the days before it carry 冬月.
      {4380,
       1,
       32,
       {{0, "\r\n农历:己未(羊)年闰腊月小22日始"},
        {21, "4380-1-21,Mon  一,4379-11-30 己未(羊)年冬月三十 大寒"},
        {22, "4380-1-22,Tue  二,4379-12-1 己未(羊)年腊月初一"}}},
      // A second month that begins on a term's day carries the number of the
      // month before on that day.
      {8476, 8, 32, {{31, "8476-8-31,Mon  一,8476-7-1 丙子(鼠)年七月初一 白露"}}},
      // Outside the calendar's years: the line break alone.
      {1599, 12, 1, {{0, "\r\n"}}},
      {2012, 13, 1, {{0, "\r\n"}}},
  };
  std::vector<std::string> s;
  for (const Case& c : cases) {
    MonthSummary(c.year, c.month, s);
    ASSERT_EQ(s.size(), c.size) << c.year << "-" << c.month;
    for (const auto& [j, text] : c.items) EXPECT_EQ(s[j], text) << c.year << "-" << c.month << " item " << j;
  }
}

TEST(MonthSummary, RecordsCarryNoLeapMark) {
  std::vector<std::string> s;
  MonthSummary(2012, 5, s);
  for (size_t j = 1; j < s.size(); ++j) EXPECT_EQ(s[j].find("闰"), std::string::npos) << s[j];
  // February 2014 lies wholly in 正月 of 2014.
  MonthSummary(2014, 2, s);
  for (size_t j = 1; j < s.size(); ++j) EXPECT_NE(s[j].find(",2014-1-"), std::string::npos) << s[j];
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
