#include <gtest/gtest.h>

#include "ganzhi.h"
#include "local_clock.h"

using namespace Module干支;
using namespace std::chrono;

// The tables are constant data: no test prepares them.
class Ganzhi : public ::testing::Test {};

TEST_F(Ganzhi, TablesHoldTheSixtyNamesAndTheirNayin) {
  EXPECT_EQ(GanzhiNames[0], "");
  EXPECT_EQ(GanzhiNames[1], "甲子");
  EXPECT_EQ(GanzhiNames[29], "壬辰");
  EXPECT_EQ(GanzhiNames[60], "癸亥");
  EXPECT_EQ(NayinNames[1], "海中金");
  EXPECT_EQ(NayinNames[2], "海中金");
  EXPECT_EQ(NayinNames[29], "常流水");
  EXPECT_EQ(NayinNames[60], "大海水");
  // Entry n is stem (n − 1) mod 10 and branch (n − 1) mod 12 of the texts.
  for (size_t n = 1; n <= 60; ++n) {
    const std::string expected =
        std::string(StemText.substr((n - 1) % 10 * 3, 3)) + std::string(BranchText.substr((n - 1) % 12 * 3, 3));
    EXPECT_EQ(GanzhiNames[n], expected) << n;
  }
}

TEST_F(Ganzhi, CycleShift) {
  EXPECT_EQ(CycleShift("癸亥", 1), "甲子");
  EXPECT_EQ(CycleShift("甲子", -1), "癸亥");
  EXPECT_EQ(CycleShift("甲子", 60), "甲子");
  EXPECT_EQ(CycleShift("甲子", -60), "甲子");
  EXPECT_EQ(CycleShift("壬辰", -1), "辛卯");
  EXPECT_EQ(CycleShift("xx", 0), "");
  EXPECT_EQ(CycleShift("xx", -1), "壬戌");  // entry 60 − 1
}

TEST_F(Ganzhi, YearAndDayNames) {
  EXPECT_EQ(YearGanzhi(1924), "甲子");
  EXPECT_EQ(YearGanzhi(1984), "甲子");
  EXPECT_EQ(YearGanzhi(1923), "癸亥");
  EXPECT_EQ(YearGanzhi(1864), "甲子");
  EXPECT_EQ(YearGanzhi(2012), "壬辰");
  EXPECT_EQ(YearGanzhi(1600), "庚子");

  EXPECT_EQ(DayGanzhi(1978y / 10 / 29), "甲子");
  EXPECT_EQ(DayGanzhi(1978y / 10 / 28), "癸亥");
  EXPECT_EQ(DayGanzhi(1978y / 10 / 27), "壬戌");
  EXPECT_EQ(DayGanzhi(2000y / 1 / 1), "戊午");
  EXPECT_EQ(DayGanzhi(2012y / 12 / 12), "丁未");
  EXPECT_EQ(DayGanzhi(2012y / 12 / 21), "丙辰");
  EXPECT_EQ(DayGanzhi(1600y / 1 / 1), CycleShift(DayGanzhi(1600y / 1 / 2), -1));
}

TEST_F(Ganzhi, MonthAndHourNames) {
  EXPECT_EQ(MonthGanzhi("戊", "丑"), "乙丑");
  EXPECT_EQ(MonthGanzhi("甲", "寅"), "丙寅");
  EXPECT_EQ(MonthGanzhi("癸", "子"), "甲子");
  EXPECT_EQ(MonthGanzhi("壬", "子"), "壬子");
  EXPECT_EQ(HourGanzhi("癸", "亥"), "癸亥");
  EXPECT_EQ(HourGanzhi("乙", "子"), "丙子");
  EXPECT_EQ(HourGanzhi("甲", "亥"), "乙亥");
  // Characters that are no stem or branch give the empty text.
  EXPECT_EQ(MonthGanzhi("子", "丑"), "");
  EXPECT_EQ(MonthGanzhi("甲", "甲"), "");
  EXPECT_EQ(HourGanzhi("", "子"), "");
  EXPECT_EQ(HourGanzhi("甲", "x"), "");
}

TEST_F(Ganzhi, BranchOfTheTimeOfDay) {
  struct Case {
    int h, m, s;
    const char* branch;
  };
  const Case cases[] = {{22, 59, 59, "亥"}, {23, 0, 0, "子"}, {0, 0, 0, "子"},    {0, 59, 59, "子"},
                        {1, 0, 0, "丑"},    {12, 0, 0, "午"}, {20, 59, 59, "戌"}, {21, 0, 0, "亥"}};
  for (const auto& c : cases)
    EXPECT_EQ(BranchAtTimeOfDay(hours{c.h} + minutes{c.m} + seconds{c.s}), c.branch) << c.h << ":" << c.m;
}

TEST_F(Ganzhi, CurrentHourBranchReadsTheReplaceableClock) {
  ModuleQuenboXelmar::SetLocalNowSource([] {
    return ModuleQuenboXelmar::LocalDateTime{2012y / 12 / 12, hours{23} + minutes{30}};
  });
  EXPECT_EQ(CurrentHourBranch(), "子");
  ModuleQuenboXelmar::SetLocalNowSource({});
}
