// The window's texts in traditional characters: the choice of script, the
// hand-written translation as compiled into the program, and the logic's
// texts and names in that script.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "date_input.h"
#include "date_search.h"
#include "day_panel.h"
#include "day_texts.h"
#include "fixed_conversions.h"
#include "month_grid.h"
#include "print_qstring.h"
#include "window_script.h"
#include "year_table.h"

namespace {

using wannianli::Script;
using wannianli::TimeScale;

// Sets LC_ALL, LC_MESSAGES and LANG for one test (empty counts as not set)
// and brings back the values before at its end.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (int i = 0; i < 3; ++i) saved_[i] = qgetenv(kVariables[i]);
  }
  ~LocaleVariables() {
    for (int i = 0; i < 3; ++i) saved_[i].isNull() ? qunsetenv(kVariables[i]) : qputenv(kVariables[i], saved_[i]);
  }
  void Set(const char* all, const char* messages, const char* lang) {
    const char* values[] = {all, messages, lang};
    for (int i = 0; i < 3; ++i) qputenv(kVariables[i], values[i]);
  }

 private:
  static constexpr const char* kVariables[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  QByteArray saved_[3];
};

TEST(WindowScript, TheLocaleChoosesTraditionalForTaiwanHongKongMacauAndHant) {
  // The environment's text as it is written there, read by the library.
  const struct {
    const char* locale;
    Script script;
  } cases[] = {
      {"zh_TW.UTF-8", Script::Traditional}, {"zh_HK.UTF-8", Script::Traditional}, {"zh_MO", Script::Traditional},
      {"zh_Hant", Script::Traditional},     {"zh_Hant_SG", Script::Traditional},  {"zh_TW.Big5@x", Script::Traditional},
      {"zh-Hant-TW", Script::Traditional},  {"zh_CN.UTF-8", Script::Simplified},  {"zh_SG", Script::Simplified},
      {"zh", Script::Simplified},           {"zh_Hans_HK", Script::Simplified},   {"C", Script::Simplified},
      {"C.UTF-8", Script::Simplified},      {"POSIX", Script::Simplified},        {"en_US.UTF-8", Script::Simplified},
  };
  LocaleVariables variables;
  for (const auto& c : cases) {
    variables.Set(c.locale, "", "");
    EXPECT_EQ(ScriptFromEnvironment(), c.script) << c.locale;
  }

  EXPECT_EQ(ParseScriptName("traditional"), Script::Traditional);
  EXPECT_EQ(ParseScriptName("simplified"), Script::Simplified);
  for (const char* other : {"", "Traditional", "zh_TW", "trad"})
    EXPECT_EQ(ParseScriptName(other), std::nullopt) << other;
  for (const Script script : {Script::Simplified, Script::Traditional})
    EXPECT_EQ(ParseScriptName(ScriptName(script)), script);
}

TEST(WindowScript, LcAllThenLcMessagesThenLangDecide) {
  LocaleVariables variables;
  variables.Set("", "", "zh_TW.UTF-8");
  EXPECT_EQ(ScriptFromEnvironment(), Script::Traditional);
  variables.Set("", "zh_CN.UTF-8", "zh_TW.UTF-8");
  EXPECT_EQ(ScriptFromEnvironment(), Script::Simplified);
  variables.Set("zh_HK.UTF-8", "zh_CN.UTF-8", "C");
  EXPECT_EQ(ScriptFromEnvironment(), Script::Traditional);
  variables.Set("C", "", "zh_TW.UTF-8");
  EXPECT_EQ(ScriptFromEnvironment(), Script::Simplified);
}

// The characters of the window's texts that traditional writing replaces
// (万 萬, 与 與, … 项 項): none may be left in a translation.  周 and 制 are not
// here: traditional has them too, though the window's 周 (week) becomes 週 and
// 复制 becomes 複製.
const QString kSimplifiedOnly = QStringLiteral(
    "万与为农击单历后国复学并开当无时显机权标检欢毕气没浏点确纪纳终结节览计认询该误请车转软载输选错键间项");

