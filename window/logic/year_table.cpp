#include "year_table.h"

#include <array>
#include <chrono>
#include <vector>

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
  year_.reset();
  EnsureYear(year);
  Build();
}

void YearTable::Build() const {
  if (built_) return;
  built_ = true;
  ++buildCount_;
  // The days first, then the old texts freed: the new texts then take the
  // memory the old ones leave (a tenth faster than the other way round).
  const std::vector<wannianli::CalendarDay> days =
      year_ ? wannianli::DaysOf(std::chrono::year{*year_}, scale_) : std::vector<wannianli::CalendarDay>{};
  list汇总_.clear();
  list节气_.clear();
  lb立春_.clear();
  list汇总_.reserve(static_cast<qsizetype>(days.size()));
  // The days of a lunar month share the year and month part of their lunar
  // date: it is written once per month.
  std::optional<wannianli::LunarDate> monthOf;
  QString yearAndMonth;
  for (const wannianli::CalendarDay& day : days) {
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
    list汇总_.append(std::move(item));
    if (!day.term) continue;
    list节气_.append(date + TermText(day, script_));
    if (*day.term == 2) lb立春_ = date;  // term 2 is 立春
  }
}

const QStringList& YearTable::List汇总() const {
  Build();
  return list汇总_;
}

const QStringList& YearTable::List节气() const {
  Build();
  return list节气_;
}

const QString& YearTable::Lb立春() const {
  Build();
  return lb立春_;
}

bool YearTable::Holds(int year) const { return year_ == year; }

void YearTable::EnsureYear(int year) {
  if (Holds(year)) return;
  year_.reset();
  if (static_cast<int>(wannianli::FirstYear) <= year && year <= static_cast<int>(wannianli::LastYear)) year_ = year;
  built_ = false;
}

void YearTable::SetTimeScale(wannianli::TimeScale scale) {
  if (scale == scale_) return;
  scale_ = scale;
  built_ = false;
}

void YearTable::SetScript(wannianli::Script script) {
  if (script == script_) return;
  script_ = script;
  built_ = false;
}
