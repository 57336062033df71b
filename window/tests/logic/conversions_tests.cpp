/*
 * Checks FixedConversions against fixed dates: Gregorian to lunar text, lunar to Gregorian text,
 * and the stem-branch pillars of a day. Days outside 1600-01-01 to 9999-12-31 give an empty
 * string. Each test gets its own fixture object.
 */
#include <gtest/gtest.h>

#include "fixed_conversions.h"
#include "print_qstring.h"

class Conversions : public ::testing::Test {
 protected:
  FixedConversions c;
};

TEST_F(Conversions, GregorianToLunar) {
  // The text joins the year's stem and branch, its animal in parentheses, then the month and the
  // day. 闰 marks a leap month, and 腊月 and 冬月 name the twelfth and eleventh months.
  EXPECT_EQ(c.公历转为农历(QDate(2012, 4, 1)), "壬辰(龙)年三月十一日");
  EXPECT_EQ(c.公历转为农历(QDate(2012, 5, 21)), "壬辰(龙)年闰四月初一日");
  EXPECT_EQ(c.公历转为农历(QDate(2012, 1, 20)), "辛卯(兔)年腊月廿七日");
  // 1600-01-01 is 冬月十六 of the 己亥 year, so the lunar year 1599 reaches into the calendar.
  EXPECT_EQ(c.公历转为农历(QDate(1600, 1, 1)), "己亥(猪)年冬月十六日");
  EXPECT_EQ(c.公历转为农历(QDate(9999, 12, 31)), "己亥(猪)年冬月三十日");
  // Outside the calendar's days: nothing.
  for (const QDate date : {QDate(), QDate(1599, 12, 31), QDate(10000, 1, 1)}) EXPECT_EQ(c.公历转为农历(date), "");
}

TEST_F(Conversions, LunarToGregorian) {
  struct Case {
    QDate lunar;
    int16_t flag;
    const char* expected;
  };
  // The flag picks the month: 0 the leap month of that number, -1 the ordinary one. 2012 has a
  // leap fourth month from 2012-05-21, but 2013 has none, so 0 there gives empty text.
  const Case cases[] = {
      {{2012, 4, 1}, -1, "2012-04-21"},   {{2012, 4, 1}, 0, "2012-05-21"},   {{2013, 4, 1}, 0, ""},
      {{2011, 12, 20}, -1, "2012-01-13"}, {{2012, 3, 20}, -1, "2012-04-10"}, {{2012, 4, 30}, -1, "2012-05-20"},
      {{1651, 1, 1}, 0, "1651-02-20"},    {{1651, 1, 1}, -1, "1651-01-21"},  {{2012, 1, 12}, -1, "2012-02-03"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(c.农历转为公历(k.lunar, k.flag), k.expected) << k.lunar.toString().toStdString() << " " << k.flag;
  // Days no date value can hold: 30 of the second month.
  EXPECT_EQ(c.农历转为公历(2012, 2, 30, -1), "");  // 壬辰年二月 has 29 days
  EXPECT_EQ(c.农历转为公历(2014, 2, 30, -1), "2014-03-30");
  EXPECT_EQ(c.农历转为公历(2012, 13, 1, -1), "");
  EXPECT_EQ(c.农历转为公历(2012, 1, 31, -1), "");
  EXPECT_EQ(c.农历转为公历(9999, 1, 1, -1), "9999-02-10");
  // The lunar year before the first year has only its days from 1600-01-01.
  EXPECT_EQ(c.农历转为公历(1599, 12, 1, -1), "1600-01-16");
  // 冬月十六 is 1600-01-01, so 冬月十五 is the day before and is refused. A 30-day 冬月 puts 腊月初一 fifteen
  // days later, on 1600-01-16.
  EXPECT_EQ(c.农历转为公历(1599, 11, 15, -1), "");
  EXPECT_EQ(c.农历转为公历(1598, 12, 1, -1), "");
}

TEST_F(Conversions, StemsAndBranchesOfADate) {
  EXPECT_EQ(c.获取公历的干支六字(QDate(2012, 12, 21)), "壬辰年 壬子月 丙辰日");
  EXPECT_EQ(c.获取公历的干支六字(QDate(2012, 2, 4)), "壬辰年 壬寅月 乙未日");
  EXPECT_EQ(c.获取公历的干支六字(QDate(2012, 1, 20)), "辛卯年 辛丑月 庚辰日");
  // The second argument numbers the double hours 1 to 12, from 子 to 亥. 0 and 13 give empty text.
  EXPECT_EQ(c.获取公历的干支八字(QDate(2012, 12, 21), 1), "壬辰年 壬子月 丙辰日 戊子时");
  EXPECT_EQ(c.获取公历的干支八字(QDate(2012, 12, 21), 12), "壬辰年 壬子月 丙辰日 己亥时");
  EXPECT_EQ(c.获取公历的干支八字(QDate(2012, 12, 21), 0), "");
  EXPECT_EQ(c.获取公历的干支八字(QDate(2012, 12, 21), 13), "");
  // Twelve hour pillars from 子 to 亥, each followed by a space.
  EXPECT_EQ(c.获取公历的时辰顺序(QDate(1978, 10, 29)), "甲子 乙丑 丙寅 丁卯 戊辰 己巳 庚午 辛未 壬申 癸酉 甲戌 乙亥 ");
  // Outside the calendar's days there are no pillars.
  EXPECT_EQ(c.获取公历的干支六字(QDate(1599, 12, 31)), "");
  EXPECT_EQ(c.获取公历的干支八字(QDate(1599, 12, 31), 1), "");
}

TEST_F(Conversions, MonthChangesOnTheDayOfEachSectionalTerm) {
  // 2012: 小寒 on 6 January, 立春 4 February, 惊蛰 5 March, 立冬 7 November,
  // 大雪 7 December, whatever the hour of the term.
  const struct {
    QDate date;
    const char* six;
  } cases[] = {
      {{2012, 1, 5}, "辛卯年 庚子月 乙丑日"},   {{2012, 1, 6}, "辛卯年 辛丑月 丙寅日"},
      {{2012, 2, 3}, "辛卯年 辛丑月 甲午日"},   {{2012, 2, 4}, "壬辰年 壬寅月 乙未日"},
      {{2012, 3, 4}, "壬辰年 壬寅月 甲子日"},   {{2012, 3, 5}, "壬辰年 癸卯月 乙丑日"},
      {{2012, 12, 6}, "壬辰年 辛亥月 辛丑日"},  {{2012, 12, 7}, "壬辰年 壬子月 壬寅日"},
      {{2012, 12, 31}, "壬辰年 壬子月 丙寅日"},
  };
  for (const auto& k : cases) EXPECT_EQ(c.获取公历的干支六字(k.date), k.six) << k.date.toString().toStdString();
}