TEST(WindowScript, EveryTranslationIsFinishedKeepsItsPlaceholdersAndIsWrittenInTraditional) {
  QFile file(QStringLiteral(WINDOW_TRANSLATIONS_TS));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << WINDOW_TRANSLATIONS_TS;
  QXmlStreamReader xml(&file);
  QString context, source;
  int messages = 0;
  static const QRegularExpression kPlaceholder(QStringLiteral("%\\d"));
  auto placeholders = [](const QString& text) {
    QStringList found;
    for (auto match = kPlaceholder.globalMatch(text); match.hasNext();) found << match.next().captured();
    found.sort();
    return found;
  };
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"source") source = xml.readElementText();
    if (xml.name() != u"translation") continue;
    ++messages;
    EXPECT_EQ(context, kWindowTextContext);
    EXPECT_FALSE(xml.attributes().hasAttribute(QStringLiteral("type")))
        << "unfinished or obsolete: " << source.toStdString();
    const QString translation = xml.readElementText();
    EXPECT_FALSE(translation.isEmpty()) << source.toStdString();
    EXPECT_EQ(placeholders(translation), placeholders(source)) << source.toStdString();
    for (const QChar c : translation)
      EXPECT_FALSE(kSimplifiedOnly.contains(c)) << QString(c).toStdString() << " in " << translation.toStdString();
    // The compiled translation embedded in the program says the same, and
    // the simplified text is the source itself.
    EXPECT_EQ(WindowText(source.toUtf8().constData(), Script::Traditional), translation);
    EXPECT_EQ(WindowText(source.toUtf8().constData(), Script::Simplified), source);
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(messages, 0);
}

TEST(WindowScript, DayTextsInTraditional) {
  const QDate springFestival(2024, 2, 10);
  const QString tip = DayTooltip(springFestival, TimeScale::Dynamical, Script::Traditional);
  for (const char* part :
       {"2024年2月10日 星期六", "農曆：甲辰(龍)年正月初一", "干支：甲辰年 丙寅月 甲辰日", "節日：春節"})
    EXPECT_TRUE(tip.contains(QString::fromUtf8(part))) << part << "\n" << tip.toStdString();
  const QString copied = DayCopyText(springFestival, TimeScale::Dynamical, Script::Traditional);
  EXPECT_TRUE(copied.contains(QStringLiteral("納音：覆燈火"))) << copied.toStdString();
  EXPECT_EQ(DayAccessibleName(QDate(2023, 3, 22), TimeScale::Dynamical, Script::Traditional),
            "2023年3月22日 星期三 農曆閏二月初一");
  EXPECT_EQ(DayAccessibleName(QDate(2024, 1, 11), TimeScale::Dynamical, Script::Traditional),
            "2024年1月11日 星期四 農曆十二月初一");  // 臘月 as the window writes it
  EXPECT_EQ(SolarTermWithTime(QDate(2024, 3, 5), TimeScale::Dynamical, Script::Traditional).left(2), "驚蟄");
  EXPECT_EQ(CellAccessibleName("x", true, true, Script::Traditional), "x 今天 已選");
  EXPECT_TRUE(GridHelpText(TimeScale::Universal, Script::Traditional).endsWith("按世界時（ΔT）推算"));
  EXPECT_EQ(
      ClockText({std::chrono::year{2012} / 4 / 15, std::chrono::seconds(9 * 3600 + 5 * 60 + 7)}, Script::Traditional),
      "2012年04月15日09時05分07秒");
  EXPECT_EQ(ReadDateInput("起始日期", "abc", Script::Traditional).message,
            "起始日期「abc」不是日期。請按 2012-4-1、2012-04-01 或 2012年4月1日 的格式輸入（年份 1600 至 9999）。");
}

