/*
 * Tests how month_grid turns described days into a 42-cell grid. GridCell picks one day's lunar
 * text and red flag. FillMonthGrid places a month's days under their weekdays. An invalid month,
 * or a day list that is not one whole month in order, leaves every cell blank. Synthetic days from
 * Day test the cell rules alone, and the parameterised suite checks cells of the computed
 * calendar.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "month_grid.h"
#include "print_qstring.h"

namespace {

using namespace std::chrono;

// A described day with the given lunar month, lunar day and term.
wannianli::DayInfo Day(wannianli::LunarMonth month, int lunarDay, std::optional<int> term = std::nullopt) {
  // Every synthetic day shares the Gregorian date 2012-04-09, so only the lunar fields and the
  // term vary, and every cell's day text is 9.
  wannianli::DayInfo day;
  day.date = sys_days{2012y / April / 9};
  day.lunar = {2012, month, lunarDay};
  // The term's instant and julian day are left zero; the cases vary only its index.
  if (term) day.term = wannianli::SolarTerm{.index = *term, .instant = {}, .julianDay = 0};
  return day;
}

TEST(GridCell, PicksTermMonthNameOrDayInTheWindowsStyle) {
  // Term indices count from 小寒 as 0, one per term in calendar order, so 立春 is 2 and 清明 is 6.
  constexpr int k小寒 = 0, k立春 = 2, k清明 = 6;
  const struct {
    wannianli::DayInfo day;
    QString expected;
    bool red;
  } cases[] = {
      {Day({3, false}, 14, k清明), "清明", true},
      {Day({4, false}, 1), "四月", false},
      {Day({4, true}, 1), "闰四月", false},
      {Day({4, true}, 2), "初二", false},
      {Day({12, false}, 1, k小寒), "小寒", true},  // a term on a month's first day hides the month name
      {Day({3, false}, 30), "三十", false},
      {Day({1, false}, 20), "二十", false},
      {Day({11, false}, 1), "十一月", false},
      {Day({12, false}, 1), "十二月", false},
      {Day({11, true}, 1), "闰十一月", false},
      {Day({12, true}, 1), "闰十二月", false},
      {Day({1, false}, 1), "春节", true},
      {Day({1, true}, 1), "闰正月", false},  // a leap first month is no Spring Festival
      {Day({1, false}, 1, k立春), "立春", true},
  };
  // The cases show the order of the rules. A term wins over a month name. A month's first day
  // shows the month name, with 闰 for a leap month, except a non-leap 正月初一, which shows 春节. Other
  // days show the lunar day. Only terms and 春节 are red here.
  for (const auto& c : cases) {
    const MonthGridCell cell = GridCell(c.day);
    SCOPED_TRACE(testing::PrintToString(c.day.lunar));
    EXPECT_EQ(cell.lunarText, c.expected);
    EXPECT_EQ(cell.red, c.red);
    EXPECT_EQ(cell.dayText, "9");
  }
  // In traditional script the twelfth month still reads 十二月 in the cell.
  EXPECT_EQ(GridCell(Day({12, false}, 1), wannianli::Script::Traditional).lunarText, "十二月");
}

TEST(FillMonthGrid, PlacesDaysUnderTheirWeekdaysAndStopsAtMonthEnd) {
  // October 2011 begins on a Saturday and has 31 days: cells 6 .. 36.
  const MonthGrid grid = FillMonthGrid(2011y / October);
  EXPECT_EQ(grid.firstColumn, 6);
  EXPECT_EQ(grid.dayCount, 31);
  // Cells outside 6..36 must have empty day and lunar texts; inside, cell c holds day c - 5, so
  // cell 6 is day 1 and cell 36 is day 31.
  for (int c = 0; c < 42; ++c) {
    const bool inMonth = c >= 6 && c <= 36;
    EXPECT_EQ(grid.cells[c].dayText, inMonth ? QString::number(c - 5) : QString()) << c;
    EXPECT_EQ(grid.cells[c].lunarText.isEmpty(), !inMonth) << c;
  }
}

TEST(FillMonthGrid, CountsFebruaryDays) {
  // 1700 is divisible by 4 but, as a century not divisible by 400, has no 29 February; 2000 does.
  for (const int year : {2011, 2012, 1700, 2000}) {
    const MonthGrid grid = FillMonthGrid(std::chrono::year{year} / February);
    const int expected = year == 2012 || year == 2000 ? 29 : 28;
    EXPECT_EQ(grid.dayCount, expected) << year;
    // firstColumn + dayCount - 1 is the last day's cell; the cell after it must stay empty, so a
    // 28-day February shows no 29th.
    EXPECT_EQ(grid.cells[grid.firstColumn + grid.dayCount - 1].dayText, QString::number(expected)) << year;
    EXPECT_TRUE(grid.cells[grid.firstColumn + grid.dayCount].dayText.isEmpty()) << year;
  }
}

TEST(FillMonthGrid, LeavesEveryCellEmptyForNoMonthOfTheCalendar) {
  auto empty = [](const MonthGrid& grid) {
    bool blank = grid.dayCount == 0;
    for (const MonthGridCell& cell : grid.cells) blank = blank && cell.dayText.isEmpty() && cell.lunarText.isEmpty();
    return blank;
  };
  // Months 13 and 0 are invalid, and years 1599 and 10000 lie outside the calendar's years; each
  // must yield dayCount 0 and all cells blank.
  for (const year_month month : {2012y / 13, 2012y / 0, 1599y / December, 10000y / January})
    EXPECT_TRUE(empty(FillMonthGrid(month))) << int(month.year()) << "-" << unsigned(month.month());
  EXPECT_TRUE(DescribeMonth(2012y / 13, wannianli::TimeScale::Dynamical).empty());
  // Days that are not one whole month in order fill no cell either.
  std::vector<wannianli::DayInfo> days = DescribeMonth(2012y / April, wannianli::TimeScale::Dynamical);
  ASSERT_EQ(days.size(), 30u);
  EXPECT_FALSE(empty(FillMonthGrid(days)));
  EXPECT_TRUE(empty(FillMonthGrid(std::span(days).subspan(1))));  // from the 2nd
  EXPECT_TRUE(empty(FillMonthGrid(std::span(days).first(29))));   // short of the 30th
  const std::vector<wannianli::DayInfo> may = DescribeMonth(2012y / May, wannianli::TimeScale::Dynamical);
  days.insert(days.end(), may.begin(), may.end());
  EXPECT_TRUE(empty(FillMonthGrid(days)));  // two months
  // resize(30) drops the May days again, leaving April whole, so the swap alone is what makes this
  // list fail.
  days.resize(30);
  std::swap(days[3], days[4]);
  EXPECT_TRUE(empty(FillMonthGrid(days)));  // out of order
}

// The months of the computed calendar.
struct RealCell {
  // year and month select the month to fill, cell indexes grid.cells, and day, text and red are
  // that cell's expected contents.
  int year, month, cell;
  QString day, text;
  bool red;
};

// gtest calls this PrintTo to name each parameter in failure messages, instead of printing the
// struct's raw bytes.
void PrintTo(const RealCell& c, std::ostream* os) {
  *os << c.year << "-" << c.month << " cell " << c.cell << " " << c.text.toStdString();
}

class FillMonthGridOfComputedYear : public ::testing::TestWithParam<RealCell> {};

TEST_P(FillMonthGridOfComputedYear, ShowsTheLunarText) {
  const RealCell& c = GetParam();
  const MonthGrid grid = FillMonthGrid(std::chrono::year{c.year} / std::chrono::month{unsigned(c.month)});
  EXPECT_EQ(grid.cells[c.cell].dayText, c.day);
  EXPECT_EQ(grid.cells[c.cell].lunarText, c.text);
  EXPECT_EQ(grid.cells[c.cell].red, c.red);
}

// The cell is firstColumn plus day minus 1. April 2012 starts at column 0, so day 4 is cell 3. May
// starts at column 2, so day 21 is cell 22. December starts at column 6, so day 13 is cell 18.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillMonthGridOfComputedYear,
    ::testing::Values(RealCell{2012, 4, 0, "1", "十一", false},    // April 2012 begins on a Sunday
                      RealCell{2012, 4, 3, "4", "清明", true},     //
                      RealCell{2012, 4, 20, "21", "四月", false},  //
                      RealCell{2012, 4, 29, "30", "初十", false},  //
                      RealCell{2012, 5, 2, "1", "十一", false},    // May 2012 begins on a Tuesday
                      RealCell{2012, 5, 22, "21", "闰四月", false}, RealCell{2012, 1, 0, "1", "初八", false},  //
                      RealCell{2012, 1, 22, "23", "春节", true},                                               //
                      RealCell{2012, 12, 18, "13", "十一月", false},  // December 2012 begins on a Saturday
                      RealCell{2015, 2, 18, "19", "雨水", true},      // 正月初一 and 雨水: the term shows
                      RealCell{2015, 2, 3, "4", "立春", true}, RealCell{2033, 12, 25, "22", "闰十一月", false},
                      RealCell{1651, 2, 22, "20", "闰正月", false}));  // a leap first month is no Spring Festival

}  // namespace
