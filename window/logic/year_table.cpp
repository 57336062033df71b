#include "year_table.h"

QString RecordDate(const QString&) { return {}; }
QString RecordWeekday(const QString&) { return {}; }
QString RecordLunarText(const QString&) { return {}; }
QString RecordSolarTerm(const QString&) { return QStringLiteral("空空"); }

void YearTable::BuildYearTable(int16_t) { ++buildCount_; }

bool YearTable::Holds(int year) const {
  return !List汇总.isEmpty() && List汇总.first().startsWith(QString::number(year).rightJustified(4, u'0'));
}

void YearTable::EnsureYear(int year) {
  if (!Holds(year)) BuildYearTable(static_cast<int16_t>(year));
}
