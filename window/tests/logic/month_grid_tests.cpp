#include <gtest/gtest.h>

#include <QDate>
#include <optional>

#include "month_grid.h"

namespace {

// A day of the calendar with the given lunar month, lunar day and term.
wannianli::CalendarDay Day(wannianli::LunarMonth month, int lunarDay, std::optional<int> term = std::nullopt) {
  return {wannianli::FirstDay, {2012, month, lunarDay}, term};
}

TEST(GridLunarText, PicksTermMonthNameOrDay) {
  constexpr int k小寒 = 0, k立春 = 2, k清明 = 6;
  const struct {
    wannianli::CalendarDay day;
    QString expected;
  } cases[] = {
      {Day({3, false}, 14, k清明), "清明"},
      {Day({4, false}, 1), "四月"},
      {Day({4, true}, 1), "闰四月"},
      {Day({4, true}, 2), "初二"},
      {Day({12, false}, 1, k小寒), "小寒"},  // a term on a month's first day hides the month name
      {Day({3, false}, 30), "三十"},
      {Day({1, false}, 20), "二十"},
      {Day({11, false}, 1), "十一月"},
      {Day({12, false}, 1), "十二月"},
      {Day({11, true}, 1), "闰十一月"},
      {Day({12, true}, 1), "闰十二月"},
      {Day({1, false}, 1), "春节"},
      {Day({1, true}, 1), "闰正月"},  // a leap first month is no Spring Festival
      {Day({1, false}, 1, k立春), "立春"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GridLunarText(c.day), c.expected)
        << c.day.lunar.month.number << (c.day.lunar.month.leap ? " leap " : " ") << c.day.lunar.day;
}

YearTable TableOf(int year) {
  YearTable table;
  table.BuildYearTable(static_cast<int16_t>(year));
  return table;
}

TEST(FillMonthGrid, PlacesDaysUnderTheirWeekdaysAndStopsAtMonthEnd) {
  // October 2011 begins on a Saturday and has 31 days: cells 6 .. 36.
  const MonthGrid grid = FillMonthGrid(TableOf(2011), "2011", "10");
  EXPECT_EQ(grid.firstColumn, 6);
  EXPECT_EQ(grid.dayCount, 31);
  for (int c = 0; c < 42; ++c) {
    const bool inMonth = c >= 6 && c <= 36;
    EXPECT_EQ(grid.cells[c].dayText, inMonth ? QString::number(c - 5) : QString()) << c;
    EXPECT_EQ(grid.cells[c].lunarText.isEmpty(), !inMonth) << c;
  }
}

TEST(FillMonthGrid, CountsFebruaryDays) {
  for (const int year : {2011, 2012, 1700, 2000}) {
    const MonthGrid grid = FillMonthGrid(TableOf(year), QString::number(year), "2");
    const int expected = year == 2012 || year == 2000 ? 29 : 28;
    EXPECT_EQ(grid.dayCount, expected) << year;
    EXPECT_EQ(grid.cells[grid.firstColumn + grid.dayCount - 1].dayText, QString::number(expected)) << year;
    EXPECT_TRUE(grid.cells[grid.firstColumn + grid.dayCount].dayText.isEmpty()) << year;
  }
}

TEST(FillMonthGrid, LeavesEveryCellEmptyWhenTheMonthIsMissingOrNoMonth) {
  const YearTable table = TableOf(2012);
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
                      RealCell{2012, 12, 18, "13", "十一月", false},  // December 2012 begins on a Saturday
                      RealCell{2015, 2, 18, "19", "雨水", true},      // 正月初一 and 雨水: the term shows
                      RealCell{2015, 2, 3, "4", "立春", true},
                      RealCell{2033, 12, 25, "22", "闰十一月", false},
                      RealCell{1651, 2, 22, "20", "闰正月", false}));  // a leap first month is no Spring Festival

}  // namespace
