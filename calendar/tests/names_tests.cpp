// Names and texts: months, days, years, terms and festivals in both scripts,
// the text of a day's cell, the line of the lunar months of a Gregorian month,
// the dates people type and the script a locale asks for.
#include <gtest/gtest.h>

#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

TEST(Calendar, Names) {
  EXPECT_EQ(LunarYearName(2012), "壬辰(龙)");
  EXPECT_EQ(LunarYearName(1983), "癸亥(猪)");
  struct Month {
    LunarMonth month;
    const char* named;
    const char* numbered;
  };
  const Month months[] = {{{1, false}, "正月", "正月"},
                          {{4, true}, "闰四月", "闰四月"},
                          {{10, false}, "十月", "十月"},
                          {{11, false}, "冬月", "十一月"},
                          {{11, true}, "闰冬月", "闰十一月"},
                          {{12, false}, "腊月", "十二月"},
                          {{12, true}, "闰腊月", "闰十二月"},
                          {{1, true}, "闰正月", "闰正月"},
                          {{13, false}, "", ""},
                          {{0, false}, "", ""}};
  for (const Month& m : months) {
    EXPECT_EQ(LunarMonthName(m.month), m.named);
    EXPECT_EQ(LunarMonthName(m.month, MonthStyle::Named), m.named);
    EXPECT_EQ(LunarMonthName(m.month, MonthStyle::Numbered), m.numbered);
  }
  EXPECT_EQ(LunarDateText({2033, {11, true}, 15}, MonthStyle::Numbered), "癸丑(牛)年闰十一月十五");
  EXPECT_EQ(LunarDateText({2033, {11, true}, 31}), "");
  const std::pair<int, const char*> days[] = {{1, "初一"},  {10, "初十"}, {11, "十一"}, {20, "二十"},
                                              {21, "廿一"}, {30, "三十"}, {0, ""},      {31, ""}};
  for (auto [day, name] : days) EXPECT_EQ(LunarDayName(day), name);
  EXPECT_EQ(SolarTermName(0), "小寒");
  EXPECT_EQ(SolarTermName(23), "冬至");
  EXPECT_EQ(SolarTermName(24), "");
  EXPECT_EQ(AnimalName(4), "龙");
  EXPECT_EQ(StemName(10), "");
  const std::pair<weekday, const char*> weekdays[] = {{Sunday, "日"}, {Monday, "一"}, {Saturday, "六"}};
  for (auto [w, name] : weekdays) {
    EXPECT_EQ(WeekdayName(w), name);
    EXPECT_EQ(WeekdayName(w, Script::Traditional), name);
  }
}

TEST(Calendar, TraditionalNamesHoldNoSimplifiedCharacter) {
  // The characters of these vocabularies that the two scripts write
  // differently, in their simplified form.
  const std::string_view simplifiedOnly[] = {"龙", "马", "鸡", "猪", "闰", "腊", "惊", "蛰", "谷", "满", "种",
                                             "处", "炉", "剑", "锋", "头", "涧", "墙", "杨", "雳", "长", "灯",
                                             "驿", "钗", "钏", "节", "阳", "劳", "动", "国", "庆", "时", "蜡"};
  std::vector<std::string> names;
  for (int i = 0; i < 60; ++i) {
    names.emplace_back(Name(Ganzhi::AtPosition(i), Script::Traditional));
    names.emplace_back(Nayin(Ganzhi::AtPosition(i), Script::Traditional));
    names.push_back(LunarYearName(1984 + i, Script::Traditional));
  }
  for (int i = 0; i < 24; ++i) names.emplace_back(SolarTermName(i, Script::Traditional));
  for (int i = 0; i < 12; ++i) names.emplace_back(AnimalName(i, Script::Traditional));
  for (int m = 1; m <= 12; ++m)
    for (bool leap : {false, true})
      for (MonthStyle style : {MonthStyle::Named, MonthStyle::Numbered})
        names.push_back(LunarMonthName({m, leap}, style, Script::Traditional));
  for (int d = 1; d <= 30; ++d) names.emplace_back(LunarDayName(d, Script::Traditional));
  for (int f = 0; f <= static_cast<int>(Festival::Qingming); ++f)
    names.emplace_back(FestivalName(static_cast<Festival>(f), Script::Traditional));
  for (const std::string& name : names) {
    EXPECT_FALSE(name.empty());
    for (std::string_view c : simplifiedOnly) EXPECT_EQ(name.find(c), std::string::npos) << name;
  }
  EXPECT_EQ(LunarDateText({2024, {1, false}, 1}, Script::Traditional), "甲辰(龍)年正月初一");
  EXPECT_EQ(LunarDateText({2012, {4, true}, 1}, Script::Traditional), "壬辰(龍)年閏四月初一");
  EXPECT_EQ(LunarMonthName({12, false}, Script::Traditional), "臘月");
  EXPECT_EQ(SolarTermName(4, Script::Traditional), "驚蟄");
  EXPECT_EQ(Nayin(*ParseGanzhi("壬辰"), Script::Traditional), "長流水");
  EXPECT_EQ(Nayin(*ParseGanzhi("壬辰")), "常流水");  // the simplified names stay as they are
}

