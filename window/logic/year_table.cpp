#include "year_table.h"

#include "calendar_text.h"

namespace {

using namespace std::chrono;

const QString kNoTerm = QStringLiteral("空空");
const QString kWeekdays = QStringLiteral("日一二三四五六");  // from Sunday

QString Term(const wannianli::CalendarDay& day) {
  return day.term ? FromUtf8(wannianli::SolarTermName(*day.term)) : kNoTerm;
}

}  // namespace

QString YearTableItem(const wannianli::CalendarDay& day) {
  QString item = DateText(day.date);
  item.reserve(24);
  item += kWeekdays[weekday{day.date}.c_encoding()];
  item += FromUtf8(wannianli::LunarDateText(day.lunar));
  item += Term(day);
  return item;
}

void YearTable::BuildYearTable(int16_t year) {
  ++buildCount_;
  days_ = wannianli::DaysOf(std::chrono::year{year});
  List汇总.clear();
  List节气.clear();
  List汇总.reserve(static_cast<qsizetype>(days_.size()));
  if (days_.empty()) Lb立春.clear();
  for (const wannianli::CalendarDay& day : days_) {
    List汇总.append(YearTableItem(day));
    if (!day.term) continue;
    List节气.append(DateText(day.date) + Term(day));
    if (*day.term == 2) Lb立春 = DateText(day.date);  // term 2 is 立春
  }
}

bool YearTable::Holds(int year) const {
  return !days_.empty() && year_month_day{days_.front().date}.year() == std::chrono::year{year};
}

void YearTable::EnsureYear(int year) {
  if (!Holds(year)) BuildYearTable(static_cast<int16_t>(year));
}

const wannianli::CalendarDay* YearTable::Day(sys_days date) const {
  if (days_.empty() || date < days_.front().date || date > days_.back().date) return nullptr;
  return &days_[static_cast<size_t>((date - days_.front().date).count())];
}
