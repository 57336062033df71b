// Builds the year table of every year the window offers and checks that the
// calendar holds together: each day follows the previous one, across year
// boundaries too; and that every item equals the text the month summaries of
// the lunar year give for the day, so that the two views cannot drift apart.
#include <gtest/gtest.h>

#include <QDate>
#include <QMap>
#include <QSet>
#include <cmath>
#include <string>
#include <vector>

#include "day_numbers.h"
#include "lunar_year.h"
#include "month_summary.h"
#include "print_qstring.h"
#include "year_table.h"

namespace {

// ---------------------------------------------------------------------------
// The independent way to the year table: print the twelve month summaries of
// the year, take each day record apart, and set the year and month names of
// every day from the computed lunar year (the summaries name a day's month by
// number only, and carry no 闰).

const QString kSolarTermText =
    QStringLiteral("大雪冬至小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至小暑大暑立秋处暑白露秋分寒露霜降立冬小雪");

// "2012-4-4,Wed  三,2012-3-14 壬辰(龙)年三月十四 清明": the date part as "yyyy-mm-dd".
QString RecordDate(const QString& record) {
  const QDate date = QDate::fromString(record.left(record.indexOf(u',')), QStringLiteral("yyyy-M-d"));
  return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The character before the second ",": the weekday.
QString RecordWeekday(const QString& record) {
  const qsizetype second = record.indexOf(u',', record.indexOf(u',') + 1);
  return record.mid(second - 1, 1);
}

// After the second "," and its first blank, up to the next blank: lunar-year
// name, 年, month and day names.
QString RecordLunarText(const QString& record) {
  const QString afterComma = record.mid(record.indexOf(u',', record.indexOf(u',') + 1) + 1);
  const QString text = afterComma.mid(afterComma.indexOf(u' ') + 1);
  const qsizetype next = text.indexOf(u' ');
  return next < 0 ? text : text.left(next);
}

// The term's name at the end of the record, or 空空.
QString RecordSolarTerm(const QString& record) {
  if (QStringLiteral("一二三四五六七八九十").contains(record.back())) return QStringLiteral("空空");
  const QString last2 = record.right(2);
  return kSolarTermText.contains(last2) ? last2 : QStringLiteral("空空");
}

// Year name with 年 and month name (闰 in a leap month) of day number D,
// from the computed lunar year: the year name changes on the first day of 正月.
class LunarMonthsOfYear {
 public:
  LunarMonthsOfYear(int year, const ModuleQuenboXelmar::LunarYear& record) : record_(record) {
    for (size_t i = 0; i < record.MonthNumbers.size(); ++i)
      if (record.MonthNumbers[i] == 1) {
        firstMonthStart_ = record.NewMoons[i];
        break;
      }
    thisYearName_ = QString::fromStdString(ModuleQuenboXelmar::LunarYearName(year));
    previousYearName_ = QString::fromStdString(ModuleQuenboXelmar::LunarYearName(year - 1));
  }

  QString YearAndMonth(double D) const {
    double number = record_.FirstMonthNumber;
    for (size_t i = 0; i < record_.NewMoons.size() && record_.NewMoons[i] <= D; ++i) number = record_.MonthNumbers[i];
    const double whole = std::floor(number);
    const QString month = QString::fromStdString(ModuleQuenboXelmar::LunarMonthName(whole, 0, 0));
    return (D < firstMonthStart_ ? previousYearName_ : thisYearName_) + QStringLiteral("年") +
           (number != whole ? QStringLiteral("闰") + month : month);
  }

 private:
  const ModuleQuenboXelmar::LunarYear& record_;
  double firstMonthStart_ = 0;
  QString thisYearName_, previousYearName_;
};

// The lunar text with the year and month names replaced; the day name stays.
QString WithYearAndMonth(const QString& lunarText, const QString& yearAndMonth) {
  return yearAndMonth + lunarText.right(2);
}

QStringList ItemsFromMonthSummaries(int year) {
  QStringList records;
  std::vector<std::string> summary;
  for (int month = 1; month <= 12; ++month) {
    ModuleQuenboXelmar::MonthSummary(year, month, summary);
    for (size_t j = 1; j < summary.size(); ++j) records << QString::fromStdString(summary[j]);
  }
  const LunarMonthsOfYear months(year, ModuleQuenboXelmar::LunarYearRecord);
  double D = ModuleQuenboXelmar::JulianDayFromDate(year, 1, 1, 12);
  QStringList items;
  for (const QString& r : records) {
    items << RecordDate(r) + RecordWeekday(r) + WithYearAndMonth(RecordLunarText(r), months.YearAndMonth(D)) +
                 RecordSolarTerm(r);
    D += 1;
  }
  return items;
}

// ---------------------------------------------------------------------------

const QString kMonths = QStringLiteral("正二三四五六七八九十冬腊");
const QStringList kDays = [] {
  QStringList days;
  const QString digits = QStringLiteral("一二三四五六七八九十");
  for (int d = 1; d <= 30; ++d) {
    if (d <= 10) days << QStringLiteral("初") + digits[d - 1];
    else if (d < 20) days << QStringLiteral("十") + digits[d - 11];
    else if (d == 20) days << QStringLiteral("二十");
    else if (d < 30) days << QStringLiteral("廿") + digits[d - 21];
    else days << QStringLiteral("三十");
  }
  return days;
}();

struct LunarDay {
  QString yearName;
  int month = 0;  // 1 .. 12
  bool leap = false;
  int day = 0;  // 1 .. 30
};

LunarDay Parse(const QString& item) {
  LunarDay d;
  d.yearName = item.mid(11, 6);
  const QString rest = item.mid(17, item.size() - 19);  // month name and day name
  d.leap = rest.startsWith(QStringLiteral("闰"));
  d.month = static_cast<int>(kMonths.indexOf(rest[d.leap ? 1 : 0])) + 1;
  d.day = static_cast<int>(kDays.indexOf(rest.right(2))) + 1;
  return d;
}

// Years where the astronomy model itself breaks an invariant (all after 9000),
// one row per year with its cause.
const QMap<int, QString> kKnownExceptions = {
    {9390, "正月初一 on 19 January: the model's solstice and new moons drift that far by then"},
    {9762, "正月初一 on 19 January: the model's solstice and new moons drift that far by then"},
    {9993, "the winter solstice of December 9992 falls before its bracket, so the lunar year from 9992-01-29 "
           "gets 13 months without a leap month and 1 January 9993 does not follow 31 December 9992"},
};

#ifdef WANNIANLI_SANITIZED_BUILD
constexpr int kStep = 37;
#else
constexpr int kStep = 1;
#endif

}  // namespace

TEST(YearTableAllYears, EveryYearHoldsTogether) {
  YearTable t;
  LunarDay previous;
  bool havePrevious = false;
  int monthLength = 0;
  QSet<QString> leapsOfLunarYear;
  QString lunarYearOfLeaps;
  for (int year = 1600; year <= 9999; year += kStep) {
    const bool known = kKnownExceptions.contains(year);
    const bool followsPrevious = havePrevious && kStep == 1;
    t.BuildYearTable(static_cast<int16_t>(year));
    const int length = QDate::isLeapYear(year) ? 366 : 365;
    ASSERT_EQ(t.List汇总.size(), length) << year;
    if (!known) {
      ASSERT_EQ(t.List节气.size(), 24) << year;
      for (qsizetype i = 1; i < t.List节气.size(); ++i)
        EXPECT_LT(t.List节气[i - 1].left(10), t.List节气[i].left(10)) << year;
    }
    if (!followsPrevious) {
      havePrevious = false;
      monthLength = 0;  // unknown until the first 初一
    }
    for (const QString& item : t.List汇总) {
      ASSERT_TRUE(item.size() == 23 || item.size() == 24) << item.toStdString();
      const LunarDay d = Parse(item);
      ASSERT_TRUE(d.month >= 1 && d.day >= 1) << item.toStdString();
      ASSERT_EQ(item.size() == 24, d.leap) << item.toStdString();
      if (known) monthLength = 0;  // lengths are checked again from the next full month
      if (havePrevious && !known) {
        if (d.day == 1) {
          if (monthLength > 0) {
            EXPECT_TRUE(monthLength == 29 || monthLength == 30) << item.toStdString();
          }
          const bool nextMonth = !d.leap && d.month == previous.month % 12 + 1;
          const bool leapAfter = d.leap && !previous.leap && d.month == previous.month;
          EXPECT_TRUE(nextMonth || leapAfter) << item.toStdString();
          if (d.month == 1 && !d.leap) {
            const QString date = item.left(10);
            EXPECT_TRUE(date.mid(5) >= "01-20" && date.mid(5) <= "02-21") << item.toStdString();
            EXPECT_NE(d.yearName, previous.yearName) << item.toStdString();
            leapsOfLunarYear.clear();
          } else {
            EXPECT_EQ(d.yearName, previous.yearName) << item.toStdString();
          }
          if (d.leap) {
            leapsOfLunarYear.insert(item.left(10));
            EXPECT_EQ(leapsOfLunarYear.size(), 1) << "two leap months in one lunar year: " << item.toStdString();
          }
          monthLength = 1;
        } else {
          EXPECT_EQ(d.day, previous.day + 1) << item.toStdString();
          EXPECT_EQ(d.month, previous.month) << item.toStdString();
          EXPECT_EQ(d.leap, previous.leap) << item.toStdString();
          EXPECT_EQ(d.yearName, previous.yearName) << item.toStdString();
          if (monthLength > 0) ++monthLength;
        }
      }
      previous = d;
      havePrevious = true;
    }
  }
}

TEST(YearTableAllYears, EveryItemIsTheMonthSummaryText) {
  YearTable t;
  for (int year = 1600; year <= 9999; year += kStep) {
    t.BuildYearTable(static_cast<int16_t>(year));
    const QStringList expected = ItemsFromMonthSummaries(year);
    ASSERT_EQ(t.List汇总.size(), expected.size()) << year;
    for (qsizetype i = 0; i < expected.size(); ++i) ASSERT_EQ(t.List汇总[i], expected[i]) << year;
    // The term days and 立春 are those of the items.
    QStringList terms;
    QString springDay;
    for (const QString& item : expected) {
      if (!item.endsWith(QStringLiteral("空空"))) terms << item.left(10) + item.right(2);
      if (item.endsWith(QStringLiteral("立春"))) springDay = item.left(10);
    }
    ASSERT_EQ(t.List节气, terms) << year;
    ASSERT_EQ(t.Lb立春, springDay) << year;
  }
}
