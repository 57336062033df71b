// The almanac of a day: duties and spirits by the month of the pillars,
// clashes, mansions in step with the week, the sayings, the pentads of the
// terms, 数九 and 三伏 against published years, both scripts; and the Moon's
// phases against the calendar's own new moons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"
#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

namespace {

Almanac Of(sys_days day, Reckoning reckoning = Reckoning::Dynamical) {
  const std::optional<Almanac> a = AlmanacOf(day, reckoning);
  EXPECT_TRUE(a) << IsoDateText(day);
  return a.value_or(Almanac{});
}

std::string PeriodText(const std::optional<AlmanacPeriod>& p, std::string_view (*name)(int, Script)) {
  if (!p) return "-";
  return std::string(name(p->number, Script::Simplified)) + std::to_string(p->day);
}

double DaysBetween(local_time<milliseconds> a, local_time<milliseconds> b) {
  return duration<double, days::period>(b - a).count();
}

}  // namespace

TEST(Almanac, TheNewYearsDayOf2026InBothScripts) {
  // 2026-02-17, 春节: 壬戌日 of the 寅 month, a Tuesday, 七九 day 5, and the day
  // of a new moon.
  const sys_days day{2026y / 2 / 17};
  const DayInfo info = *Describe(day);
  ASSERT_EQ(Name(info.pillars.day), "壬戌");
  ASSERT_EQ(BranchName(info.pillars.month.Branch()), "寅");
  const Almanac& a = info.almanac;
  EXPECT_EQ(a, Of(day));

  struct Case {
    Script script;
    const char *duty, *spirit, *animal, *sha, *mansion, *fullName, *stemSaying, *branchSaying, *pentad, *moon;
  };
  const Case cases[] = {
      {Script::Simplified, "成", "司命", "龙", "北", "室", "室火猪", "壬不泱水更难提防", "戌不吃犬作怪上床", "鱼陟负冰",
       "新月"},
      {Script::Traditional, "成", "司命", "龍", "北", "室", "室火豬", "壬不泱水更難提防", "戌不吃犬作怪上床",
       "魚陟負冰", "新月"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script == Script::Simplified ? "simplified" : "traditional");
    EXPECT_EQ(DutyName(a.duty, c.script), c.duty);
    EXPECT_EQ(SpiritName(a.spirit, c.script), c.spirit);
    EXPECT_EQ(AnimalName(a.clash.Branch(), c.script), c.animal);
    EXPECT_EQ(DirectionName(a.sha, c.script), c.sha);
    EXPECT_EQ(MansionName(a.mansion, c.script), c.mansion);
    EXPECT_EQ(MansionFullName(a.mansion, c.script), c.fullName);
    EXPECT_EQ(PengzuSayings(info.pillars.day, c.script)[0], c.stemSaying);
    EXPECT_EQ(PengzuSayings(info.pillars.day, c.script)[1], c.branchSaying);
    EXPECT_EQ(PentadName(a.pentad, c.script), c.pentad);
    EXPECT_EQ(MoonShapeName(a.moon, c.script), c.moon);
  }
  EXPECT_TRUE(a.yellowPath);
  EXPECT_EQ(Name(a.clash), "丙辰");
  EXPECT_TRUE(a.mansionAuspicious);
  EXPECT_EQ(PeriodText(a.nine, NineName), "七九5");
  EXPECT_EQ(a.dogDays, std::nullopt);
  ASSERT_EQ(a.moonEvents.size(), 1u);
  EXPECT_EQ(a.moonEvents[0].phase, MoonPhase::NewMoon);
  EXPECT_EQ(a.moonEvents[0].instant, info.newMoon);
}

