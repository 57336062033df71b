/*
 * Checks YearTable against fixed entries of known years. Each List汇总 entry is a ten-character
 * date, a weekday character, the six-character year name, the lunar month and day, and two final
 * characters (a term name or 空空), listed by day of year. EnsureYear selects a year but builds
 * nothing; the first read of a list or of Lb立春 builds it, and BuildCount counts these builds.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QMap>

#include "print_qstring.h"
#include "year_table.h"

// Entries are indexed by day of year minus one: index 22 is 23 January, index 141 is 21 May, when
// 闰四月 begins.
TEST(YearTable, Year2012) {
  YearTable t;
  t.BuildYearTable(2012);
  ASSERT_EQ(t.List汇总().size(), 366);
  EXPECT_EQ(t.List汇总()[0], "2012-01-01日辛卯(兔)年腊月初八空空");
  EXPECT_EQ(t.List汇总()[22], "2012-01-23一壬辰(龙)年正月初一空空");
  EXPECT_EQ(t.List汇总()[34], "2012-02-04六壬辰(龙)年正月十三立春");
  EXPECT_EQ(t.List汇总()[140], "2012-05-20日壬辰(龙)年四月三十小满");
  EXPECT_EQ(t.List汇总()[141], "2012-05-21一壬辰(龙)年闰四月初一空空");
  EXPECT_EQ(t.List汇总()[169], "2012-06-18一壬辰(龙)年闰四月廿九空空");
  EXPECT_EQ(t.List汇总()[170], "2012-06-19二壬辰(龙)年五月初一空空");
  EXPECT_EQ(t.Lb立春(), "2012-02-04");
  ASSERT_EQ(t.List节气().size(), 24);
  // Each 节气 entry is a date followed by the term name; 立春 is the third of the year's 24 and 冬至 the
  // last.
  EXPECT_EQ(t.List节气()[2], "2012-02-04立春");
  EXPECT_EQ(t.List节气()[23], "2012-12-21冬至");
}

// Covers leap months that run across a Gregorian New Year, and 闰正月.
TEST(YearTable, LeapMonthsAcrossYearsAndBeforeALeapFirstMonth) {
  YearTable t;
  const QMap<QString, QString> expected = {
      {"2034-01-01", "癸丑(牛)年闰冬月十一"}, {"2034-01-19", "癸丑(牛)年闰冬月廿九"},
      {"2034-01-20", "癸丑(牛)年腊月初一"},   {"2033-12-22", "癸丑(牛)年闰冬月初一"},
      {"1651-01-31", "辛卯(兔)年正月十一"},   {"1651-02-01", "辛卯(兔)年正月十二"},
      {"1651-02-20", "辛卯(兔)年闰正月初一"}, {"1643-01-01", "壬午(马)年闰冬月十一"},
      {"1987-07-26", "丁卯(兔)年闰六月初一"}, {"2013-01-01", "壬辰(龙)年冬月二十"},
  };
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    t.EnsureYear(it.key().left(4).toInt());
    // The entry is looked up by day of year. For 2034-01-01 that is index 0.
    const auto item = t.List汇总()[QDate::fromString(it.key(), "yyyy-MM-dd").dayOfYear() - 1];
    ASSERT_TRUE(item.startsWith(it.key()));
    // mid(11, size - 13) drops the date, the weekday and the two final characters, leaving the
    // year name, month and day.
    EXPECT_EQ(item.mid(11, item.size() - 13), it.value()) << item.toStdString();
  }
  // 2013 has no leap month, so none of its entries may carry 闰.
  t.EnsureYear(2013);
  for (const auto& item : t.List汇总()) EXPECT_FALSE(item.contains(QStringLiteral("闰"))) << item.toStdString();
}

TEST(YearTable, BuiltWhenReadOnceForEachYear) {
  YearTable t;
  EXPECT_FALSE(t.Holds(2012));
  t.EnsureYear(2012);
  t.EnsureYear(2012);
  EXPECT_TRUE(t.Holds(2012));
  // EnsureYear alone does not build, even when called twice for the same year.
  EXPECT_EQ(t.BuildCount(), 0);  // nothing has read it
  EXPECT_EQ(t.List汇总().size(), 366);
  EXPECT_EQ(t.Lb立春(), "2012-02-04");
  EXPECT_EQ(t.BuildCount(), 1);
  t.EnsureYear(2013);
  t.EnsureYear(2014);
  // Years selected one after another without a read are not built. Only the last one, 2014, is
  // built when a list is read.
  EXPECT_EQ(t.BuildCount(), 1);
  EXPECT_TRUE(t.List汇总()[0].startsWith("2014-01-01"));
  EXPECT_EQ(t.BuildCount(), 2);
  // Years the calendar does not cover leave every store empty.
  for (const int year : {1599, 10000}) {
    // Years outside 1600 to 9999 leave every store empty and Holds false.
    t.BuildYearTable(static_cast<int16_t>(year));
    EXPECT_TRUE(t.List汇总().isEmpty() && t.List节气().isEmpty() && t.Lb立春().isEmpty()) << year;
    EXPECT_FALSE(t.Holds(year));
  }
}
