#include "date_ganzhi.h"

#include "ganzhi.h"
#include "month_branch.h"

namespace {
std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

QString DateGanzhi::SixCharacters() const {
  return year + QStringLiteral("年 ") + month + QStringLiteral("月 ") + day + u'日';
}

DateGanzhi GanzhiOfDate(const YearTable& table, QDate date) {
  DateGanzhi g;
  // The lunar year that begins in this Gregorian year (read on its 101st
  // day, in April); the one before it until the day of 立春.
  const QString lunarYear = table.List汇总.value(100).mid(11, 2);
  const bool beforeSpring = date.toString(QStringLiteral("yyyy-MM-dd")) < table.Lb立春;
  g.year = beforeSpring ? Q(Module干支::CycleShift(Std(lunarYear), -1)) : lunarYear;
  if (const int n = Module干支::GanzhiPosition(Std(lunarYear)); n > 0) g.nayin = Q(std::string(Module干支::NayinNames[size_t(n)]));
  g.month = Q(Module干支::MonthGanzhi(Std(g.year.left(1)), Std(MonthBranchOf(table, date))));
  g.day = Q(Module干支::DayGanzhi(ToYmd(date)));
  return g;
}

QString TwelveDoubleHours(const QString& dayName) {
  const std::string stem = Std(dayName.left(1));
  QString hours;
  for (const QChar branch : QStringLiteral("子丑寅卯辰巳午未申酉戌亥"))
    hours += Q(Module干支::HourGanzhi(stem, Std(QString(branch)))) + u' ';
  return hours;
}

std::chrono::year_month_day ToYmd(QDate date) {
  return std::chrono::year{date.year()} / std::chrono::month{unsigned(date.month())} /
         std::chrono::day{unsigned(date.day())};
}

QDate ToQDate(std::chrono::year_month_day date) {
  return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}
