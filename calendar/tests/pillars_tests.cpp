// The 干支: the sixty pairs, double-hours, the pillars of a day and of a
// moment by either rule, and the search for the days of three pillars.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

TEST(Calendar, Pillars) {
  struct Case {
    sys_days day;
    const char* pillars;
  };
  const Case cases[] = {
      {2012y / 12 / 21, "壬辰年 壬子月 丙辰日"},
      {2012y / 1 / 20, "辛卯年 辛丑月 庚辰日"},  // before 立春: still 辛卯, 丑 month
      {2012y / 2 / 3, "辛卯年 辛丑月 甲午日"},   // the day before 立春
      {2012y / 2 / 4, "壬辰年 壬寅月 乙未日"},   // 立春 opens the year and the 寅 month
      {2012y / 1 / 5, "辛卯年 庚子月 乙丑日"},   // before 小寒: the 子 month of 大雪 goes on
      {1978y / 10 / 29, "戊午年 壬戌月 甲子日"},
  };
  for (const Case& c : cases) {
    const std::optional<Pillars> p = PillarsOf(c.day);
    ASSERT_TRUE(p);
    EXPECT_EQ(testing::PrintToString(*p), c.pillars);
    EXPECT_EQ(p->hour, std::nullopt);
  }
}

TEST(Calendar, PillarsOfAMoment) {
  const local_days day{2012y / 12 / 12};
  // 2012-12-12 is 丁未; its 子 hour (from 00:00) is 庚子, the 亥 hour 辛亥.
  auto at = [&](int h, int m) { return *PillarsOf(day + hours{h} + minutes{m}); };
  EXPECT_EQ(Name(at(0, 30).day), "丁未");
  EXPECT_EQ(Name(*at(0, 30).hour), "庚子");
  EXPECT_EQ(Name(*at(12, 0).hour), "丙午");
  EXPECT_EQ(Name(*at(22, 59).hour), "辛亥");
  // From 23:00 the 子 hour opens the next day, 戊申, whose 子 hour is 壬子.
  EXPECT_EQ(Name(at(23, 30).day), "戊申");
  EXPECT_EQ(Name(*at(23, 30).hour), "壬子");
  EXPECT_EQ(Name(at(23, 30).month), Name(at(12, 0).month));
}

TEST(Calendar, YearAndMonthBeginAtTheTermsInstantOrAtItsMidnight) {
  // 立春 2024 falls at 16:27 on 4 February, 惊蛰 at 10:23 on 5 March, 大雪 at
  // 23:17 on 6 December.  By the instant rule the year (at 立春) and the month
  // change at that moment; by the day rule from the midnight that begins the
  // term's day.  Pillars: year, month, day, hour.
  struct Case {
    local_seconds moment;
    PillarRule rule;
    const char* pillars;
  };
  const local_days spring{2024y / 2 / 4}, insects{2024y / 3 / 5}, snow{2024y / 12 / 6};
  const Case cases[] = {
      {spring + hours{10}, PillarRule::Instant, "癸卯年 乙丑月 戊戌日 丁巳时"},
      {spring + hours{10}, PillarRule::Day, "甲辰年 丙寅月 戊戌日 丁巳时"},
      {spring + hours{16} + minutes{27}, PillarRule::Instant, "癸卯年 乙丑月 戊戌日 庚申时"},
      {spring + hours{16} + minutes{28}, PillarRule::Instant, "甲辰年 丙寅月 戊戌日 庚申时"},
      {spring + hours{17}, PillarRule::Instant, "甲辰年 丙寅月 戊戌日 辛酉时"},
      {spring + hours{17}, PillarRule::Day, "甲辰年 丙寅月 戊戌日 辛酉时"},
      // The evening before 立春: the day pillar is already the next day's,
      // year and month are still those of 3 February by either rule.
      {spring - minutes{30}, PillarRule::Instant, "癸卯年 乙丑月 戊戌日 壬子时"},
      {spring - minutes{30}, PillarRule::Day, "癸卯年 乙丑月 戊戌日 壬子时"},
      // 惊蛰 begins the 卯 month; the year goes on.
      {insects + hours{10}, PillarRule::Instant, "甲辰年 丙寅月 戊辰日 丁巳时"},
      {insects + hours{10}, PillarRule::Day, "甲辰年 丁卯月 戊辰日 丁巳时"},
      {insects + hours{11}, PillarRule::Instant, "甲辰年 丁卯月 戊辰日 戊午时"},
      // After 23:00 the day is the next one's (乙巳, 子 hour 丙子) while the
      // month waits for 大雪 at 23:17 by the instant rule.
      {snow + hours{23} + minutes{10}, PillarRule::Instant, "甲辰年 乙亥月 乙巳日 丙子时"},
      {snow + hours{23} + minutes{10}, PillarRule::Day, "甲辰年 丙子月 乙巳日 丙子时"},
      {snow + hours{23} + minutes{30}, PillarRule::Instant, "甲辰年 丙子月 乙巳日 丙子时"},
      {snow + hours{22} + minutes{59}, PillarRule::Instant, "甲辰年 乙亥月 甲辰日 乙亥时"},
  };
  for (const Case& c : cases) {
    const std::optional<Pillars> p = PillarsOf(c.moment, c.rule);
    ASSERT_TRUE(p);
    const auto time = hh_mm_ss{c.moment - floor<days>(c.moment)};
    EXPECT_EQ(testing::PrintToString(*p), c.pillars)
        << IsoDateText(sys_days{floor<days>(c.moment).time_since_epoch()}) << " " << time.hours().count() << ":"
        << time.minutes().count() << (c.rule == PillarRule::Instant ? " instant" : " day");
    if (c.rule == PillarRule::Instant) {
      EXPECT_EQ(PillarsOf(c.moment), p) << "the instant rule is the default for a moment";
    }
  }
}

