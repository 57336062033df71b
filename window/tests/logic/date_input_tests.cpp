// Dates typed into the window's boxes: the go-to-date box's forms (dates,
// a month alone, lunar dates) and its messages in the library's words.
#include <gtest/gtest.h>

#include "date_input.h"
#include "print_qstring.h"

namespace {

using wannianli::Script;
using wannianli::TimeScale;

TEST(GoToDate, DatesMonthsAndLunarDatesAsPeopleTypeThem) {
  const struct {
    const char* text;
    QDate date;
  } cases[] = {
      {"2026-12-25", {2026, 12, 25}},
      {"2026/12/25", {2026, 12, 25}},
      {"2026.12.25", {2026, 12, 25}},
      {"２０２６年１２月２５日", {2026, 12, 25}},
      {"\u30002026－12－25\u3000", {2026, 12, 25}},
      {"2026-12", {2026, 12, 1}},  // a month alone: its 1st
      {"2026年2月", {2026, 2, 1}},
      {"９９９９／１２", {9999, 12, 1}},
      {"农历2026年正月十五", {2026, 3, 3}},
      {"农历2033年闰冬月初一", {2033, 12, 22}},
      {"農曆2033年閏十一月初一", {2033, 12, 22}},
      {"2033年闰冬月初一", {2033, 12, 22}},  // the month in words says it is lunar
      {"农历2026-1-15", {2026, 3, 3}},
      {"农历1599年腊月三十", {1600, 2, 14}},  // the lunar year before the first has its last days in it
      {"1600-1-1", {1600, 1, 1}},
      {"9999-12-31", {9999, 12, 31}},
  };
  for (const auto& c : cases) {
    const DateInput input = ReadGoToDate(QString::fromUtf8(c.text));
    EXPECT_EQ(input.date, c.date) << c.text << ": " << input.message.toStdString();
    EXPECT_TRUE(input.message.isEmpty()) << c.text;
  }
}

TEST(GoToDate, WhatIsWrongIsSaidInTheLibrarysWords) {
  const struct {
    const char* text;
    Script script;
    const char* message;
  } cases[] = {
      {"2023-02-29", Script::Simplified, "日期“2023-02-29”不存在：2023年2月只有28天。"},
      {"2023/4/31", Script::Simplified, "日期“2023/4/31”不存在：2023年4月只有30天。"},
      {"2023-13-1", Script::Simplified, "日期“2023-13-1”不存在：一年只有12个月。"},
      {"1599-12-31", Script::Simplified, "日期“1599-12-31”不在 1600 至 9999 年之间。"},
      {"10000-01-01", Script::Simplified, "日期“10000-01-01”不在 1600 至 9999 年之间。"},
      {"10000-1", Script::Simplified, "日期“10000-1”不在 1600 至 9999 年之间。"},
      {"1599年12月", Script::Simplified, "日期“1599年12月”不在 1600 至 9999 年之间。"},
      {"农历2024年正月三十", Script::Simplified, "日期“农历2024年正月三十”不存在：甲辰年正月只有二十九天。"},
      {"农历2024年闰三月初一", Script::Simplified, "日期“农历2024年闰三月初一”不存在：甲辰年没有闰三月。"},
      {"农历1599年正月初一", Script::Simplified, "日期“农历1599年正月初一”超出日历：己亥年正月初一在1600-01-01之前。"},
      {"农历9999年腊月三十", Script::Simplified, "日期“农历9999年腊月三十”超出日历：己亥年腊月三十在9999-12-31之后。"},
      {"2026-13", Script::Simplified, "日期“2026-13”不存在：一年只有12个月。"},
      {"2026年13月", Script::Simplified, "日期“2026年13月”不存在：一年只有12个月。"},
      {"２０２６／１３", Script::Simplified, "日期“２０２６／１３”不存在：一年只有12个月。"},
      {"2023-2-29", Script::Traditional, "日期「2023-2-29」不存在：2023年2月只有28天。"},
      {"農曆2024年正月三十", Script::Traditional, "日期「農曆2024年正月三十」不存在：甲辰年正月只有二十九天。"},
      {"1599-12-31", Script::Traditional, "日期「1599-12-31」不在 1600 至 9999 年之間。"},
      {"農曆9999年臘月三十", Script::Traditional,
       "日期「農曆9999年臘月三十」超出日曆：己亥年臘月三十在9999-12-31之後。"},
      {"2026-13", Script::Traditional, "日期「2026-13」不存在：一年只有12個月。"},
  };
  for (const auto& c : cases) {
    const DateInput input = ReadGoToDate(QString::fromUtf8(c.text), TimeScale::Dynamical, c.script);
    EXPECT_FALSE(input.date.has_value()) << c.text;
    EXPECT_EQ(input.message, QString::fromUtf8(c.message)) << c.text;
  }
  // Texts in no form get the box's messages, with the forms and the years.
  for (const char* text : {"明天", "2023-0-1", "2023-2-0", "农历", "农历2026年十三月初一", "2026-L1-15", "2026"}) {
    const DateInput input = ReadGoToDate(QString::fromUtf8(text));
    EXPECT_FALSE(input.date.has_value()) << text;
    EXPECT_TRUE(
        input.message.startsWith(QStringLiteral("日期“") + QString::fromUtf8(text) + QStringLiteral("”不是日期。")))
        << input.message.toStdString();
    EXPECT_TRUE(input.message.endsWith("（年份 1600 至 9999）。")) << input.message.toStdString();
  }
  EXPECT_EQ(ReadGoToDate(" \u3000").message,
            "日期为空。请按 2012-4-1、2012-04-01 或 2012年4月1日 的格式输入（年份 1600 至 9999）。");
}

TEST(GoToDate, LunarDatesInTheScaleOfTheWindow) {
  // The eighth month of 2089 begins on 4 September by universal time, a day later by default.
  EXPECT_EQ(ReadGoToDate("农历2089年八月初一", TimeScale::Universal).date, QDate(2089, 9, 4));
  EXPECT_EQ(ReadGoToDate("农历2089年八月初一", TimeScale::Dynamical).date, QDate(2089, 9, 5));
}

}  // namespace