TEST(Calendar, CellTexts) {
  // A term wins over everything; 初一 shows its month, 春节 for 正月初一 but
  // not for 闰正月初一; any other day its lunar day.  Terms and 春节 are marked.
  struct Case {
    sys_days day;
    MonthStyle style;
    Script script;
    const char* text;
    bool marked;
    bool festivals = false;
  };
  const Case cases[] = {
      {2024y / 2 / 4, MonthStyle::Named, Script::Simplified, "立春", true},  // 腊月廿五
      {2024y / 3 / 5, MonthStyle::Numbered, Script::Traditional, "驚蟄", true},
      {2024y / 2 / 10, MonthStyle::Named, Script::Simplified, "春节", true},
      {2024y / 2 / 10, MonthStyle::Numbered, Script::Traditional, "春節", true},
      {1620y / 2 / 4, MonthStyle::Named, Script::Simplified, "立春", true},  // 正月初一 and 立春
      {1651y / 2 / 20, MonthStyle::Named, Script::Simplified, "闰正月", false},
      {1651y / 2 / 20, MonthStyle::Named, Script::Traditional, "閏正月", false},
      {2024y / 2 / 11, MonthStyle::Named, Script::Simplified, "初二", false},
      {2024y / 12 / 1, MonthStyle::Named, Script::Simplified, "冬月", false},
      {2024y / 12 / 1, MonthStyle::Numbered, Script::Simplified, "十一月", false},
      {2024y / 12 / 31, MonthStyle::Named, Script::Traditional, "臘月", false},
      {2024y / 12 / 31, MonthStyle::Numbered, Script::Traditional, "十二月", false},
      {2033y / 12 / 22, MonthStyle::Numbered, Script::Simplified, "闰十一月", false},
      {2023y / 3 / 22, MonthStyle::Named, Script::Simplified, "闰二月", false},
      {2024y / 8 / 18, MonthStyle::Named, Script::Simplified, "十五", false},  // 中元: festivals are not cell texts
      // Festivals shown: in place of the lunar day only, the first of a day.
      {2024y / 8 / 18, MonthStyle::Named, Script::Simplified, "中元", true, true},
      {2020y / 10 / 1, MonthStyle::Named, Script::Traditional, "中秋", true, true},  // and 国庆节
      {2024y / 4 / 4, MonthStyle::Named, Script::Simplified, "清明", true, true},    // the term keeps its place
      {2024y / 12 / 1, MonthStyle::Named, Script::Simplified, "冬月", false, true},
      {2024y / 2 / 10, MonthStyle::Named, Script::Simplified, "春节", true, true},
      {2024y / 2 / 11, MonthStyle::Named, Script::Simplified, "初二", false, true},
  };
  for (const Case& c : cases) {
    const CellText cell = CellTextOf(*Describe(c.day), c.style, c.script, c.festivals);
    EXPECT_EQ(cell.text, c.text) << IsoDateText(c.day);
    EXPECT_EQ(cell.marked, c.marked) << IsoDateText(c.day);
  }
}