TEST(Calendar, DoubleHours) {
  const std::pair<int, int> cases[] = {
      {0, 0}, {3599, 0}, {3600, 1}, {3 * 3600, 2}, {11 * 3600, 6}, {22 * 3600 + 3599, 11}, {23 * 3600, 0}, {86399, 0}};
  for (auto [t, branch] : cases) EXPECT_EQ(DoubleHourOf(seconds{t}), branch) << t;
  std::string hours;
  for (Ganzhi g : DoubleHoursOf(*ParseGanzhi("甲子"))) hours += Name(g);
  EXPECT_EQ(hours, "甲子乙丑丙寅丁卯戊辰己巳庚午辛未壬申癸酉甲戌乙亥");
  EXPECT_EQ(Name(HourGanzhi(*ParseGanzhi("癸亥"), 11)), "癸亥");
  EXPECT_EQ(Name(HourGanzhi(*ParseGanzhi("乙丑"), 0)), "丙子");
}

TEST(Calendar, MonthsOfAYear) {
  // year, branch, month: the 寅 month follows from the year's stem, the 子 and
  // 丑 months close the year.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"甲子", 2, "丙寅"}, {"己巳", 2, "丙寅"}, {"甲子", 0, "丙子"}, {"甲子", 1, "丁丑"},  {"乙丑", 2, "戊寅"},
      {"戊辰", 1, "乙丑"}, {"癸亥", 0, "甲子"}, {"壬辰", 0, "壬子"}, {"壬辰", 14, "壬寅"}, {"壬辰", -12, "壬子"}};
  for (const auto& [year, branch, month] : cases)
    EXPECT_EQ(Name(MonthGanzhi(*ParseGanzhi(year), branch)), month) << year << " " << branch;
}

TEST(Calendar, TheSixtyPairs) {
  for (int n = 1; n <= 60; ++n) {
    const Ganzhi g = Ganzhi::AtPosition(n);
    EXPECT_EQ(g.Position(), n);
    EXPECT_EQ(Name(g), std::string(StemName(g.Stem())) + std::string(BranchName(g.Branch())));
    EXPECT_EQ(ParseGanzhi(Name(g)), g);
    EXPECT_EQ(Ganzhi::Of(g.Stem(), g.Branch()), g);
    EXPECT_EQ(g + 60, g);
    EXPECT_EQ((g + 1) - g, 1);
  }
  EXPECT_EQ(Name(Ganzhi::AtPosition(0)), "癸亥");
  EXPECT_EQ(Name(Ganzhi{} - 1), "癸亥");
  EXPECT_EQ(Nayin(*ParseGanzhi("壬辰")), "常流水");
  EXPECT_EQ(Nayin(*ParseGanzhi("癸丑")), "桑松木");
  EXPECT_EQ(Ganzhi::Of(0, 1), std::nullopt);
  for (const char* text : {"", "甲", "甲丑", "甲子 ", "甲子甲", "子甲", "xx"})
    EXPECT_EQ(ParseGanzhi(text), std::nullopt);
  EXPECT_EQ(Name(YearGanzhi(1924)), "甲子");
  EXPECT_EQ(Name(YearGanzhi(1923)), "癸亥");
  EXPECT_EQ(Name(YearGanzhi(1600)), "庚子");
  EXPECT_EQ(Name(DayGanzhi(sys_days{1978y / 10 / 27})), "壬戌");
  EXPECT_EQ(Name(DayGanzhi(sys_days{2000y / 1 / 1})), "戊午");
}

TEST(Calendar, FindDaysIsTheFilterOfEveryDay) {
  // 壬辰年 壬子月 丙辰日 over the first range the window offers.
  const std::vector<sys_days> found = FindDays({*ParseGanzhi("壬辰"), *ParseGanzhi("壬子"), *ParseGanzhi("丙辰")},
                                               sys_days{1600y / 1 / 1}, sys_days{2100y / 12 / 31});
  const std::set<sys_days> expected = {sys_days{1713y / 1 / 3}, sys_days{1772y / 12 / 19}, sys_days{2012y / 12 / 21}};
  for (sys_days d : expected) EXPECT_TRUE(std::find(found.begin(), found.end(), d) != found.end());
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));

  // Against a walk over every day of 1990–2030: every pillar triple.
  std::map<std::string, std::vector<sys_days>> all;
  for (sys_days d = sys_days{1990y / 1 / 1}; d <= sys_days{2030y / 12 / 31}; d += days{1})
    all[testing::PrintToString(*PillarsOf(d))].push_back(d);
  int checked = 0;
  for (const auto& [pillars, daysWith] : all) {
    if (++checked % 97 != 0) continue;  // a spread of the triples
    const Pillars p = *PillarsOf(daysWith.front());
    EXPECT_EQ(FindDays({p.year, p.month, p.day}, sys_days{1990y / 1 / 1}, sys_days{2030y / 12 / 31}), daysWith)
        << pillars;
  }
  EXPECT_TRUE(FindDays({}, sys_days{2000y / 1 / 2}, sys_days{2000y / 1 / 1}).empty());
}