TEST(Almanac, DutiesFollowTheDaysAndRepeatOnSectionalTerms) {
  // 建 on the day whose branch is the month's; the duties follow day by day,
  // except on the day of a sectional term, which repeats the day before's.
  for (const Reckoning reckoning : {Reckoning::Dynamical, Reckoning::Historical}) {
    for (const int y : {1700, 1928, 2026}) {
      int previous = Of(sys_days{year{y - 1} / 12 / 31}, reckoning).duty;
      for (const CalendarDay& d : DaysOf(year{y}, reckoning)) {
        const int duty = Of(d.date, reckoning).duty;
        const bool sectional = d.term && *d.term % 2 == 0;
        EXPECT_EQ(duty, sectional ? previous : (previous + 1) % 12) << IsoDateText(d.date);
        const Pillars p = *PillarsOf(d.date, reckoning);
        EXPECT_EQ(duty == 0, p.day.Branch() == p.month.Branch()) << IsoDateText(d.date);
        previous = duty;
      }
    }
  }
}

TEST(Almanac, TheGreenDragonDayOfEachMonth) {
  // The branch of the 青龙 day by the month's branch: 子 in 寅 and 申 months,
  // 寅 in 卯 and 酉, 辰 in 辰 and 戌, 午 in 巳 and 亥, 申 in 子 and 午, 戌 in 丑
  // and 未.  The spirits then follow by the day's branch.
  const char* kDragonDay[12] = {"申", "戌", "子", "寅", "辰", "午", "申", "戌", "子", "寅", "辰", "午"};
  const char* kYellow[] = {"青龙", "明堂", "金匮", "天德", "玉堂", "司命"};
  int seen = 0;
  for (sys_days d{2026y / 1 / 1}; d <= sys_days{2026y / 12 / 31}; d += days{1}) {
    const Almanac a = Of(d);
    const Pillars p = *PillarsOf(d);
    const int dragonDay = (p.day.Branch() - a.spirit + 12) % 12;
    EXPECT_EQ(BranchName(dragonDay), kDragonDay[p.month.Branch()]) << IsoDateText(d);
    const bool yellow = std::count(std::begin(kYellow), std::end(kYellow), SpiritName(a.spirit)) == 1;
    EXPECT_EQ(a.yellowPath, yellow) << IsoDateText(d);
    seen |= 1 << p.month.Branch();
  }
  EXPECT_EQ(seen, 0xfff);
}

TEST(Almanac, ClashAndSha) {
  // Twelve days from 甲子 (2026-02-19): the clash is the pair of stem + 4 and
  // the opposite branch; 煞 by the day's branch.
  struct Case {
    const char *day, *clash, *animal, *sha;
  };
  const Case cases[] = {
      {"甲子", "戊午", "马", "南"}, {"乙丑", "己未", "羊", "东"}, {"丙寅", "庚申", "猴", "北"},
      {"丁卯", "辛酉", "鸡", "西"}, {"戊辰", "壬戌", "狗", "南"}, {"己巳", "癸亥", "猪", "东"},
      {"庚午", "甲子", "鼠", "北"}, {"辛未", "乙丑", "牛", "西"}, {"壬申", "丙寅", "虎", "南"},
      {"癸酉", "丁卯", "兔", "东"}, {"甲戌", "戊辰", "龙", "北"}, {"乙亥", "己巳", "蛇", "西"},
  };
  sys_days d{2026y / 2 / 19};
  for (const Case& c : cases) {
    ASSERT_EQ(Name(DayGanzhi(d)), c.day);
    const Almanac a = Of(d);
    EXPECT_EQ(Name(a.clash), c.clash) << c.day;
    EXPECT_EQ(AnimalName(a.clash.Branch()), c.animal) << c.day;
    EXPECT_EQ(DirectionName(a.sha), c.sha) << c.day;
    d += days{1};
  }
  EXPECT_EQ(DirectionName(Direction::East, Script::Traditional), "東");
}