TEST(Calendar, LunarMonthsLine) {
  struct Case {
    year_month month;
    Script script;
    const char* line;
  };
  const Case cases[] = {
      // 壬辰年闰四月 begins on 21 May and has 29 days.
      {2012y / 5, Script::Simplified, "农历:壬辰(龙)年闰四月小21日始"},
      {2012y / 5, Script::Traditional, "農曆:壬辰(龍)年閏四月小21日始"},
      // In January a month that is not 正月 belongs to the lunar year before.
      {2024y / 1, Script::Simplified, "农历:癸卯(兔)年腊月大11日始"},
      {2014y / 1, Script::Simplified, "农历:癸巳(蛇)年腊月大1日始,甲午(马)年正月小31日始"},
      {2012y / 1, Script::Simplified, "农历:壬辰(龙)年正月大23日始"},
      // No month begins in February 2014: the month in progress.
      {2014y / 2, Script::Simplified, "农历:甲午(马)年正月小"},
      {2024y / 12, Script::Traditional, "農曆:甲辰(龍)年冬月大1日始,臘月小31日始"},
      {2033y / 12, Script::Simplified, "农历:癸丑(牛)年闰冬月小22日始"},
      {1651y / 2, Script::Simplified, "农历:辛卯(兔)年闰一月小20日始"},
      {1600y / 1, Script::Simplified, "农历:己亥(猪)年腊月大16日始"},
      {9999y / 12, Script::Simplified, "农历:己亥(猪)年冬月大2日始"},
      {1599y / 12, Script::Simplified, ""},
      {10000y / 1, Script::Simplified, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LunarMonthsLine(c.month, TimeScale::Dynamical, c.script), c.line)
        << int(c.month.year()) << "-" << unsigned(c.month.month());
}

TEST(Calendar, DatesAsPeopleTypeThem) {
  const std::pair<const char*, sys_days> read[] = {
      {"2012-4-1", 2012y / 4 / 1},
      {"2012-04-01", 2012y / 4 / 1},
      {"2012年4月1日", 2012y / 4 / 1},
      {" 2012-4-1\t\n", 2012y / 4 / 1},
      {"\u30002012年4月1日\u3000", 2012y / 4 / 1},  // the ideographic blank
      {"2012-2-29", 2012y / 2 / 29},
      {"1599-12-31", 1599y / 12 / 31},  // outside the calendar's range, still a date
      {"1000-01-01", 1000y / 1 / 1},
  };
  for (auto [text, day] : read) EXPECT_EQ(ParseDate(text), day) << text;
  // Slashes, dots and full-width digits: see text_input_tests.cpp.
  const char* rejected[] = {"",           " ",           "12-4-1",     "2012-4-1x",    "2012-4",
                            "2012-02-30", "2013-2-29",   "2012-13-01", "2012-0-1",     "2012-004-01",
                            "0999-01-01", "10000-01-01", "2012年4月1", "2012年4月1号", "2012 - 4 - 1",
                            "-2012-4-1"};
  for (const char* text : rejected) EXPECT_EQ(ParseDate(text), std::nullopt) << text;

  // Lunar dates in the same forms, as numbers: a 30th of the second month is
  // read (whether it exists is another question), a 31st is not.
  EXPECT_EQ(ParseLunarDate("2012-4-1"), (LunarDate{2012, {4, false}, 1}));
  EXPECT_EQ(ParseLunarDate(" 2033年11月15日", true), (LunarDate{2033, {11, true}, 15}));
  EXPECT_EQ(ParseLunarDate("2024-2-30"), (LunarDate{2024, {2, false}, 30}));
  EXPECT_EQ(ParseLunarDate("1599-12-1"), (LunarDate{1599, {12, false}, 1}));
  for (const char* text : {"2024-2-31", "2024-13-1", "1598-12-1", "2024-0-1", "2024-2"})
    EXPECT_EQ(ParseLunarDate(text), std::nullopt) << text;
}

TEST(Calendar, ScriptOfALocale) {
  const std::pair<const char*, Script> cases[] = {
      {"zh_TW", Script::Traditional},
      {"zh_TW.UTF-8", Script::Traditional},
      {"zh_HK.Big5-HKSCS", Script::Traditional},
      {"zh_MO", Script::Traditional},
      {"zh_TW@euro", Script::Traditional},
      {"zh-TW", Script::Traditional},
      {"zh_Hant", Script::Traditional},
      {"zh-Hant-TW", Script::Traditional},
      {"zh_Hans_HK", Script::Simplified},
      {"zh_CN.UTF-8", Script::Simplified},
      {"zh_SG", Script::Simplified},
      {"zh", Script::Simplified},
      {"en_HK", Script::Simplified},
      {"zht_TW", Script::Simplified},
      {"C", Script::Simplified},
      {"", Script::Simplified},
  };
  for (auto [locale, script] : cases) EXPECT_EQ(ScriptOfLocale(locale), script) << locale;
}
