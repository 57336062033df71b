// The library's values as text: a day as ISO 8601 in and beyond the years of
// four digits, every value type through operator<<, and lunar dates written
// so that ParseLunarDate reads them back.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "test_support.h"
#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

namespace {

// Streams the value through its own operator<< into a string, so each case compares exactly what
// that operator writes.
template <typename T>
std::string Printed(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Dereferences ParseGanzhi without checking, so every name passed here must parse.
Ganzhi Pair(const char* name) { return *ParseGanzhi(name); }

}  // namespace

// Years outside four digits follow ISO 8601's expanded form: zero-padded below 1000, a minus sign
// before negative years, and a plus sign before years above 9999. The last case reaches
// year::min().
TEST(Print, IsoDates) {
  const std::pair<year_month_day, const char*> cases[] = {
      {2012y / 5 / 21, "2012-05-21"},        {1600y / 1 / 1, "1600-01-01"},         {9999y / 12 / 31, "9999-12-31"},
      {year{12} / 3 / 4, "0012-03-04"},      {year{0} / 1 / 1, "0000-01-01"},       {year{-1} / 12 / 31, "-0001-12-31"},
      {year{10000} / 1 / 1, "+10000-01-01"}, {year::min() / 1 / 1, "-32767-01-01"},
  };
  for (const auto& [date, text] : cases) EXPECT_EQ(IsoDateText(sys_days{date}), text);
}

TEST(Print, EveryValueType) {
  // Index 4 is the fifth month of lunar 2012: 正月, 二月, 三月, 四月, then 闰四月. That is why its printed
  // name below begins with 闰四月.
  const LunarMonthSpan leapMonth = MonthsOf(2012)[4];
  // Values outside the names still print. Month 13 prints as "13月", day 0 as "0日", and a NoDay
  // beyond its named values as "#9". A span from the Historical reckoning prints no new-moon
  // instant, and a historical term prints 时刻不详 in place of its time.
  const std::pair<std::string, const char*> cases[] = {
      {Printed(LunarMonth{4, true}), "闰四月"},
      {Printed(LunarMonth{11, false}), "冬月"},
      {Printed(LunarMonth{13, false}), "13月"},
      {Printed(LunarMonth{0, true}), "闰0月"},
      {Printed(LunarDate{2012, {4, true}, 1}), "农历2012年闰四月初一"},
      {Printed(LunarDate{2012, {13, false}, 31}), "农历2012年13月31日"},
      {Printed(LunarDate{2012, {4, false}, 0}), "农历2012年四月0日"},
      {Printed(LunarMonthDay{{2, true}, 5}), "闰二月初五"},
      {Printed(NoDay::BeforeFirstDay), "BeforeFirstDay"},
      {Printed(GregorianDayOf({2012, {4, true}, 1})), "2012-05-21"},
      {Printed(GregorianDayOf({2024, {1, false}, 30})), "ShortMonth"},
      {Printed(leapMonth), "闰四月 2012-05-21 29天 朔 2012-05-21 07:48:13.055"},
      {Printed(MonthsOf(1700, Reckoning::Historical)[0]), "正月 1700-02-19 30天"},
      {Printed(Pair("壬辰")), "壬辰"},
      {Printed(*PillarsOf(sys_days{2012y / 5 / 21})), "壬辰年 乙巳月 壬午日"},
      {Printed(*PillarsOf(local_days{2012y / 5 / 21} + 23h + 30min)), "壬辰年 乙巳月 癸未日 壬子时"},
      {Printed(DayPillars{Pair("壬辰"), Pair("乙巳"), Pair("壬午")}), "壬辰年 乙巳月 壬午日"},
      {Printed(SolarTermsOf(2012y)[10]), "芒种 2012-06-05 14:26:47.292"},
      {Printed(SolarTermsOf(1700y, Reckoning::Historical)[9]), "小满 1700-05-21 时刻不详"},
      {Printed(SolarTerm{24, {}, 0, true}), "节气#24 1970-01-01 00:00:00.000"},
      {Printed(MoonPhase::FullMoon), "望"},
      {Printed(MoonPhasesBetween(sys_days{2024y / 4 / 24}, sys_days{2024y / 4 / 24}).at(0)),
       "望 2024-04-24 07:50:12.126"},
      {Printed(*DayOf(sys_days{2012y / 5 / 20})), "2012-05-20 农历2012年四月三十 小满"},
      {Printed(*DayOf(sys_days{2012y / 5 / 21})), "2012-05-21 农历2012年闰四月初一"},
      {Printed(Festival::MidAutumn), "中秋"},
      {Printed(AnniversariesOf({12, false}, 30, 2025, 2025, ShortMonthRule::NextDay).at(0)),
       "2025年 2026-02-17 农历2026年正月初一"},
      {Printed(*Describe(sys_days{2026y / 2 / 17})),
       "2026-02-17 农历2026年正月初一 30天 朔 2026-02-17 20:02:22.612; 丙午年 庚寅月 壬戌日; 春节; 春节 休; 黄历 成 "
       "司命(黄道) 冲丙辰 煞北 室火猪(吉) 鱼陟负冰 七九第5天 新月 朔 2026-02-17 20:02:22.612"},
      {Printed(*Describe(sys_days{1700y / 1 / 1}, Reckoning::Historical)),
       "1700-01-01 农历1699年冬月十二 30天; 己卯年 丙子月 丙午日; 黄历 破 司命(黄道) 冲庚子 煞北 牛金牛(凶) 水泉动 "
       "二九第3天 盈凸月"},
      {Printed(CellText{"春节", true}), "春节(红)"},
      {Printed(CellText{"初二", false}), "初二"},
      {Printed(Holiday{"国庆节", false}), "国庆节调休 班"},
      {Printed(Holidays::Problem{"2028.json", 3, "\"days\" is not a list"}), "2028.json:3: \"days\" is not a list"},
      {Printed(Holidays::Problem{"holidays", 0, "is not a folder"}), "holidays: is not a folder"},
      {Printed(AlmanacPeriod{7, 5}), "第7段第5天"},
      {Printed(MoonShape::WaningCrescent), "残月"},
      {Printed(Direction::West), "西"},
      {Printed(Reckoning::Historical), "Historical"},
      {Printed(Script::Traditional), "Traditional"},
      {Printed(PillarRule::Day), "Day"},
      {Printed(MonthStyle::Numbered), "Numbered"},
      {Printed(ShortMonthRule::NextDay), "NextDay"},
      {Printed(static_cast<NoDay>(9)), "#9"},
  };
  // The pairs compare strings, so a mismatch shows both the printed text and the expected text.
  for (const auto& [printed, expected] : cases) EXPECT_EQ(printed, expected);

  // A value is written at once, so that a field width applies to the whole.
  std::ostringstream out;
  // The width counts bytes. 壬辰 is six bytes in UTF-8, so two fill characters bring the output to
  // eight.
  out << std::setw(8) << std::setfill('.') << Pair("壬辰");
  EXPECT_EQ(out.str(), "..壬辰");
}

// Every lunar date the calendar has, as written, is read back by
// ParseLunarDate; so are the leap months of the first and last years.
TEST(Print, LunarDatesReadBack) {
  // The loop starts at FirstYear − 1 because lunar dates of that year are in the range, as the
  // 1599 dates below show. It steps by 37 times the shared year step, so sanitized builds visit
  // fewer years.
  for (int y = static_cast<int>(FirstYear) - 1; y <= static_cast<int>(LastYear); y += 37 * calendar_tests::kYearStep)
    for (const LunarMonthSpan& m : MonthsOf(y))
      for (int d = 0; d < m.length; ++d) {
        // Every day of a span that MonthsOf returns must convert to a lunar date, because the
        // result is dereferenced unchecked.
        const LunarDate date = *ToLunar(m.first + days{d});
        // ASSERT ends the test at the first date that does not read back, instead of reporting
        // every later day again.
        ASSERT_EQ(ParseLunarDate(Printed(date)), date) << Printed(date);
      }
  // These fixed dates are read back whichever years the stepped loop above happens to visit. They
  // include a leap 冬月 and a leap 腊月.
  for (const LunarDate date : {LunarDate{1599, {11, false}, 16}, LunarDate{9999, {11, false}, 30},
                               LunarDate{2033, {11, true}, 1}, LunarDate{4379, {12, true}, 29}})
    EXPECT_EQ(ParseLunarDate(Printed(date)), date) << Printed(date);
}
