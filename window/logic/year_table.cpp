#include "year_table.h"

#include <array>
#include <optional>

#include "calendar_text.h"

namespace {

using namespace std::chrono;

const QString kNoTerm = QStringLiteral("空空");

// The names a year's items are made of, as QStrings once for all, in each
// script (index 0 simplified, 1 traditional).
constexpr wannianli::Script kScripts[2] = {wannianli::Script::Simplified, wannianli::Script::Traditional};
size_t ScriptIndex(wannianli::Script script) { return script == wannianli::Script::Traditional ? 1 : 0; }

const std::array<std::array<QString, 24>, 2> kTermNames = [] {
  std::array<std::array<QString, 24>, 2> names;
  for (size_t s = 0; s < 2; ++s)
    for (int i = 0; i < 24; ++i) names[s][size_t(i)] = FromUtf8(wannianli::SolarTermName(i, kScripts[s]));
  return names;
}();
const std::array<std::array<QString, 30>, 2> kDayNames = [] {
  std::array<std::array<QString, 30>, 2> names;
  for (size_t s = 0; s < 2; ++s)
    for (int d = 1; d <= 30; ++d) names[s][size_t(d - 1)] = FromUtf8(wannianli::LunarDayName(d, kScripts[s]));
  return names;
}();

// 日 一 … 六, from Sunday (alike in both scripts).
const std::array<QString, 7> kWeekdayNames = [] {
  std::array<QString, 7> names;
  for (unsigned d = 0; d < 7; ++d) names[d] = FromUtf8(wannianli::WeekdayName(weekday{d}));
  return names;
}();

const QString& TermText(const wannianli::CalendarDay& day, wannianli::Script script) {
  return day.term ? kTermNames[ScriptIndex(script)][size_t(*day.term)] : kNoTerm;
}

}  // namespace

void YearTable::BuildYearTable(int16_t year) {
  ++buildCount_;
  days_ = wannianli::DaysOf(std::chrono::year{year}, scale_);
  List汇总.clear();
  List节气.clear();
  if (days_.empty()) Lb立春.clear();
  List汇总.reserve(static_cast<qsizetype>(days_.size()));
  // The days of a lunar month share the year and month part of their lunar
  // date: it is written once per month.
  std::optional<wannianli::LunarDate> monthOf;
  QString yearAndMonth;
  for (const wannianli::CalendarDay& day : days_) {
    if (!monthOf || monthOf->year != day.lunar.year || monthOf->month != day.lunar.month) {
      monthOf = day.lunar;
      yearAndMonth = FromUtf8(wannianli::LunarYearName(day.lunar.year, script_) + "年" +
                              wannianli::LunarMonthName(day.lunar.month, script_));
    }
    const QString date = DateText(day.date);
    QString item;
    item.reserve(24);
    item += date;
    item += kWeekdayNames[weekday{day.date}.c_encoding()];
    item += yearAndMonth;
    item += kDayNames[ScriptIndex(script_)][size_t(day.lunar.day - 1)];
    item += TermText(day, script_);
    List汇总.append(std::move(item));
    if (!day.term) continue;
    List节气.append(date + TermText(day, script_));
    if (*day.term == 2) Lb立春 = date;  // term 2 is 立春
  }
}

bool YearTable::Holds(int year) const {
  return !days_.empty() && year_month_day{days_.front().date}.year() == std::chrono::year{year};
}

void YearTable::Clear() {
  days_.clear();
  List汇总.clear();
  List节气.clear();
  Lb立春.clear();
}

void YearTable::SetTimeScale(wannianli::TimeScale scale) {
  if (scale == scale_) return;
  scale_ = scale;
  Clear();
}

void YearTable::SetScript(wannianli::Script script) {
  if (script == script_) return;
  script_ = script;
  Clear();
}

void YearTable::EnsureYear(int year) {
  if (!Holds(year)) BuildYearTable(static_cast<int16_t>(year));
}

const wannianli::CalendarDay* YearTable::Day(sys_days date) const {
  if (days_.empty() || date < days_.front().date || date > days_.back().date) return nullptr;
  return &days_[static_cast<size_t>((date - days_.front().date).count())];
}