TEST(Almanac, MansionsOfAWeek) {
  // Sunday 2026-02-15 to Saturday 2026-02-21.
  const char* kWeek[] = {"虚日鼠", "危月燕", "室火猪", "壁水貐", "奎木狼", "娄金狗", "胃土雉"};
  const bool kAuspicious[] = {false, false, true, true, false, true, true};
  for (int i = 0; i < 7; ++i) {
    const sys_days d = sys_days{2026y / 2 / 15} + days{i};
    const Almanac a = Of(d);
    EXPECT_EQ(MansionFullName(a.mansion), kWeek[i]) << IsoDateText(d);
    EXPECT_EQ(a.mansionAuspicious, kAuspicious[i]) << IsoDateText(d);
    EXPECT_EQ(a.mansionAuspicious, MansionIsAuspicious(a.mansion));
  }
}

TEST(Almanac, MansionsKeepStepWithTheWeekOverTheRange) {
  // The luminary in a mansion's full name is the day of the week (日 Sunday,
  // 月 Monday, 火 Tuesday … 土 Saturday), and the mansions follow one a day,
  // before the epoch of the count too.
  const std::string kLuminaries[] = {"日", "月", "火", "水", "木", "金", "土"};
  int previous = Of(FirstDay).mansion;
  for (sys_days d = FirstDay; d <= LastDay; d += days{calendar_tests::kYearStep * 997}) {
    for (int i = 0; i < 8 && d + days{i} <= LastDay; ++i) {
      const sys_days day = d + days{i};
      const Almanac a = Of(day);
      const std::string name(MansionFullName(a.mansion));
      ASSERT_EQ(name.size(), 9u);
      EXPECT_EQ(name.substr(3, 3), kLuminaries[weekday{day}.c_encoding()]) << IsoDateText(day);
      if (i > 0) {
        EXPECT_EQ(a.mansion, (previous + 1) % 28) << IsoDateText(day);
      }
      previous = a.mansion;
    }
  }
  EXPECT_EQ(Of(LastDay).mansion, (Of(LastDay - days{28}).mansion));
}

TEST(Almanac, PengzuSayings) {
  struct Case {
    const char* day;
    const char *stem, *branch;
  };
  const Case cases[] = {
      {"甲子", "甲不开仓财物耗散", "子不问卜自惹祸殃"},
      {"丁卯", "丁不剃头头必生疮", "卯不穿井水泉不香"},
      {"庚午", "庚不经络织机虚张", "午不苫盖屋主更张"},
      {"癸亥", "癸不词讼理弱敌强", "亥不嫁娶不利新郎"},
  };
  for (const Case& c : cases) {
    const auto sayings = PengzuSayings(*ParseGanzhi(c.day));
    EXPECT_EQ(sayings[0], c.stem);
    EXPECT_EQ(sayings[1], c.branch);
  }
  EXPECT_EQ(PengzuSayings(*ParseGanzhi("丙辰"), Script::Traditional)[0], "丙不修灶必見災殃");
  EXPECT_EQ(PengzuSayings(*ParseGanzhi("丙辰"), Script::Traditional)[1], "辰不哭泣必主重喪");
}

TEST(Almanac, PentadsAroundTerms) {
  // 立春 2026-02-04 and 雨水 2026-02-18; 冬至 2025-12-21 and 小寒 2026-01-05.
  ASSERT_EQ(DayOf(sys_days{2026y / 2 / 4})->term, 2);
  ASSERT_EQ(DayOf(sys_days{2026y / 2 / 18})->term, 3);
  ASSERT_EQ(DayOf(sys_days{2025y / 12 / 21})->term, 23);
  ASSERT_EQ(DayOf(sys_days{2026y / 1 / 5})->term, 0);
  struct Case {
    sys_days day;
    const char* pentad;
  };
  const Case cases[] = {
      {2025y / 12 / 20, "荔挺出"},  {2025y / 12 / 21, "蚯蚓结"},  {2025y / 12 / 25, "蚯蚓结"},
      {2025y / 12 / 26, "麋角解"},  {2025y / 12 / 30, "麋角解"},  {2025y / 12 / 31, "水泉动"},
      {2026y / 1 / 4, "水泉动"},    {2026y / 1 / 5, "雁北乡"},    {2026y / 2 / 3, "水泽腹坚"},
      {2026y / 2 / 4, "东风解冻"},  {2026y / 2 / 8, "东风解冻"},  {2026y / 2 / 9, "蛰虫始振"},
      {2026y / 2 / 13, "蛰虫始振"}, {2026y / 2 / 14, "鱼陟负冰"}, {2026y / 2 / 17, "鱼陟负冰"},
      {2026y / 2 / 18, "獭祭鱼"},
  };
  for (const Case& c : cases) EXPECT_EQ(PentadName(Of(c.day).pentad), c.pentad) << IsoDateText(c.day);
  // The first days of the range, before 小寒 1600, follow 冬至 1599.
  EXPECT_EQ(PentadName(Of(FirstDay).pentad), "水泉动");
  EXPECT_EQ(PentadName(Of(FirstDay, Reckoning::Historical).pentad), "水泉动");
}

