// The window and nongli describe the same day alike: for each day of a table
// (立春 and the day before it, leap months, festivals, the days around 1912,
// 1928 and 1950, the ends of the range, the months of 9992 and 9993), the
// window's panel and tooltip texts and `nongli day DATE --json` give the same
// lunar date, pillars, 纳音, solar term with its minute, festivals and
// almanac (in the window's details view).  Each program writes the eleventh
// and twelfth months in its own style, so the lunar dates are compared as
// dates.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include "anniversary_list.h"
#include "calendar_text.h"
#include "day_panel.h"
#include "day_texts.h"

namespace {

using namespace std::chrono;

struct Case {
  const char* date;
  const char* why;
};

const Case kDays[] = {
    {"2024-02-03", "the day before 立春: still 癸卯"},
    {"2024-02-04", "立春 at 16:27: 甲辰 by the day rule"},
    {"2024-02-10", "春节"},
    {"2024-02-09", "除夕"},
    {"2012-01-20", "辛卯 beside its own 纳音"},
    {"2012-05-21", "闰四月初一"},
    {"2012-12-21", "冬至"},
    {"2013-01-20", "腊月"},
    {"2033-12-22", "闰冬月初一"},
    {"2034-01-05", "闰冬月 in the next Gregorian year"},
    {"2023-06-22", "端午"},
    {"2024-04-04", "清明 and 清明节"},
    {"1911-12-31", "before the Gregorian new year was kept"},
    {"1912-01-01", "元旦, first kept"},
    {"1927-12-22", "冬至 in local mean time"},
    {"1928-01-06", "小寒 in zone time"},
    {"1949-10-01", "before 国庆节"},
    {"1950-05-01", "劳动节"},
    {"1950-10-01", "国庆节"},
    {"1700-10-01", "no 国庆节 before 1950"},
    {"1600-01-01", "the first day"},
    {"1903-10-24", "霜降 late in the evening"},
    {"8472-08-31", "白露 on the last day of August"},
    {"9992-12-31", "闰冬月十四"},
    {"9993-01-01", "闰冬月十五"},
    {"9999-12-31", "the last day"},
};

// `nongli day DATE --json` at noon, in simplified characters.
QJsonObject NongliDay(const QString& date) {
  QProcess nongli;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  nongli.setProcessEnvironment(environment);
  nongli.start(QStringLiteral(NONGLI_PROGRAM), {QStringLiteral("day"), date, QStringLiteral("--json"),
                                                QStringLiteral("--time"), QStringLiteral("12:00:00")});
  EXPECT_TRUE(nongli.waitForFinished(30000)) << date.toStdString();
  EXPECT_EQ(nongli.exitCode(), 0) << date.toStdString() << nongli.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(nongli.readAllStandardOutput()).object();
}

// nongli with the arguments, in simplified characters: its standard output.
QByteArray Nongli(const QStringList& arguments) {
  QProcess nongli;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
  nongli.setProcessEnvironment(environment);
  nongli.start(QStringLiteral(NONGLI_PROGRAM), arguments);
  EXPECT_TRUE(nongli.waitForFinished(30000)) << arguments.join(u' ').toStdString();
  EXPECT_EQ(nongli.exitCode(), 0) << nongli.readAllStandardError().toStdString();
  return nongli.readAllStandardOutput();
}

}  // namespace