TEST(WindowScript, TheTableGridPanelAndSearchInTraditional) {
  YearTable table;
  table.SetScript(Script::Traditional);
  table.EnsureYear(2023);
  const QStringList traditional = table.List汇总();
  YearTable simplified;
  simplified.EnsureYear(2023);
  // The items keep their fixed positions: each name is as long in either script.
  ASSERT_EQ(traditional.size(), simplified.List汇总().size());
  for (qsizetype i = 0; i < traditional.size(); ++i)
    EXPECT_EQ(traditional[i].size(), simplified.List汇总()[i].size()) << traditional[i].toStdString();
  EXPECT_EQ(traditional[80], "2023-03-22三癸卯(兔)年閏二月初一空空");
  EXPECT_TRUE(table.List节气().contains("2023-03-06驚蟄"));

  const MonthGrid february = FillMonthGrid(std::chrono::year{2024} / 2, TimeScale::Dynamical, Script::Traditional);
  EXPECT_EQ(february.cells[size_t(february.firstColumn + 9)].lunarText, "春節");
  EXPECT_TRUE(february.cells[size_t(february.firstColumn + 9)].red);
  const auto panel =
      DayPanelOf(std::chrono::year{2024} / 2 / 10, {std::chrono::year{2024} / 2 / 10, std::chrono::hours(12)},
                 TimeScale::Dynamical, Script::Traditional);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->lunarDate, "甲辰(龍)年正月初一");
  EXPECT_EQ(panel->nayin, "覆燈火");
  EXPECT_EQ(panel->ganzhiNow, "甲辰年 丙寅月 甲辰日 庚午時");

  const FixedConversions conversions(TimeScale::Dynamical, Script::Traditional);
  EXPECT_EQ(conversions.公历转为农历(QDate(2024, 2, 10)), "甲辰(龍)年正月初一日");
  EXPECT_EQ(conversions.获取公历的干支八字(QDate(2012, 12, 21), 1), "壬辰年 壬子月 丙辰日 戊子時");
  const SearchOutcome found = 干支六字转公历日期(conversions, "壬辰年 壬子月 丙辰日", {1600, 1, 1}, {2100, 12, 31});
  EXPECT_EQ(found.found.size(), 4);
  EXPECT_EQ(found.message.text, "查詢完畢！共有 4 項。點擊即可顯示！ ");
  EXPECT_EQ(干支六字转公历日期(conversions, "壬辰年", {1600, 1, 1}, {2100, 12, 31}).message.text, "輸入的八字錯誤！");
  EXPECT_TRUE(UntranslatedWindowTexts().isEmpty()) << UntranslatedWindowTexts().join(u'|').toStdString();
}

// Published new moons (universal time, here in China's UTC+8): the time in
// the tooltip of 初一 agrees to the minute the series reaches, about two.
TEST(DayTexts, NewMoonTimeOnTheFirstDayOfALunarMonth) {
  const struct {
    QDate day;
    int minuteOfDay;  // UT + 8 h
  } cases[] = {
      {{2012, 1, 23}, 15 * 60 + 39},  // 07:39 UT
      {{2017, 1, 28}, 8 * 60 + 7},    // 00:07 UT
      {{2020, 1, 25}, 5 * 60 + 42},   // 21:42 UT on the 24th
      {{2024, 2, 10}, 6 * 60 + 59},   // 22:59 UT on the 9th
  };
  for (const auto& c : cases) {
    const QString shown = NewMoonTime(c.day, TimeScale::Universal);
    ASSERT_EQ(shown.size(), 5) << c.day.toString(Qt::ISODate).toStdString();
    const int minute = shown.left(2).toInt() * 60 + shown.right(2).toInt();
    EXPECT_NEAR(minute, c.minuteOfDay, 2) << c.day.toString(Qt::ISODate).toStdString() << " " << shown.toStdString();
    // Dynamical time runs about a minute ahead of universal time here.
    const QString dynamical = NewMoonTime(c.day, TimeScale::Dynamical);
    EXPECT_GE(dynamical, shown) << c.day.toString(Qt::ISODate).toStdString();
    for (const Script script : {Script::Simplified, Script::Traditional})
      EXPECT_TRUE(DayTooltip(c.day, TimeScale::Universal, script).contains(WindowText("朔：", script) + shown));
  }
  // Only on 初一.
  EXPECT_EQ(NewMoonTime(QDate(2024, 2, 11)), "");
  EXPECT_FALSE(DayTooltip(QDate(2024, 2, 11)).contains("朔"));
  EXPECT_EQ(NewMoonTime(QDate(1599, 12, 31)), "");
  EXPECT_EQ(NewMoonTime(QDate()), "");
}

}  // namespace
