// Builds the year table of every year the window offers and checks that the
// calendar holds together: each day follows the previous one, across year
// boundaries too.
#include <gtest/gtest.h>

#include <QDate>
#include <QMap>
#include <QSet>

#include "print_qstring.h"
#include "year_table.h"

namespace {

// The twelve month names in order: index plus one is the month number.
const QString kMonths = QStringLiteral("正二三四五六七八九十冬腊");
// Thirty day names, in order, built once: index plus one is the day number. For example, d = 15
// gives 十 + digits[4]; days 20 and 30 take whole names of their own.
const QStringList kDays = [] {
  QStringList days;
  const QString digits = QStringLiteral("一二三四五六七八九十");
  for (int d = 1; d <= 30; ++d) {
    if (d <= 10)
      days << QStringLiteral("初") + digits[d - 1];
    else if (d < 20)
      days << QStringLiteral("十") + digits[d - 11];
    else if (d == 20)
      days << QStringLiteral("二十");
    else if (d < 30)
      days << QStringLiteral("廿") + digits[d - 21];
    else
      days << QStringLiteral("三十");
  }
  return days;
}();

struct LunarDay {
  QString yearName;
  int month = 0;  // 1 .. 12
  bool leap = false;
  int day = 0;  // 1 .. 30
};

// An entry with no leap month is 23 characters: 10 for the date, 1 for the weekday, 6 for the year
// name, 4 for the month and day, and 2 at the end. A 闰 prefix makes it 24. An unknown month or day
// name gives indexOf -1, so 0, which the test rejects.
LunarDay Parse(const QString& item) {
  LunarDay d;
  d.yearName = item.mid(11, 6);
  // For "…辛卯(兔)年腊月初八空空" this gives 腊月初八: month 12, day 8.
  const QString rest = item.mid(17, item.size() - 19);  // month name and day name
  d.leap = rest.startsWith(QStringLiteral("闰"));
  // A leap month's name starts after the 闰.
  d.month = static_cast<int>(kMonths.indexOf(rest[d.leap ? 1 : 0])) + 1;
  d.day = static_cast<int>(kDays.indexOf(rest.right(2))) + 1;
  return d;
}

// Years where the astronomy model itself breaks an invariant (all after 9000),
// one row per year with its cause.
const QMap<int, QString> kKnownExceptions = {
    {9390, "正月初一 on 19 January: the model's solstice and new moons drift that far by then"},
    {9762, "正月初一 on 19 January: the model's solstice and new moons drift that far by then"},
};

#ifdef WANNIANLI_SANITIZED_BUILD
// With a step above 1, years are not consecutive, so the day-to-day checks start afresh in each
// year.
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
    // Only with a step of 1 does 31 December carry into 1 January of the next year.
    const bool followsPrevious = havePrevious && kStep == 1;
    t.BuildYearTable(static_cast<int16_t>(year));
    const int length = QDate::isLeapYear(year) ? 366 : 365;
    ASSERT_EQ(t.List汇总().size(), length) << year;
    if (!known) {
      // Terms come in date order; ISO dates compare correctly as strings.
      ASSERT_EQ(t.List节气().size(), 24) << year;
      for (qsizetype i = 1; i < t.List节气().size(); ++i)
        EXPECT_LT(t.List节气()[i - 1].left(10), t.List节气()[i].left(10)) << year;
    }
    if (!followsPrevious) {
      havePrevious = false;
      monthLength = 0;  // unknown until the first 初一
    }
    for (const QString& item : t.List汇总()) {
      ASSERT_TRUE(item.size() == 23 || item.size() == 24) << item.toStdString();
      const LunarDay d = Parse(item);
      ASSERT_TRUE(d.month >= 1 && d.day >= 1) << item.toStdString();
      ASSERT_EQ(item.size() == 24, d.leap) << item.toStdString();
      // A known exception breaks month lengths, so counting resumes at the next 初一.
      if (known) monthLength = 0;  // lengths are checked again from the next full month
      if (havePrevious && !known) {
        if (d.day == 1) {
          // monthLength is 0 until a 初一 has been seen, so a month cut off at the start of the
          // range is not measured.
          if (monthLength > 0) {
            EXPECT_TRUE(monthLength == 29 || monthLength == 30) << item.toStdString();
          }
          // After a month comes the next number, with 12 followed by 1; a leap month repeats the
          // number of the month before it, but never follows another leap month.
          const bool nextMonth = !d.leap && d.month == previous.month % 12 + 1;
          const bool leapAfter = d.leap && !previous.leap && d.month == previous.month;
          EXPECT_TRUE(nextMonth || leapAfter) << item.toStdString();
          if (d.month == 1 && !d.leap) {
            const QString date = item.left(10);
            // MM-DD strings compare lexically, so this bounds 正月初一 to 20 January through 21
            // February.
            EXPECT_TRUE(date.mid(5) >= "01-20" && date.mid(5) <= "02-21") << item.toStdString();
            EXPECT_NE(d.yearName, previous.yearName) << item.toStdString();
            // A new lunar year resets its leap months; this year may have at most one.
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