TEST(Almanac, EveryPentadInItsTerm) {
  // Over a year each term's three pentads come in order, the first on the
  // term's day, the second on its 6th day, the third on its 11th.
  for (const Reckoning reckoning : {Reckoning::Dynamical, Reckoning::Historical}) {
    for (const int y : {1650, 2033}) {
      int term = -1, termDay = 0;
      for (const CalendarDay& d : DaysOf(year{y}, reckoning)) {
        if (d.term) term = *d.term, termDay = 0;
        ++termDay;
        if (term < 0) continue;
        EXPECT_EQ(Of(d.date, reckoning).pentad, 3 * term + (termDay > 10  ? 2
                                                            : termDay > 5 ? 1
                                                                          : 0))
            << IsoDateText(d.date);
      }
    }
  }
  EXPECT_EQ(PentadName(71, Script::Traditional), "水泉動");
  EXPECT_EQ(PentadName(70), "麋角解");
  EXPECT_EQ(PentadName(72), "");
}

TEST(Almanac, TheNineNines) {
  // 冬至 2025-12-21: 一九 day 1 to 九九 day 9 on 2026-03-11.
  struct Case {
    sys_days day;
    const char* nine;
  };
  const Case cases[] = {
      {2025y / 12 / 20, "-"},    {2025y / 12 / 21, "一九1"}, {2025y / 12 / 29, "一九9"}, {2025y / 12 / 30, "二九1"},
      {2026y / 1 / 1, "二九3"},  {2026y / 1 / 9, "三九2"},   {2026y / 2 / 17, "七九5"},  {2026y / 3 / 3, "九九1"},
      {2026y / 3 / 11, "九九9"}, {2026y / 3 / 12, "-"},      {2026y / 7 / 1, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(PeriodText(Of(c.day).nine, NineName), c.nine) << IsoDateText(c.day);
  EXPECT_EQ(PeriodText(Of(FirstDay).nine, NineName), "二九2");  // from 冬至 1599-12-22
}

TEST(Almanac, DogDaysOfPublishedYears) {
  // The first days of 初伏, 中伏 and 末伏 and the day after 末伏 as published:
  // 中伏 of 20 days in 2023 and 2024, of 10 in 2025.
  struct Case {
    sys_days early, middle, late, after;
  };
  const Case cases[] = {
      {2023y / 7 / 11, 2023y / 7 / 21, 2023y / 8 / 10, 2023y / 8 / 20},
      {2024y / 7 / 15, 2024y / 7 / 25, 2024y / 8 / 14, 2024y / 8 / 24},
      {2025y / 7 / 20, 2025y / 7 / 30, 2025y / 8 / 9, 2025y / 8 / 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(IsoDateText(c.early));
    EXPECT_EQ(PeriodText(Of(c.early - days{1}).dogDays, DogDaysName), "-");
    EXPECT_EQ(PeriodText(Of(c.early).dogDays, DogDaysName), "初伏1");
    EXPECT_EQ(PeriodText(Of(c.middle - days{1}).dogDays, DogDaysName), "初伏10");
    EXPECT_EQ(PeriodText(Of(c.middle).dogDays, DogDaysName), "中伏1");
    const int middleDays = static_cast<int>((c.late - c.middle).count());
    EXPECT_EQ(PeriodText(Of(c.late - days{1}).dogDays, DogDaysName), "中伏" + std::to_string(middleDays));
    EXPECT_EQ(PeriodText(Of(c.late).dogDays, DogDaysName), "末伏1");
    EXPECT_EQ(PeriodText(Of(c.after - days{1}).dogDays, DogDaysName), "末伏10");
    EXPECT_EQ(PeriodText(Of(c.after).dogDays, DogDaysName), "-");
    // Every period begins on a 庚 day.
    for (const sys_days d : {c.early, c.middle, c.late}) EXPECT_EQ(StemName(DayGanzhi(d).Stem()), "庚");
  }
}

TEST(Almanac, NamesInBothScripts) {
  struct Case {
    std::string_view simplified, traditional;
  };
  const Case cases[] = {
      {DutyName(2), DutyName(2, Script::Traditional)},
      {DutyName(5), DutyName(5, Script::Traditional)},
      {DutyName(10), DutyName(10, Script::Traditional)},
      {DutyName(11), DutyName(11, Script::Traditional)},
      {SpiritName(0), SpiritName(0, Script::Traditional)},
      {SpiritName(4), SpiritName(4, Script::Traditional)},
      {SpiritName(11), SpiritName(11, Script::Traditional)},
      {MansionFullName(15), MansionFullName(15, Script::Traditional)},
      {MansionFullName(27), MansionFullName(27, Script::Traditional)},
      {PentadName(61), PentadName(61, Script::Traditional)},
      {MoonShapeName(MoonShape::Full), MoonShapeName(MoonShape::Full, Script::Traditional)},
      {MoonShapeName(MoonShape::WaningGibbous), MoonShapeName(MoonShape::WaningGibbous, Script::Traditional)},
  };
  const char* kSimplified[] = {"满",   "执",     "开",     "闭",     "青龙", "金匮",
                               "勾陈", "娄金狗", "轸水蚓", "地始冻", "满月", "亏凸月"};
  const char* kTraditional[] = {"滿",   "執",     "開",     "閉",     "青龍", "金匱",
                                "勾陳", "婁金狗", "軫水蚓", "地始凍", "滿月", "虧凸月"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].simplified, kSimplified[i]) << i;
    EXPECT_EQ(cases[i].traditional, kTraditional[i]) << i;
  }
  // Names alike in both scripts, and the ends of each table.
  EXPECT_EQ(MoonPhaseName(MoonPhase::FullMoon, Script::Traditional), "望");
  EXPECT_EQ(NineName(9, Script::Traditional), "九九");
  EXPECT_EQ(DogDaysName(3, Script::Traditional), "末伏");
  EXPECT_EQ(DutyName(12), "");
  EXPECT_EQ(SpiritName(-1), "");
  EXPECT_EQ(MansionName(28), "");
  EXPECT_EQ(NineName(0), "");
  EXPECT_EQ(DogDaysName(4), "");
  EXPECT_FALSE(MansionIsAuspicious(28));
  // Every name of every table exists in both scripts.
  for (int i = 0; i < 72; ++i) {
    EXPECT_FALSE(PentadName(i).empty() || PentadName(i, Script::Traditional).empty()) << i;
  }
  for (int i = 0; i < 28; ++i) {
    EXPECT_EQ(MansionName(i), MansionFullName(i).substr(0, 3));
    EXPECT_EQ(MansionName(i, Script::Traditional), MansionFullName(i, Script::Traditional).substr(0, 3));
  }
}

TEST(Almanac, TheRangesEnds) {
  EXPECT_EQ(AlmanacOf(FirstDay - days{1}), std::nullopt);
  EXPECT_EQ(AlmanacOf(LastDay + days{1}), std::nullopt);
  for (const Reckoning reckoning : {Reckoning::Dynamical, Reckoning::Universal, Reckoning::Historical}) {
    EXPECT_TRUE(AlmanacOf(FirstDay, reckoning));
    EXPECT_TRUE(AlmanacOf(LastDay, reckoning));
    EXPECT_EQ(Describe(LastDay, reckoning)->almanac, Of(LastDay, reckoning));
  }
  EXPECT_TRUE(MoonPhasesBetween(LastDay + days{1}, LastDay + days{100}).empty());
  EXPECT_TRUE(MoonPhasesBetween(sys_days{2026y / 2 / 18}, sys_days{2026y / 2 / 17}).empty());
  const std::vector<MoonPhaseEvent> first = MoonPhasesBetween(FirstDay - days{100}, FirstDay + days{7});
  ASSERT_FALSE(first.empty());
  EXPECT_GE(first.front().instant, local_days{FirstDay.time_since_epoch()});
}

// ------------------------------------------------------------ the Moon

TEST(MoonPhases, InOrderAndSpacedAsLunationsAre1900To2100) {
  // Each lunation 朔 < 上弦 < 望 < 下弦 < the next 朔, from 6.5 to 8.3 days
  // apart; a full moon 13.9 to 15.6 days after its new moon.
  for (const Reckoning reckoning : {Reckoning::Dynamical, Reckoning::Universal}) {
    const std::vector<MoonPhaseEvent> events =
        MoonPhasesBetween(sys_days{1900y / 1 / 1}, sys_days{2100y / 12 / 31}, reckoning);
    ASSERT_GT(events.size(), 9900u);
    EXPECT_GE(events.front().instant, local_days{1900y / 1 / 1});
    EXPECT_LT(events.back().instant, local_days{2101y / 1 / 1});
    for (size_t i = 1; i < events.size(); ++i) {
      const MoonPhaseEvent &a = events[i - 1], &b = events[i];
      ASSERT_EQ(static_cast<int>(b.phase), (static_cast<int>(a.phase) + 1) % 4) << i;
      const double gap = DaysBetween(a.instant, b.instant);
      EXPECT_GT(gap, 6.5);
      EXPECT_LT(gap, 8.3);
      if (b.phase == MoonPhase::FullMoon && i >= 2) {
        const double sinceNewMoon = DaysBetween(events[i - 2].instant, b.instant);
        EXPECT_GT(sinceNewMoon, 13.85);
        EXPECT_LT(sinceNewMoon, 15.65);
      }
    }
  }
}

TEST(MoonPhases, NewMoonsAreTheMonthsNewMoons) {
  // Every 朔 from 1900 to 2100 is the instant a lunar month begins with,
  // exactly, by both computed reckonings and by Historical from 1929, the
  // months of 1928 in UTC+8 as well.
  for (const Reckoning reckoning : {Reckoning::Dynamical, Reckoning::Universal, Reckoning::Historical}) {
    const int firstYear = reckoning == Reckoning::Historical ? 1929 : 1900;
    const sys_days from{year{firstYear} / 1 / 1}, to{2100y / 12 / 31};
    std::vector<local_time<milliseconds>> newMoons;
    for (const MoonPhaseEvent& e : MoonPhasesBetween(from, to, reckoning))
      if (e.phase == MoonPhase::NewMoon) newMoons.push_back(e.instant);
    size_t months = 0;
    for (int y = firstYear; y <= 2100; ++y) {
      for (const LunarMonthSpan& m : MonthsOf(y, reckoning)) {
        if (m.first < from || m.first > to) continue;
        ++months;
        EXPECT_TRUE(std::binary_search(newMoons.begin(), newMoons.end(), m.newMoon))
            << IsoDateText(m.first) << " " << reckoning;
      }
    }
    EXPECT_GT(months, (2100u - firstYear) * 12u);
  }
}

TEST(MoonPhases, HistoricalComputesThePhasesBefore1929) {
  // The printed calendars give no times, but the phases are astronomy: before
  // 1929 Historical gives the phases in universal time, as after.
  const sys_days from{1900y / 1 / 1}, to{1900y / 12 / 31};
  const std::vector<MoonPhaseEvent> historical = MoonPhasesBetween(from, to, Reckoning::Historical);
  EXPECT_GE(historical.size(), 49u);
  // The same phases as Universal's, read with the ΔT of the official tables;
  // Universal finishes each instant on the modern Moon, under a minute away.
  const std::vector<MoonPhaseEvent> universal = MoonPhasesBetween(from, to, Reckoning::Universal);
  ASSERT_EQ(historical.size(), universal.size());
  for (size_t k = 0; k < historical.size(); ++k) {
    EXPECT_EQ(historical[k].phase, universal[k].phase);
    EXPECT_NEAR(historical[k].moment.julianEphemerisDay, universal[k].moment.julianEphemerisDay, 60.0 / 86400.0);
    EXPECT_NE(historical[k].moment.julianEphemerisDay, universal[k].moment.julianEphemerisDay);
    EXPECT_EQ(historical[k].moment.deltaT, DeltaTModel::Polynomial);
  }
  EXPECT_NE(historical, MoonPhasesBetween(from, to, Reckoning::Dynamical));
  const DayInfo newYear = *Describe(sys_days{1900y / 1 / 31}, Reckoning::Historical);  // 庚子年正月初一
  EXPECT_EQ(newYear.lunar.day, 1);
  EXPECT_EQ(newYear.newMoon, std::nullopt);
  ASSERT_EQ(newYear.almanac.moonEvents.size(), 1u);
  EXPECT_EQ(newYear.almanac.moonEvents[0].phase, MoonPhase::NewMoon);
}

TEST(MoonPhases, TheMoonOfEachDay) {
  // A day holds a phase exactly when MoonPhasesBetween lists one on it; its
  // shape is the phase's on that day and the stretch after it until the next.
  // Around 2026, across the change to UTC+8 on 1928-01-01 and at the ends of
  // the range, where ΔT is large.
  struct Span {
    sys_days from, to;
  };
  const Span spans[] = {
      {2025y / 12 / 1, 2027y / 1 / 31},
      {1927y / 10 / 1, 1928y / 3 / 31},
      {FirstDay + days{10}, FirstDay + days{400}},
      {LastDay - days{400}, LastDay},
  };
  for (const Reckoning reckoning : {Reckoning::Dynamical, Reckoning::Universal, Reckoning::Historical}) {
    for (const Span& span : spans) {
      const std::vector<MoonPhaseEvent> events = MoonPhasesBetween(span.from - days{10}, span.to, reckoning);
      size_t next = 0;
      std::optional<MoonPhase> last;
      for (sys_days d = span.from - days{10}; d <= span.to; d += days{1}) {
        std::vector<MoonPhaseEvent> onDay;
        while (next < events.size() && events[next].instant < local_days{(d + days{1}).time_since_epoch()})
          onDay.push_back(events[next++]);
        if (!onDay.empty()) last = onDay.back().phase;
        if (d < span.from) continue;
        const Almanac a = Of(d, reckoning);
        EXPECT_EQ(a.moonEvents, onDay) << IsoDateText(d);
        ASSERT_TRUE(last);
        EXPECT_EQ(static_cast<int>(a.moon), 2 * static_cast<int>(*last) + (onDay.empty() ? 1 : 0)) << IsoDateText(d);
      }
    }
  }
  // The full moon of the total lunar eclipse of 2018-01-31, 13:27 UT: 21:27 in
  // China, within a minute.
  const Almanac eclipse = Of(sys_days{2018y / 1 / 31}, Reckoning::Universal);
  ASSERT_EQ(eclipse.moonEvents.size(), 1u);
  EXPECT_EQ(eclipse.moon, MoonShape::Full);
  EXPECT_NEAR(DaysBetween(local_days{2018y / 1 / 31} + hours{21} + minutes{27}, eclipse.moonEvents[0].instant), 0.0,
              1.0 / 1440);
}
