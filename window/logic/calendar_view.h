// The calendar window without its widgets: what it shows (a month, the
// selected day, the clock's today), in which time scale and script, and
// everything it writes computed from that state.  The window keeps one,
// forwards its events to it and lays out what it computes; nothing here
// needs a display, and the clock is whatever the caller passes in.
//
// Every day comes from the library's description of it (wannianli::Describe);
// the year table is kept on the shown year, and built when it is read.
#pragma once

#include <QDate>
#include <QString>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "day_panel.h"
#include "local_clock.h"
#include "month_grid.h"
#include "wannianli/calendar.h"
#include "year_table.h"

class CalendarView {
 public:
  static constexpr int kCells = 42;

  // Shows the clock's month with today selected; a clock outside the
  // calendar's days shows the nearest day the calendar covers, selected.
  // The days off and working days are those of `holidays`.
  explicit CalendarView(const ModuleQuenboXelmar::LocalDateTime& now,
                        wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                        wannianli::Script script = wannianli::Script::Simplified,
                        wannianli::Holidays holidays = wannianli::Holidays());

  // ---------------------------------------------------------------- state

  std::chrono::year_month ShownMonth() const { return month_; }
  // The selected day, always one of the shown month; nothing when no day is
  // selected (after ShowMonth).
  std::optional<std::chrono::sys_days> Selected() const { return selected_; }
  const ModuleQuenboXelmar::LocalDateTime& Now() const { return now_; }
  std::chrono::sys_days Today() const { return std::chrono::sys_days{now_.date}; }
  wannianli::TimeScale Scale() const { return table_.Scale(); }
  wannianli::Script Script() const { return table_.Script(); }

  // The year table: the window's texts of the year shown (List汇总, List节气,
  // Lb立春), in the view's scale and script, built when first read.  Moved to
  // another year by others, it comes back to the shown year with the next
  // change of month or selection.
  YearTable& Table() { return table_; }
  const YearTable& Table() const { return table_; }

  // ----------------------------------------------------------- navigation
  // Each returns false and changes nothing when the day or month it goes to
  // lies outside the calendar (or a cell holds no day).

  // Shows a month with no day selected.
  bool ShowMonth(std::chrono::year_month month);
  // Shows a month and selects its 1st, as choosing a year or a month does.
  bool ShowMonthFromFirst(std::chrono::year_month month);
  // Shows the month of a day and selects it.
  bool SelectDay(std::chrono::sys_days day);
  // Selects the day of a cell (0 .. 41) of the shown month.
  bool SelectCell(int cell);
  // The selected day (the shown month's 1st when none is) moved by days,
  // weeks or months.  A move by months keeps the day of the month: where the
  // month is too short it takes the month's last day for the time being, and
  // the next move by months goes on from the day kept (31 January, 28
  // February, 31 March), until another day is selected.
  bool MoveDays(int days);
  bool MoveWeeks(int weeks);
  bool MoveMonths(int months);
  // The first and the last day of the shown month.
  bool SelectFirstDayOfMonth();
  bool SelectLastDayOfMonth();
  // The clock's day and its month.
  bool GoToToday();

  // Another scale or script computes everything anew, on the same month and
  // day (and empties the year table, which is built again for the month).
  void SetTimeScale(wannianli::TimeScale scale);
  void SetScript(wannianli::Script script);
  // Whether the grid shows a day's festival in place of its lunar day (off
  // at first): 初一's month name and the terms keep their places.
  void SetFestivalsInGrid(bool shown);
  bool FestivalsInGrid() const { return festivalsInGrid_; }

  // The clock moved on.  True when that changes what is shown: on another
  // day (today's mark, and the selection when it was today: it moves on to
  // the new today, with its month) or in another double-hour (the panel's
  // current hour).
  bool SetNow(const ModuleQuenboXelmar::LocalDateTime& now);

  // ------------------------------------------------------------- products

  // The grid of the shown month.
  const MonthGrid& Grid() const { return grid_; }
  // Grows whenever the grid's texts change (another month, scale or
  // script), so that a window lays them out only then.
  int GridRevision() const { return gridRevision_; }
  // The day a cell shows; nothing for a cell outside the month.
  std::optional<std::chrono::sys_days> CellDay(int cell) const;
  // The cell of the selected day and of today, −1 where the grid shows none.
  int SelectedCell() const;
  int TodayCell() const;
  int CellOf(std::chrono::sys_days day) const;

  // The panel of the selected day; nothing when no day is selected.
  const std::optional<DayPanel>& Panel() const { return panel_; }

  // The grid's help (keys, menu, time scale), as F1 shows it.
  QString GridHelp() const;
  // The tooltip of a cell: the whole day, a blank line and the time scale;
  // empty outside the month.  The keys are told by GridHelp, not here.
  QString CellTooltip(int cell) const;
  // The whole day as a screen reader reads the cell, its day off or working
  // day only `withHoliday`; empty outside the month.
  QString CellName(int cell, bool withHoliday = true) const;
  // The selected day's description for the clipboard; empty when none.
  QString CopyText() const;
  // The details view of the selected day (DayDetailsText); empty when none.
  QString DetailsText() const;

 private:
  const wannianli::DayInfo* DayOfCell(int cell) const;
  const wannianli::DayInfo* Described(std::chrono::sys_days day) const;
  void Show(std::chrono::year_month month, bool anew);    // the month's days and grid
  void Select(std::optional<std::chrono::sys_days> day);  // the selection and its panel
  void Go(std::chrono::sys_days day);                     // shows the day's month and selects it; the day is in range

  YearTable table_;
  wannianli::Holidays holidays_;
  ModuleQuenboXelmar::LocalDateTime now_;
  std::chrono::year_month month_{};
  std::optional<std::chrono::sys_days> selected_;
  // The day of the month that moves by months keep, with the day the last
  // such move selected: it holds while that day stays selected.
  std::optional<std::pair<std::chrono::sys_days, std::chrono::day>> keptDay_;
  std::vector<wannianli::DayInfo> days_;  // the days of month_
  MonthGrid grid_;
  bool festivalsInGrid_ = false;
  int gridRevision_ = 0;
  std::optional<DayPanel> panel_;
};