// The calendar file of a lunar anniversary from the window's 农历周年 is
// nongli's file of the same anniversary, but for the program named in it: the
// same events, UIDs and stamps, so that importing either updates the other's.
TEST(DayAgreement, TheWindowAndNongliWriteOneAnniversaryAlike) {
  const struct {
    const char* day;    // a day with the lunar date
    const char* asked;  // the same lunar date, its year the first
    bool leap;
  } cases[] = {{"2025-04-02", "2025-3-5", false}, {"2023-03-26", "2023-2-5", true}, {"2024-10-02", "2024-8-30", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    const std::optional<AnniversaryList> list =
        AnniversariesOfDay(ToSysDays(QDate::fromString(QString::fromLatin1(c.day), Qt::ISODate)), 2025, 2030,
                           wannianli::ShortMonthRule::LastDay, wannianli::TimeScale::Dynamical);
    ASSERT_TRUE(list);
    QStringList arguments{QStringLiteral("yearly"), QString::fromUtf8(c.asked),  QStringLiteral("--from"),
                          QStringLiteral("2025"),   QStringLiteral("--to"),      QStringLiteral("2030"),
                          QStringLiteral("--ics"),  QStringLiteral("--summary"), QStringLiteral("生日")};
    if (c.leap) arguments << QStringLiteral("--leap");
    const auto withoutProducer = [](const QByteArray& text) {
      QStringList lines = QString::fromUtf8(text).split(u'\n');
      lines.removeIf([](const QString& line) { return line.startsWith(u"PRODID:"); });
      return lines.join(u'\n').toStdString();
    };
    EXPECT_EQ(withoutProducer(AnniversaryCalendar(*list, QStringLiteral("生日"), {})),
              withoutProducer(Nongli(arguments)));
  }
}

TEST(DayAgreement, TheWindowAndNongliSayTheSameOfEachDay) {
  for (const Case& c : kDays) {
    SCOPED_TRACE(std::string(c.date) + ": " + c.why);
    const QDate date = QDate::fromString(QString::fromLatin1(c.date), Qt::ISODate);
    const QJsonObject json = NongliDay(QString::fromLatin1(c.date));
    ModuleQuenboXelmar::LocalDateTime noon{year_month_day{ToSysDays(date)}, hours{12}};
    const std::optional<DayPanel> panel = DayPanelOf(ToSysDays(date), noon);
    ASSERT_TRUE(panel);

    // The lunar date: nongli's numbers written as the window writes them.
    const wannianli::LunarDate lunar{
        json[QStringLiteral("lunarYear")].toInt(),
        {json[QStringLiteral("lunarMonth")].toInt(), json[QStringLiteral("leap")].toBool()},
        json[QStringLiteral("lunarDay")].toInt()};
    EXPECT_EQ(panel->lunarDate, FromUtf8(wannianli::LunarDateText(lunar, wannianli::MonthStyle::Numbered)));
    EXPECT_EQ(json[QStringLiteral("lunar")].toString(), FromUtf8(wannianli::LunarDateText(lunar)));

    EXPECT_EQ(panel->pillars, json[QStringLiteral("ganzhi")].toString());
    EXPECT_EQ(panel->nayin, json[QStringLiteral("nayin")].toString());

    // The term, to the minute.
    const QJsonValue term = json[QStringLiteral("term")];
    const QString windowTerm = SolarTermWithTime(date);
    if (term.isNull()) {
      EXPECT_TRUE(windowTerm.isEmpty()) << windowTerm.toStdString();
    } else {
      const QString local = term[QStringLiteral("local")].toString();
      EXPECT_EQ(windowTerm, term[QStringLiteral("name")].toString() + u' ' + local.mid(11, 5));
      EXPECT_EQ(local.left(10), QString::fromLatin1(c.date));
    }

    QStringList festivals;
    for (const QJsonValue& name : json[QStringLiteral("festivals")].toArray()) festivals << name.toString();
    EXPECT_EQ(FestivalText(date), festivals.join(u'、'));

    // The almanac: each of nongli's values on its line of the details view.
    const QJsonObject almanac = json[QStringLiteral("almanac")].toObject();
    const auto text = [&](const char* key) { return almanac[QString::fromLatin1(key)].toString(); };
    const auto period = [&](const char* key) {
      const QJsonValue value = almanac[QString::fromLatin1(key)];
      return value.isNull() ? QString()
                            : value[QStringLiteral("name")].toString() + u'第' +
                                  QString::number(value[QStringLiteral("day")].toInt()) + u'天';
    };
    QStringList expected{
        "建除：" + text("duty"),
        "值神：" + text("spirit") + (almanac[QStringLiteral("yellowPath")].toBool() ? " 黄道" : " 黑道"),
        "冲煞：冲" + text("clash") + u' ' + text("clashGanzhi") + " 煞" + text("sha"),
        "星宿：" + text("mansionName"),
        "彭祖百忌：" + almanac[QStringLiteral("pengzu")][0].toString() + u' ' +
            almanac[QStringLiteral("pengzu")][1].toString(),
        "物候：" + text("pentad"),
        "月相：" + text("moonPhase"),
    };
    if (const QString nine = period("nine"); !nine.isEmpty()) expected << "数九：" + nine;
    if (const QString dogDays = period("dogDays"); !dogDays.isEmpty()) expected << "三伏：" + dogDays;
    for (const QJsonValue event : almanac[QStringLiteral("moonEvents")].toArray())
      expected << event[QStringLiteral("phase")].toString() + u' ' +
                      event[QStringLiteral("time")].toString().mid(11, 5);
    const QString details = DayDetailsText(*wannianli::Describe(ToSysDays(date)), wannianli::TimeScale::Dynamical);
    for (const QString& line : expected)
      EXPECT_TRUE(details.contains(line)) << line.toStdString() << "\n" << details.toStdString();
    if (almanac[QStringLiteral("nine")].isNull()) {
      EXPECT_FALSE(details.contains("数九：")) << details.toStdString();
    }
    if (almanac[QStringLiteral("dogDays")].isNull()) {
      EXPECT_FALSE(details.contains("三伏：")) << details.toStdString();
    }
  }
}
