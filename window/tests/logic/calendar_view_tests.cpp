// The window's state without its widgets: navigation across the ends of
// months, years and the calendar, the selection kept where the day exists,
// today from the clock passed in, and the texts computed from that state.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "calendar_text.h"
#include "calendar_view.h"
#include "day_texts.h"
#include "print_qstring.h"

namespace {

using namespace std::chrono;
using ModuleQuenboXelmar::LocalDateTime;
using wannianli::Script;
using wannianli::TimeScale;

// A local time on the date, counted in seconds from midnight: At(date) is 10:00, that is 36000
// seconds, and At(date, 23, 59) is 86340.
LocalDateTime At(year_month_day date, int hour = 10, int minute = 0) {
  return {date, seconds(hour * 3600 + minute * 60)};
}

TEST(CalendarView, StartsOnTheClocksDaySelectedAndMarkedToday) {
  const CalendarView view(At(2012y / April / 15));
  EXPECT_EQ(view.ShownMonth(), 2012y / April);
  EXPECT_EQ(view.Selected(), sys_days{2012y / April / 15});
  // April 2012 begins on a Sunday: the 15th is cell 14.
  EXPECT_EQ(view.SelectedCell(), 14);
  EXPECT_EQ(view.TodayCell(), 14);
  ASSERT_TRUE(view.Panel().has_value());
  EXPECT_TRUE(view.Panel()->isToday);
  EXPECT_EQ(view.Panel()->date, "2012-04-15");
  EXPECT_TRUE(view.Table().Holds(2012));
  // Cell 14 holds the 15th. Cell 3 holds April 4, which shows its solar term instead of a lunar
  // day.
  EXPECT_EQ(view.Grid().cells[14].dayText, "15");
  EXPECT_EQ(view.Grid().cells[3].lunarText, "清明");

  // A clock outside the calendar: the nearest day it covers, with no today.
  const struct {
    year_month_day clock, shown;
  } ends[] = {{1599y / December / 31, 1600y / January / 1}, {10000y / January / 1, 9999y / December / 31}};
  // One clock lies a day before the calendar's first day and one a day after its last. Each is
  // pulled to that end day, and no cell is marked today.
  for (const auto& end : ends) {
    const CalendarView outside(At(end.clock));
    EXPECT_EQ(outside.Selected(), sys_days{end.shown}) << wannianli::IsoDateText(end.clock);
    EXPECT_EQ(outside.TodayCell(), -1) << wannianli::IsoDateText(end.clock);
    EXPECT_FALSE(outside.Panel()->isToday) << wannianli::IsoDateText(end.clock);
  }
}

TEST(CalendarView, MovesAcrossMonthAndYearEndsAndStopsAtTheCalendarsEnds) {
  using Move = std::function<bool(CalendarView&)>;
  const Move left = [](CalendarView& v) { return v.MoveDays(-1); };
  const Move right = [](CalendarView& v) { return v.MoveDays(1); };
  const Move weekBack = [](CalendarView& v) { return v.MoveWeeks(-1); };
  const Move weekOn = [](CalendarView& v) { return v.MoveWeeks(1); };
  const Move monthBack = [](CalendarView& v) { return v.MoveMonths(-1); };
  const Move monthOn = [](CalendarView& v) { return v.MoveMonths(1); };
  const Move yearOn = [](CalendarView& v) { return v.MoveMonths(12); };
  const Move end = [](CalendarView& v) { return v.SelectLastDayOfMonth(); };
  const Move first = [](CalendarView& v) { return v.SelectFirstDayOfMonth(); };
  const struct {
    const char* what;
    year_month_day from;
    Move move;
    year_month_day to;  // the same day: nothing moves
  } cases[] = {
      {"right at the year's end", 2012y / December / 31, right, 2013y / January / 1},
      {"left at the year's start", 2013y / January / 1, left, 2012y / December / 31},
      {"a week into the next month", 2012y / April / 29, weekOn, 2012y / May / 6},
      {"a week back into the year before", 2013y / January / 3, weekBack, 2012y / December / 27},
      {"a month on, the day kept", 2012y / April / 15, monthOn, 2012y / May / 15},
      {"a month back into the year before", 2012y / January / 15, monthBack, 2011y / December / 15},
      {"a month on from the 31st: the month's last day", 2012y / January / 31, monthOn, 2012y / February / 29},
      {"a month on from the 29th of February", 2012y / February / 29, monthOn, 2012y / March / 29},
      {"a month back from the 31st", 2012y / March / 31, monthBack, 2012y / February / 29},
      {"a year on from the 29th of February", 2012y / February / 29, yearOn, 2013y / February / 28},
      {"the month's last day", 2012y / February / 10, end, 2012y / February / 29},
      {"the month's first day", 2012y / February / 10, first, 2012y / February / 1},
      {"the first day of the calendar's first month", 1600y / January / 9, first, 1600y / January / 1},
      {"before the first day", 1600y / January / 1, left, 1600y / January / 1},
      {"a week before the first day", 1600y / January / 5, weekBack, 1600y / January / 5},
      {"a month before the first month", 1600y / January / 20, monthBack, 1600y / January / 20},
      {"after the last day", 9999y / December / 31, right, 9999y / December / 31},
      {"a week after the last day", 9999y / December / 30, weekOn, 9999y / December / 30},
      {"a month after the last month", 9999y / December / 1, monthOn, 9999y / December / 1},
      {"the first month from the second", 1600y / February / 29, monthBack, 1600y / January / 29},
      {"the last day from the day before", 9999y / December / 30, right, 9999y / December / 31},
  };
  // Each case starts from a fresh view, selects from and applies one move. The move must return
  // true exactly when the day changes, and the grid revision must change exactly when the month
  // changes. 1600-02-29 exists because 1600 is divisible by 400.
  for (const auto& c : cases) {
    CalendarView view(At(2012y / April / 15));
    ASSERT_TRUE(view.SelectDay(c.from)) << c.what;
    const int grids = view.GridRevision();
    const bool moved = c.from != c.to;
    EXPECT_EQ(c.move(view), moved) << c.what;
    EXPECT_EQ(view.Selected(), sys_days{c.to}) << c.what << ": " << wannianli::IsoDateText(*view.Selected());
    EXPECT_EQ(view.ShownMonth(), c.to.year() / c.to.month()) << c.what;
    EXPECT_EQ(view.CellDay(view.SelectedCell()), sys_days{c.to}) << c.what;
    EXPECT_EQ(view.Panel()->day, ToQDate(c.to)) << c.what;
    EXPECT_TRUE(view.Table().Holds(int(c.to.year()))) << c.what;
    const bool otherMonth = c.from.year() != c.to.year() || c.from.month() != c.to.month();
    EXPECT_EQ(view.GridRevision() != grids, otherMonth) << c.what;
  }
}

TEST(CalendarView, MovesByMonthsKeepTheDayOfTheMonthUntilAnotherDayIsChosen) {
  using Step = std::function<bool(CalendarView&)>;
  const Step on = [](CalendarView& v) { return v.MoveMonths(1); };
  const Step back = [](CalendarView& v) { return v.MoveMonths(-1); };
  const Step left = [](CalendarView& v) { return v.MoveDays(-1); };
  const Step last = [](CalendarView& v) { return v.SelectLastDayOfMonth(); };
  const struct {
    const char* what;
    year_month_day from;
    std::vector<std::pair<Step, year_month_day>> steps;
  } cases[] = {
      {"on from the 31st",
       2023y / January / 31,
       {{on, 2023y / February / 28}, {on, 2023y / March / 31}, {on, 2023y / April / 30}, {on, 2023y / May / 31}}},
      {"back and forth",
       2024y / March / 31,
       {{back, 2024y / February / 29},
        {back, 2024y / January / 31},
        {on, 2024y / February / 29},
        {on, 2024y / March / 31}}},
      {"a day chosen in between is the day kept",
       2023y / January / 31,
       {{on, 2023y / February / 28}, {left, 2023y / February / 27}, {on, 2023y / March / 27}}},
      {"the month's last day chosen in a short month",
       2023y / January / 30,
       {{on, 2023y / February / 28}, {last, 2023y / February / 28}, {on, 2023y / March / 28}}},
  };
  // The view remembers the day of the month a run of month moves began from: 31 becomes 28 in
  // February and is 31 again in March. Choosing a day by any other move, including the month's
  // last day, replaces the remembered day, so 27 or 28 is carried on instead.
  for (const auto& c : cases) {
    CalendarView view(At(2012y / April / 15));
    ASSERT_TRUE(view.SelectDay(c.from)) << c.what;
    int step = 0;
    for (const auto& [move, to] : c.steps) {
      EXPECT_TRUE(move(view)) << c.what << ", step " << step;
      EXPECT_EQ(view.Selected(), sys_days{to})
          << c.what << ", step " << step << ": " << wannianli::IsoDateText(*view.Selected());
      ++step;
    }
  }
}

TEST(CalendarView, AMonthShownWithoutSelectionAndTheSelectorsChoice) {
  CalendarView view(At(2012y / April / 15));
  EXPECT_TRUE(view.ShowMonth(2012y / May));
  EXPECT_EQ(view.ShownMonth(), 2012y / May);
  EXPECT_EQ(view.Selected(), std::nullopt);
  EXPECT_EQ(view.SelectedCell(), -1);
  EXPECT_EQ(view.TodayCell(), -1);  // today lies in April
  EXPECT_FALSE(view.Panel().has_value());
  EXPECT_TRUE(view.CopyText().isEmpty());
  // Moves start from the shown month's 1st.
  CalendarView byDays = view, byMonths = view;
  EXPECT_TRUE(byDays.MoveDays(1));
  EXPECT_EQ(byDays.Selected(), sys_days{2012y / May / 2});
  EXPECT_TRUE(byMonths.MoveMonths(1));
  EXPECT_EQ(byMonths.Selected(), sys_days{2012y / June / 1});

  // A choice in the selectors shows the month from its 1st.
  EXPECT_TRUE(view.ShowMonthFromFirst(2013y / September));
  EXPECT_EQ(view.Selected(), sys_days{2013y / September / 1});
  EXPECT_EQ(view.SelectedCell(), 0);  // a Sunday

  // Months and days that are none of the calendar change nothing.
  for (const year_month month : {2012y / 13, 2012y / 0, 1599y / December, 10000y / January}) {
    // 13 and 0 are no months, and December 1599 and January 10000 lie outside the calendar.
    EXPECT_FALSE(view.ShowMonth(month));
    EXPECT_FALSE(view.ShowMonthFromFirst(month));
  }
  EXPECT_FALSE(view.SelectDay(wannianli::FirstDay - days{1}));
  EXPECT_FALSE(view.SelectDay(wannianli::LastDay + days{1}));
  for (const int cell : {-1, 42, 1000, 30, 41})
    EXPECT_FALSE(view.SelectCell(cell)) << cell;  // September: 1 .. 30 in cells 0 .. 29
  EXPECT_EQ(view.Selected(), sys_days{2013y / September / 1});
  EXPECT_TRUE(view.SelectCell(29));
  EXPECT_EQ(view.Selected(), sys_days{2013y / September / 30});
}

TEST(CalendarView, TodayComesFromTheClockPassedIn) {
  CalendarView view(At(2026y / December / 31, 23, 59));
  ASSERT_TRUE(view.SelectDay(2026y / December / 31));
  // The same double-hour changes nothing.
  EXPECT_FALSE(view.SetNow(At(2026y / December / 31, 23, 30)));
  // Past midnight: the selection was today and moves on with it, into the next year.
  EXPECT_TRUE(view.SetNow(At(2027y / January / 1, 0, 0)));
  EXPECT_EQ(view.Selected(), sys_days{2027y / January / 1});
  EXPECT_EQ(view.ShownMonth(), 2027y / January);
  EXPECT_TRUE(view.Panel()->isToday);
  EXPECT_TRUE(view.Table().Holds(2027));

  // Another double-hour: the panel's current hour follows.
  EXPECT_TRUE(view.SetNow(At(2027y / January / 1, 11, 0)));
  EXPECT_TRUE(view.Panel()->ganzhiNow.endsWith("午时")) << view.Panel()->ganzhiNow.toStdString();

  // Another day selected: it stays, and today's mark moves.
  ASSERT_TRUE(view.SelectDay(2027y / January / 20));
  EXPECT_TRUE(view.SetNow(At(2027y / January / 2, 0, 0)));
  EXPECT_EQ(view.Selected(), sys_days{2027y / January / 20});
  EXPECT_EQ(view.TodayCell(), view.CellOf(2027y / January / 2));
  EXPECT_FALSE(view.Panel()->isToday);
  // A selected day that becomes today is today.
  EXPECT_TRUE(view.SetNow(At(2027y / January / 20, 0, 0)));
  EXPECT_TRUE(view.Panel()->isToday);
  EXPECT_EQ(view.TodayCell(), view.SelectedCell());

  // GoToToday reads the clock as last passed in.
  ASSERT_TRUE(view.SelectDay(1984y / February / 2));
  EXPECT_TRUE(view.GoToToday());
  EXPECT_EQ(view.Selected(), sys_days{2027y / January / 20});
  // A clock past the calendar: nowhere to go.
  view.SetNow(At(10000y / January / 1));
  EXPECT_FALSE(view.GoToToday());
  EXPECT_EQ(view.Selected(), sys_days{2027y / January / 20});
}

TEST(CalendarView, AnotherScaleOrScriptKeepsTheDayAndWritesEverythingAnew) {
  // At 00:00 on the 22nd by the default scale, the winter solstice marks the cell of the 22nd. The
  // universal scale puts it at 23:59 on the 21st, which moves the term to the cell before.
  CalendarView view(At(2021y / December / 21));
  const int winterSolstice = view.CellOf(2021y / December / 22);
  EXPECT_EQ(view.Grid().cells[size_t(winterSolstice)].lunarText, "冬至");  // at 00:00 of the 22nd
  int grids = view.GridRevision();

  view.SetTimeScale(TimeScale::Universal);
  EXPECT_EQ(view.Scale(), TimeScale::Universal);
  EXPECT_GT(view.GridRevision(), grids);
  EXPECT_EQ(view.Grid().cells[size_t(winterSolstice - 1)].lunarText, "冬至");  // 23:59 of the 21st
  EXPECT_EQ(view.Selected(), sys_days{2021y / December / 21});
  EXPECT_TRUE(view.CellTooltip(winterSolstice - 1).contains("冬至 23:59"));
  EXPECT_TRUE(view.CellTooltip(winterSolstice - 1).endsWith(TimeScaleStatus(TimeScale::Universal)));
  EXPECT_EQ(view.Table().Scale(), TimeScale::Universal);
  EXPECT_TRUE(view.Table().Holds(2021));

  // A script change keeps the selected day but rewrites every text, and the revision shows that
  // the grid was rebuilt.
  grids = view.GridRevision();
  view.SetScript(Script::Traditional);
  EXPECT_GT(view.GridRevision(), grids);
  EXPECT_EQ(view.Selected(), sys_days{2021y / December / 21});
  EXPECT_EQ(view.Panel()->lunarDate, "辛丑(牛)年十一月十八");
  EXPECT_TRUE(view.CellName(winterSolstice).contains("農曆")) << view.CellName(winterSolstice).toStdString();
  // The year table keeps the library's names of the months, in the new script.
  EXPECT_TRUE(view.Table().List汇总().join(u'|').contains("庚子(鼠)年臘月"));

  // The same scale or script again: nothing is computed anew.
  grids = view.GridRevision();
  // Setting the scale and script the view already has must not rebuild the grid or the year table.
  const int builds = view.Table().BuildCount();
  view.SetTimeScale(TimeScale::Universal);
  view.SetScript(Script::Traditional);
  EXPECT_EQ(view.GridRevision(), grids);
  EXPECT_EQ(view.Table().BuildCount(), builds);
}

TEST(CalendarView, ThePrintedCalendarsOf1645) {
  CalendarView view(At(1645y / July / 20));
  // With the historical scale, the leap sixth month of 1645 begins on July 23. The tooltip also
  // gives the computed date, notes that the term's time is not known, and has no new-moon line.
  view.SetTimeScale(TimeScale::Historical);
  EXPECT_EQ(view.Scale(), TimeScale::Historical);
  EXPECT_EQ(view.Selected(), sys_days{1645y / July / 20});
  const int leapMonth = view.CellOf(1645y / July / 23);
  EXPECT_EQ(view.Grid().cells[size_t(leapMonth)].lunarText, "大暑");  // the term keeps its place on 初一
  EXPECT_TRUE(view.CellName(leapMonth).contains("农历闰六月初一")) << view.CellName(leapMonth).toStdString();
  const QString tip = view.CellTooltip(leapMonth);
  for (const char* part :
       {"农历：乙酉(鸡)年闰六月初一", "本历法推算：六月初一", "节气：大暑（时刻不详）", "按历史历书"})
    EXPECT_TRUE(tip.contains(QString::fromUtf8(part))) << part << "\n" << tip.toStdString();
  EXPECT_FALSE(tip.contains("朔：")) << tip.toStdString();
  ASSERT_TRUE(view.SelectDay(1645y / July / 23));
  EXPECT_TRUE(view.CopyText().contains("本历法推算：六月初一"));
  EXPECT_TRUE(view.GridHelp().endsWith(TimeScaleStatus(TimeScale::Historical)));

  // The computed calendar: no leap month there, and no note.
  view.SetTimeScale(TimeScale::Dynamical);
  EXPECT_TRUE(view.CellName(leapMonth).contains("农历六月初一")) << view.CellName(leapMonth).toStdString();
  EXPECT_FALSE(view.CopyText().contains("本历法推算"));
}

TEST(CalendarView, TheYearTableFollowsTheShownYearAndIsBuiltWhenRead) {
  CalendarView view(At(2012y / April / 15));
  EXPECT_TRUE(view.Table().Holds(2012));
  ASSERT_TRUE(view.SelectDay(2013y / September / 3));
  ASSERT_TRUE(view.ShowMonth(2030y / May));
  EXPECT_EQ(view.Table().BuildCount(), 0);  // no one has read it
  // Reading the table builds it for the shown year, 2030, not for 2013, where the selection was
  // before.
  EXPECT_TRUE(view.Table().List汇总().front().startsWith("2030-01-01"));
  ASSERT_TRUE(view.SelectDay(2030y / September / 3));
  EXPECT_EQ(view.Table().List节气().size(), 24);
  // List汇总 already built 2030, so reading List节气 for the same year reuses that build.
  EXPECT_EQ(view.Table().BuildCount(), 1);  // the same year: built once
  // Another reader moved the table to another year: the next selection
  // brings it back.
  view.Table().EnsureYear(2013);
  ASSERT_TRUE(view.SelectCell(view.CellOf(2030y / September / 4)));
  EXPECT_TRUE(view.Table().Holds(2030));
}

TEST(CalendarView, TooltipsNamesCopiedAndDetailsTextsOfTheCells) {
  CalendarView view(At(2026y / December / 22));
  const int cell = view.SelectedCell();
  ASSERT_EQ(cell, 23);  // December 2026 begins on a Tuesday
  EXPECT_EQ(view.CellDay(cell), sys_days{2026y / December / 22});
  EXPECT_EQ(view.CellName(cell), "2026年12月22日 星期二 农历十一月十四 冬至");
  // The day and the time scale; the keys are told by F1 (GridHelp), not here.
  EXPECT_EQ(view.CellTooltip(cell), DayTooltip(QDate(2026, 12, 22)) + "\n\n按本历法推算");
  EXPECT_EQ(view.CopyText(), DayCopyText(QDate(2026, 12, 22)));
  EXPECT_EQ(view.DetailsText(), DayDetailsText(*wannianli::Describe(2026y / December / 22), TimeScale::Dynamical));
  // Outside the month: no day, nothing to tell.
  for (const int empty : {0, 1, 33, 41}) {
    // Cells 0 and 1 come before December 1 in cell 2. December 31 is in cell 32, so cells 33 to 41
    // come after the month. 42 and -1 lie outside the 42-cell grid.
    EXPECT_EQ(view.CellDay(empty), std::nullopt) << empty;
    EXPECT_TRUE(view.CellName(empty).isEmpty()) << empty;
    EXPECT_TRUE(view.CellTooltip(empty).isEmpty()) << empty;
  }
  EXPECT_EQ(view.CellDay(42), std::nullopt);
  EXPECT_EQ(view.CellDay(-1), std::nullopt);
  // No day selected: no details.
  ASSERT_TRUE(view.ShowMonth(2027y / January));
  // Showing a month selects no day, so there is nothing to detail.
  EXPECT_TRUE(view.DetailsText().isEmpty());
}

}  // namespace
