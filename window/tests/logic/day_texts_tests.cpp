#include <gtest/gtest.h>

#include <QRegularExpression>

#include "contrast.h"
#include "date_input.h"
#include "day_texts.h"
#include "print_qstring.h"
#include "year_table.h"

namespace {

using wannianli::TimeScale;

TEST(DayTexts, AccessibleNameSaysTheWholeDay) {
  const struct {
    QDate date;
    QString name;
  } cases[] = {
      {{2026, 12, 22}, "2026年12月22日 星期二 农历十一月十四 冬至"},
      {{2026, 2, 17}, "2026年2月17日 星期二 农历正月初一 春节 休"},
      {{2026, 2, 16}, "2026年2月16日 星期一 农历十二月廿九 除夕 春节 休"},  // a 29-day 腊月
      {{2026, 4, 5}, "2026年4月5日 星期日 农历二月十八 清明 清明节 休"},
      {{2012, 5, 21}, "2012年5月21日 星期一 农历闰四月初一"},
      {{2026, 1, 1}, "2026年1月1日 星期四 农历十一月十三 元旦 休"},
      {{1599, 12, 31}, ""},
      {{}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayAccessibleName(c.date), c.name) << c.date.toString(Qt::ISODate).toStdString();
  EXPECT_EQ(CellAccessibleName("2026年12月22日", true, true), "2026年12月22日 今天 已选");
  EXPECT_EQ(CellAccessibleName("2026年12月22日", false, true), "2026年12月22日 已选");
}

TEST(DayTexts, TermTimesToTheMinuteInEitherScale) {
  const struct {
    QDate date;
    TimeScale scale;
    QString term;
  } cases[] = {
      {{2026, 12, 22}, TimeScale::Dynamical, "冬至 04:51"},
      {{2026, 12, 22}, TimeScale::Universal, "冬至 04:50"},  // ΔT, about a minute
      {{2021, 12, 22}, TimeScale::Dynamical, "冬至 00:00"},
      {{2021, 12, 21}, TimeScale::Universal, "冬至 23:59"},  // cut, not rounded into the next day
      {{2021, 12, 21}, TimeScale::Dynamical, ""},
      {{2026, 12, 23}, TimeScale::Dynamical, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SolarTermWithTime(c.date, c.scale), c.term) << c.date.toString(Qt::ISODate).toStdString();
}

TEST(DayTexts, TooltipAndCopiedText) {
  const QString tip = DayTooltip({2026, 12, 22});
  EXPECT_EQ(tip, "2026年12月22日 星期二\n农历：丙午(马)年十一月十四\n干支：丙午年 庚子月 庚午日\n节气：冬至 04:51");
  EXPECT_EQ(
      DayTooltip({2026, 10, 1}),
      "2026年10月1日 星期四\n农历：丙午(马)年八月廿一\n干支：丙午年 丁酉月 戊申日\n节日：国庆节\n休班：国庆节 休");
  // The 纳音 belongs to the year pillar, which changes at 立春: 癸丑 on 2034-01-01.
  EXPECT_EQ(DayCopyText({2034, 1, 1}),
            "2034-01-01 星期日\n农历癸丑(牛)年闰十一月十一\n癸丑年 甲子月 丁巳日\n纳音：桑松木\n节日：元旦");
  EXPECT_TRUE(DayTooltip({10000, 1, 1}).isEmpty());
  EXPECT_TRUE(GridHelpText(TimeScale::Universal).endsWith(TimeScaleStatus(TimeScale::Universal)));
  EXPECT_NE(TimeScaleStatus(TimeScale::Universal), TimeScaleStatus(TimeScale::Dynamical));
}

TEST(DayTexts, ThePrintedCalendarsShowNoTimeTheyDoNotKnowAndSayWhereTheRuleDiffers) {
  // Before 1929 the almanacs give the days of the terms and months only.
  const struct {
    QDate date;
    TimeScale scale;
    QString term;
  } terms[] = {
      {{1645, 7, 23}, TimeScale::Historical, "大暑（时刻不详）"},
      {{1645, 7, 7}, TimeScale::Historical, "小暑（时刻不详）"},
      {{1928, 12, 22}, TimeScale::Historical, "冬至（时刻不详）"},
      {{1929, 12, 22}, TimeScale::Historical, SolarTermWithTime({1929, 12, 22}, TimeScale::Universal)},
      {{1645, 7, 22}, TimeScale::Historical, ""},
  };
  for (const auto& c : terms)
    EXPECT_EQ(SolarTermWithTime(c.date, c.scale), c.term) << c.date.toString(Qt::ISODate).toStdString();
  EXPECT_TRUE(SolarTermWithTime({1929, 12, 22}, TimeScale::Historical).contains(u':'));
  EXPECT_EQ(NewMoonTime({1645, 7, 23}, TimeScale::Historical), "");
  EXPECT_FALSE(NewMoonTime({1645, 7, 23}, TimeScale::Dynamical).isEmpty() &&
               NewMoonTime({1645, 7, 22}, TimeScale::Dynamical).isEmpty());

  // 闰六月 from 1645-07-23 as printed; the calendar's own rule has 六月 there.
  EXPECT_EQ(DayTooltip({1645, 7, 23}, TimeScale::Historical),
            "1645年7月23日 星期日\n农历：乙酉(鸡)年闰六月初一\n本历法推算：六月初一\n"
            "干支：乙酉年 癸未月 辛巳日\n节气：大暑（时刻不详）");
  EXPECT_EQ(DayCopyText({1645, 7, 23}, TimeScale::Historical),
            "1645-07-23 星期日\n农历乙酉(鸡)年闰六月初一\n本历法推算：六月初一\n乙酉年 癸未月 辛巳日\n纳音：泉中水\n"
            "节气：大暑（时刻不详）");
  EXPECT_TRUE(DayTooltip({1645, 7, 22}, TimeScale::Historical).contains("本历法推算：闰五月廿九"));
  EXPECT_TRUE(DayTooltip({1645, 7, 23}, TimeScale::Historical, wannianli::Script::Traditional)
                  .contains("本曆法推算：六月初一"));
  // Where the printed and the computed calendars agree, no such line; nor in
  // the computed reckonings.
  for (const auto& [date, scale] :
       {std::pair{QDate(1645, 9, 1), TimeScale::Dynamical}, std::pair{QDate(1645, 7, 23), TimeScale::Dynamical},
        std::pair{QDate(1645, 7, 23), TimeScale::Universal}, std::pair{QDate(2026, 12, 22), TimeScale::Historical}})
    EXPECT_FALSE(DayTooltip(date, scale).contains("本历法推算")) << date.toString(Qt::ISODate).toStdString();
  // No computed time of a term beside a printed day, in any line.
  EXPECT_FALSE(DayTooltip({1645, 7, 23}, TimeScale::Historical).contains(u':'));
}

TEST(DayTexts, EachReckoningIsNamedInTheHelp) {
  const struct {
    TimeScale scale;
    QString status;
  } cases[] = {
      {TimeScale::Dynamical, "按本历法推算"},
      {TimeScale::Universal, "按世界时（ΔT）推算"},
      {TimeScale::Historical, "按历史历书"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeScaleStatus(c.scale), c.status);
    EXPECT_TRUE(GridHelpText(c.scale).endsWith("当前：" + c.status));
  }
  // The help names the three menu items.
  for (const char* item : {"按本历法推算：", "按世界时（ΔT）推算：", "按历史历书："})
    EXPECT_TRUE(GridHelpText(TimeScale::Dynamical).contains(QString::fromUtf8(item))) << item;
}

TEST(DayTexts, DaysOffAndWorkingDaysByNotice) {
  const struct {
    QDate date;
    QString holiday;  // as the tooltip, the copied text and the accessible name end
  } cases[] = {
      {{2026, 2, 14}, "春节调休 班"},  // a Saturday
      {{2026, 2, 15}, "春节 休"},
      {{2026, 2, 23}, "春节 休"},
      {{2026, 2, 24}, ""},
      {{2025, 9, 28}, "国庆节、中秋节调休 班"},
      {{2025, 10, 1}, "国庆节、中秋节 休"},
      {{2025, 10, 8}, "国庆节、中秋节 休"},
      {{2025, 10, 11}, "国庆节、中秋节调休 班"},
      {{2025, 10, 12}, ""},
      {{2006, 10, 1}, ""},  // before the notices: nothing pretends to know
  };
  EXPECT_TRUE(DayTooltip({2025, 10, 1}, TimeScale::Dynamical, wannianli::Script::Traditional)
                  .endsWith("\n休班：國慶節、中秋節 休"));
  for (const auto& c : cases) {
    const std::string date = c.date.toString(Qt::ISODate).toStdString();
    if (c.holiday.isEmpty()) {
      EXPECT_FALSE(DayTooltip(c.date).contains("休班：")) << date;
      EXPECT_FALSE(DayCopyText(c.date).contains("休班：")) << date;
      continue;
    }
    EXPECT_TRUE(DayTooltip(c.date).endsWith("\n休班：" + c.holiday)) << date << "\n"
                                                                     << DayTooltip(c.date).toStdString();
    EXPECT_TRUE(DayCopyText(c.date).endsWith("\n休班：" + c.holiday)) << date;
    EXPECT_TRUE(DayAccessibleName(c.date).endsWith(u' ' + c.holiday))
        << date << " " << DayAccessibleName(c.date).toStdString();
  }
}

TEST(DayTexts, TheHelpNamesEveryKey) {
  const QString help = GridHelpText(TimeScale::Dynamical);
  for (const char* key : {"←→", "↑↓", "PageUp/PageDown", "Home", "End", "Ctrl+Home", "Ctrl+End", "Ctrl+C", "Ctrl+G",
                          "Shift+F10", "菜单键", "F1", "Tab", "回车或双击 详情", "Esc"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(key))) << key;
}

TEST(DayTexts, TheDetailsOfADayWithItsAlmanac) {
  using namespace std::chrono;
  // 春节 2026, a 壬戌 day of the 寅 month in 七九, the new moon in the evening.
  const std::optional<wannianli::DayInfo> spring = wannianli::Describe(sys_days{2026y / February / 17});
  ASSERT_TRUE(spring);
  const QString details = DayDetailsText(*spring, TimeScale::Dynamical);
  EXPECT_EQ(details.section(u'\n', 0, 9),
            "2026年2月17日 星期二\n"
            "农历：丙午(马)年正月初一\n"
            "朔：20:02\n"
            "干支：丙午年 庚寅月 壬戌日\n"
            "纳音：天河水\n"
            "时辰：庚子 辛丑 壬寅 癸卯 甲辰 乙巳\n"
            "　　　丙午 丁未 戊申 己酉 庚戌 辛亥\n"
            "节日：春节\n"
            "休班：春节 休\n");  // the day as the panel and the tooltip tell it, then a blank line
  EXPECT_EQ(details.section(u'\n', 10),
            "建除：成\n"
            "值神：司命 黄道\n"
            "冲煞：冲龙 丙辰 煞北\n"
            "星宿：室火猪 吉\n"
            "彭祖百忌：壬不泱水更难提防 戌不吃犬作怪上床\n"
            "物候：鱼陟负冰\n"
            "数九：七九第5天\n"
            "月相：新月 朔 20:02\n"
            "\n"
            "按本历法推算");
  EXPECT_TRUE(DayDetailsText(*spring, TimeScale::Universal, wannianli::Script::Traditional)
                  .contains("\n沖煞：沖龍 丙辰 煞北\n星宿：室火豬 吉\n"));

  // 数九 and 三伏 where the day is in one; the phase that falls on the day, or the shape alone.
  const struct {
    year_month_day date;
    const char* periods;  // the line of 数九 or 三伏, empty for none
    const char* moon;
  } cases[] = {
      {2026y / July / 29, "三伏：中伏第5天", "月相：满月 望 22:36"},
      {2025y / December / 22, "数九：一九第2天", "月相：蛾眉月"},
      {2026y / October / 10, "", "月相：新月 朔 23:51"},  // a minute of its day late in the evening
  };
  for (const auto& c : cases) {
    const std::optional<wannianli::DayInfo> day = wannianli::Describe(sys_days{c.date});
    ASSERT_TRUE(day);
    const QStringList lines = DayDetailsText(*day, TimeScale::Dynamical).split(u'\n');
    const QStringList periods = lines.filter(QRegularExpression("^(数九|三伏)："));
    EXPECT_EQ(periods.join(u'|'), c.periods) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(c.moon)) << lines.join(u'\n').toStdString();
  }
}

TEST(DayTexts, TheNewMoonOf1928InBothLinesOfTheDetails) {
  // 春节 1928 began with the new moon of 04:19 in UTC+8, as every instant of
  // 1928 is reckoned: the line of the month's 朔 and the line of the Moon's
  // phase give the same minute (04:18 by universal time).
  using namespace std::chrono;
  for (const TimeScale scale : {TimeScale::Dynamical, TimeScale::Universal}) {
    const std::optional<wannianli::DayInfo> day = wannianli::Describe(sys_days{1928y / January / 23}, scale);
    ASSERT_TRUE(day);
    const QString minute = scale == TimeScale::Dynamical ? "04:19" : "04:18";
    const QStringList lines = DayDetailsText(*day, scale).split(u'\n');
    EXPECT_TRUE(lines.contains("朔：" + minute)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains("月相：新月 朔 " + minute)) << lines.join(u'\n').toStdString();
    EXPECT_EQ(NewMoonTime(QDate(1928, 1, 23), scale), minute);
  }
}

TEST(Contrast, MeasuresAndMendsTextOnColouredCells) {
  constexpr Rgb red = 0xFF0000, orange = 0xFF8000, green = 0x00FF00, white = 0xFFFFFF, black = 0x000000;
  EXPECT_NEAR(ContrastRatio(black, white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(red, orange), 1.59, 0.01);  // the unreadable term on today's cell
  EXPECT_NEAR(ContrastRatio(red, green), 2.91, 0.01);
  EXPECT_NEAR(ContrastRatio(orange, red), ContrastRatio(red, orange), 1e-12);
  for (const Rgb background : {orange, green, white}) {
    const Rgb mended = ReadableOn(red, background);
    EXPECT_GE(ContrastRatio(mended, background), 4.5) << std::hex << background;
    EXPECT_LT(ContrastRatio(mended, background), 4.6) << "no darker than needed";
    EXPECT_EQ(mended & 0x00FFFF, 0u) << "still a red";
  }
  EXPECT_EQ(ReadableOn(black, orange), black);
  EXPECT_EQ(ReadableOn(0xFF000000 | black, green), black);  // bits above the colour are ignored
  // On a dark background the text is lightened instead.
  const Rgb light = ReadableOn(0x000080, 0x000000);
  EXPECT_GE(ContrastRatio(light, 0x000000), 4.5);
}

TEST(DateInput, SaysWhatIsWrongWithTheText) {
  const struct {
    QString text;
    QString message;  // empty: a date
  } cases[] = {
      {"2012-4-1", ""},
      {" 2012年04月01日 ", ""},
      {"", "起始日期为空。请按 2012-4-1、2012-04-01 或 2012年4月1日 的格式输入（年份 1600 至 9999）。"},
      {"  ", "起始日期为空。请按 2012-4-1、2012-04-01 或 2012年4月1日 的格式输入（年份 1600 至 9999）。"},
      {"2012-2-30",
       "起始日期“2012-2-30”不是日期。请按 2012-4-1、2012-04-01 或 2012年4月1日 的格式输入（年份 1600 至 9999）。"},
      {"1599-12-31",
       "起始日期“1599-12-31”不是日期。请按 2012-4-1、2012-04-01 或 2012年4月1日 的格式输入（年份 1600 至 9999）。"},
  };
  for (const auto& c : cases) {
    const DateInput input = ReadDateInput("起始日期", c.text);
    EXPECT_EQ(input.message, c.message) << c.text.toStdString();
    EXPECT_EQ(input.date.has_value(), c.message.isEmpty()) << c.text.toStdString();
  }
  EXPECT_EQ(ReadDateInput("日期", "1600-1-1").date, QDate(1600, 1, 1));
}

TEST(YearTableScale, AnotherScaleBuildsTheTableAnewWhenRead) {
  YearTable table;
  table.EnsureYear(2021);
  // 冬至 2021 falls at 23:59 of 21 December by universal time, on the 22nd
  // in the calendar's own rule.
  EXPECT_TRUE(table.List汇总().at(355).endsWith("冬至")) << table.List汇总().at(355).toStdString();
  table.SetTimeScale(TimeScale::Universal);
  EXPECT_TRUE(table.Holds(2021));
  EXPECT_TRUE(table.List汇总().at(354).endsWith("冬至")) << table.List汇总().at(354).toStdString();
  const int builds = table.BuildCount();
  table.SetTimeScale(TimeScale::Universal);  // the same scale keeps the table
  table.EnsureYear(2021);
  EXPECT_TRUE(table.List汇总().at(354).endsWith("冬至"));
  EXPECT_EQ(table.BuildCount(), builds);
}

}  // namespace
