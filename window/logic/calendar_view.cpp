#include "calendar_view.h"

#include <algorithm>
#include <utility>

#include "calendar_text.h"
#include "day_texts.h"

using namespace std::chrono;
using ModuleQuenboXelmar::LocalDateTime;

namespace {

year_month MonthOf(sys_days day) {
  const year_month_day date{day};
  return date.year() / date.month();
}

}  // namespace

CalendarView::CalendarView(const LocalDateTime& now, wannianli::TimeScale scale, wannianli::Script script,
                           wannianli::Holidays holidays)
    : holidays_(std::move(holidays)), now_(now) {
  table_.SetTimeScale(scale);
  table_.SetScript(script);
  const sys_days day = std::clamp(Today(), wannianli::FirstDay, wannianli::LastDay);
  Show(MonthOf(day), true);
  Select(day);
}

// ------------------------------------------------------------------ navigation

bool CalendarView::ShowMonth(year_month month) {
  if (!month.ok() || !wannianli::InRange(month.year())) return false;
  keptDay_.reset();
  Show(month, false);
  Select(std::nullopt);
  return true;
}

bool CalendarView::ShowMonthFromFirst(year_month month) {
  if (!month.ok() || !wannianli::InRange(month.year())) return false;
  return SelectDay(sys_days{month / 1});
}

bool CalendarView::SelectDay(sys_days day) {
  if (!wannianli::InRange(day)) return false;
  keptDay_.reset();
  Go(day);
  return true;
}

void CalendarView::Go(sys_days day) {
  Show(MonthOf(day), false);
  Select(day);
}

bool CalendarView::SelectCell(int cell) {
  const std::optional<sys_days> day = CellDay(cell);
  return day && SelectDay(*day);
}

bool CalendarView::MoveDays(int count) { return SelectDay(selected_.value_or(sys_days{month_ / 1}) + days{count}); }

bool CalendarView::MoveWeeks(int count) { return MoveDays(7 * count); }

bool CalendarView::MoveMonths(int count) {
  const year_month month = month_ + months{count};
  if (!month.ok() || !wannianli::InRange(month.year())) return false;
  day wanted = selected_ ? year_month_day{*selected_}.day() : day{1};
  if (keptDay_ && selected_ == keptDay_->first) wanted = keptDay_->second;
  const sys_days to{month / std::min(wanted, (month / last).day())};
  if (!wannianli::InRange(to)) return false;
  Go(to);
  keptDay_ = {to, wanted};
  return true;
}

bool CalendarView::SelectFirstDayOfMonth() { return SelectDay(sys_days{month_ / 1}); }

bool CalendarView::SelectLastDayOfMonth() { return SelectDay(sys_days{month_ / last}); }

bool CalendarView::GoToToday() { return SelectDay(Today()); }

void CalendarView::SetTimeScale(wannianli::TimeScale scale) {
  if (scale == table_.Scale()) return;
  table_.SetTimeScale(scale);
  Show(month_, true);
  Select(selected_);
}

void CalendarView::SetScript(wannianli::Script script) {
  if (script == table_.Script()) return;
  table_.SetScript(script);
  Show(month_, true);
  Select(selected_);
}

void CalendarView::SetFestivalsInGrid(bool shown) {
  if (shown == festivalsInGrid_) return;
  festivalsInGrid_ = shown;
  grid_ = FillMonthGrid(days_, table_.Script(), festivalsInGrid_);
  ++gridRevision_;
}

bool CalendarView::SetNow(const LocalDateTime& now) {
  const sys_days previousDay = Today();
  const int previousHour = wannianli::DoubleHourOf(now_.timeOfDay);
  now_ = now;
  if (Today() == previousDay && wannianli::DoubleHourOf(now_.timeOfDay) == previousHour) return false;
  // A selection that was today moves on with the clock.
  if (Today() != previousDay && selected_ == previousDay && SelectDay(Today())) return true;
  Select(selected_);  // isToday and the current double-hour of the panel
  return true;
}

void CalendarView::Show(year_month month, bool anew) {
  table_.EnsureYear(int(month.year()));
  if (!anew && month == month_ && !days_.empty()) return;
  month_ = month;
  days_ = DescribeMonth(month, table_.Scale(), holidays_);
  grid_ = FillMonthGrid(days_, table_.Script(), festivalsInGrid_);
  ++gridRevision_;
}

void CalendarView::Select(std::optional<sys_days> day) {
  const wannianli::DayInfo* info = day ? Described(*day) : nullptr;
  selected_ = info ? day : std::nullopt;
  panel_.reset();
  if (info) panel_ = DayPanelOf(*info, now_, table_.Scale(), table_.Script());
}

// -------------------------------------------------------------------- products

const wannianli::DayInfo* CalendarView::Described(sys_days day) const {
  if (days_.empty() || day < days_.front().date || day > days_.back().date) return nullptr;
  return &days_[size_t((day - days_.front().date).count())];
}

const wannianli::DayInfo* CalendarView::DayOfCell(int cell) const {
  const int index = cell - grid_.firstColumn;
  if (cell < 0 || cell >= kCells || index < 0 || index >= int(days_.size())) return nullptr;
  return &days_[size_t(index)];
}

std::optional<sys_days> CalendarView::CellDay(int cell) const {
  const wannianli::DayInfo* day = DayOfCell(cell);
  return day ? std::optional(day->date) : std::nullopt;
}

int CalendarView::CellOf(sys_days day) const {
  if (!Described(day)) return -1;
  return grid_.firstColumn + int((day - days_.front().date).count());
}

int CalendarView::SelectedCell() const { return selected_ ? CellOf(*selected_) : -1; }

int CalendarView::TodayCell() const { return CellOf(Today()); }

QString CalendarView::GridHelp() const { return GridHelpText(Scale(), Script()); }

QString CalendarView::CellTooltip(int cell) const {
  const wannianli::DayInfo* day = DayOfCell(cell);
  return day ? DayTooltip(*day, Script()) + QStringLiteral("\n\n") + TimeScaleStatus(Scale(), Script()) : QString();
}

QString CalendarView::CellName(int cell, bool withHoliday) const {
  const wannianli::DayInfo* day = DayOfCell(cell);
  return day ? DayAccessibleName(*day, Script(), withHoliday) : QString();
}

QString CalendarView::CopyText() const {
  const wannianli::DayInfo* day = selected_ ? Described(*selected_) : nullptr;
  return day ? DayCopyText(*day, Script()) : QString();
}

QString CalendarView::DetailsText() const {
  const wannianli::DayInfo* day = selected_ ? Described(*selected_) : nullptr;
  return day ? DayDetailsText(*day, Scale(), Script()) : QString();
}
