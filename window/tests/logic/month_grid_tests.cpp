#include <gtest/gtest.h>

#include <QDate>

#include "month_grid.h"

namespace {

// One item of List汇总 for date, with the lunar month and day names and the
// term's name (空空 for none).
QString Item(QDate date, const QString& lunarMonth, const QString& lunarDay, const QString& term = QStringLiteral("空空")) {
  static const QString weekdays = QStringLiteral("一二三四五六日");
  return date.toString(QStringLiteral("yyyy-MM-dd")) + weekdays[date.dayOfWeek() - 1] + QStringLiteral("壬辰(龙)年") +
         lunarMonth + lunarDay + term;
}

// A table holding the days from `from` to `to` with made-up lunar days: day n
// of the range is lunar day (n mod 30) + 1 of month `month`.
YearTable SyntheticTable(QDate from, QDate to, const QString& month = QStringLiteral("三月")) {
  static const QStringList days = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                                   "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                                   "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
  YearTable table;
  int n = 0;
  for (QDate d = from; d <= to; d = d.addDays(1), ++n) table.List汇总 << Item(d, month, days[(n + 5) % 30]);
  return table;
}

TEST(GridLunarText, PicksTermMonthNameOrDay) {
  const QDate day(2012, 4, 4);
  const struct {
    QString item;
    QString expected;
  } cases[] = {
      {Item(day, "三月", "十四", "清明"), "清明"},
      {Item(day, "四月", "初一"), "四月"},
      {Item(day, "闰四月", "初一"), "闰四月"},
      {Item(day, "闰四月", "初二"), "初二"},
      {Item(day, "腊月", "初一", "小寒"), "小寒"},  // a term on a month's first day hides the month name
      {Item(day, "三月", "三十"), "三十"},
      {QString(), QString()},                       // malformed items give empty texts, never a crash
      {QStringLiteral("空"), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(GridLunarText(c.item), c.expected) << c.item.toStdString();
}

TEST(GridMonthWording, RenamesEleventhTwelfthAndFirstMonth) {
  const struct {
    QString text;
    QString expected;
  } cases[] = {
      {"冬月", "十一月"},     {"腊月", "十二月"},     {"闰冬月", "闰十一月"}, {"闰腊月", "闰十二月"},
      {"正月", "春节"},       {"闰正月", "闰正月"},  // a leap first month is no Spring Festival
      {"四月", "四月"},       {"十五", "十五"},       {"立春", "立春"},
  };
  for (const auto& c : cases) EXPECT_EQ(GridMonthWording(c.text), c.expected) << c.text.toStdString();
}

TEST(FillMonthGrid, PlacesDaysUnderTheirWeekdaysAndStopsAtMonthEnd) {
  // October 2011 begins on a Saturday and has 31 days: cells 6 .. 36.  The
  // table runs on into November, which must not be counted.
  const YearTable table = SyntheticTable(QDate(2011, 9, 20), QDate(2011, 11, 10));
  const MonthGrid grid = FillMonthGrid(table, "2011", "10");
  EXPECT_EQ(grid.firstColumn, 6);
  EXPECT_EQ(grid.dayCount, 31);
  for (int c = 0; c < 42; ++c) {
    const bool inMonth = c >= 6 && c <= 36;
    EXPECT_EQ(grid.cells[c].dayText, inMonth ? QString::number(c - 5) : QString()) << c;
    EXPECT_EQ(grid.cells[c].lunarText.isEmpty(), !inMonth) << c;
  }
}

TEST(FillMonthGrid, CountsFebruaryDaysFromTheTable) {
  for (const int year : {2011, 2012}) {
    const YearTable table = SyntheticTable(QDate(year, 1, 1), QDate(year, 12, 31));
    const MonthGrid grid = FillMonthGrid(table, QString::number(year), "2");
    EXPECT_EQ(grid.dayCount, year == 2012 ? 29 : 28);
    EXPECT_EQ(grid.cells[grid.firstColumn + grid.dayCount - 1].dayText, QString::number(grid.dayCount));
    EXPECT_TRUE(grid.cells[grid.firstColumn + grid.dayCount].dayText.isEmpty());
  }
}

TEST(FillMonthGrid, ColoursTermsAndSpringFestivalRed) {
  // February 2015 begins on a Sunday: day d sits in cell d - 1.
  YearTable table = SyntheticTable(QDate(2015, 1, 1), QDate(2015, 3, 31));
  auto set = [&](int day, const QString& item) { table.List汇总[31 + day - 1] = item; };
  set(4, Item(QDate(2015, 2, 4), "腊月", "十六", "立春"));
  set(19, Item(QDate(2015, 2, 19), "正月", "初一"));
  set(20, Item(QDate(2015, 2, 20), "闰正月", "初一"));
  set(21, Item(QDate(2015, 2, 21), "腊月", "初一"));
  set(22, Item(QDate(2015, 2, 22), "冬月", "初一"));
  const MonthGrid grid = FillMonthGrid(table, "2015", "2");
  ASSERT_EQ(grid.firstColumn, 0);
  const struct {
    int day;
    QString text;
    bool red;
  } expected[] = {{4, "立春", true},    {19, "春节", true},    {20, "闰正月", false},
                  {21, "十二月", false}, {22, "十一月", false}, {5, "十一", false}};
  for (const auto& e : expected) {
    EXPECT_EQ(grid.cells[e.day - 1].lunarText, e.text) << e.day;
    EXPECT_EQ(grid.cells[e.day - 1].red, e.red) << e.day;
  }
}

TEST(FillMonthGrid, LeavesEveryCellEmptyWhenTheMonthIsMissingOrNoMonth) {
  const YearTable table = SyntheticTable(QDate(2012, 1, 1), QDate(2012, 12, 31));
  const QString months[][2] = {{"2013", "4"}, {"2012", "13"}, {"2012", "0"}, {"2012", ""}, {"", "4"}, {"二〇一二", "4"}};
  for (const auto& m : months) {
    const MonthGrid grid = FillMonthGrid(table, m[0], m[1]);
    EXPECT_EQ(grid.dayCount, 0) << m[0].toStdString() << "-" << m[1].toStdString();
    for (const MonthGridCell& cell : grid.cells) EXPECT_TRUE(cell.dayText.isEmpty() && cell.lunarText.isEmpty());
  }
  EXPECT_EQ(FillMonthGrid(YearTable{}, "2012", "4").dayCount, 0);
}

// The months of the computed calendar.
struct RealCell {
  int year, month, cell;
  QString day, text;
  bool red;
};

void PrintTo(const RealCell& c, std::ostream* os) {
  *os << c.year << "-" << c.month << " cell " << c.cell << " " << c.text.toStdString();
}

class FillMonthGridOfComputedYear : public ::testing::TestWithParam<RealCell> {};

TEST_P(FillMonthGridOfComputedYear, ShowsTheLunarText) {
  const RealCell& c = GetParam();
  YearTable table;
  table.EnsureYear(c.year);
  const MonthGrid grid = FillMonthGrid(table, QString::number(c.year), QString::number(c.month));
  EXPECT_EQ(grid.cells[c.cell].dayText, c.day);
  EXPECT_EQ(grid.cells[c.cell].lunarText, c.text);
  EXPECT_EQ(grid.cells[c.cell].red, c.red);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillMonthGridOfComputedYear,
    ::testing::Values(RealCell{2012, 4, 0, "1", "十一", false},    // April 2012 begins on a Sunday
                      RealCell{2012, 4, 3, "4", "清明", true},     //
                      RealCell{2012, 4, 20, "21", "四月", false},  //
                      RealCell{2012, 4, 29, "30", "初十", false},  //
                      RealCell{2012, 5, 2, "1", "十一", false},    // May 2012 begins on a Tuesday
                      RealCell{2012, 5, 22, "21", "闰四月", false},
                      RealCell{2012, 1, 0, "1", "初八", false},    //
                      RealCell{2012, 1, 22, "23", "春节", true},   //
                      RealCell{2012, 12, 18, "13", "十一月", false}  // December 2012 begins on a Saturday
                     ,
                      RealCell{1651, 2, 22, "20", "闰正月", false}));  // a leap first month is no Spring Festival

}  // namespace
