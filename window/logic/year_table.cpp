#include "year_table.h"

#include <QDate>
#include <cmath>
#include <string>
#include <vector>

#include "day_numbers.h"
#include "lunar_year.h"
#include "month_summary.h"

namespace {

const QString kLeap = QStringLiteral("闰");
const QString kYear = QStringLiteral("年");
const QString kNone = QStringLiteral("空空");

// The month name that the year table gives a lunar month number: 正月 .. 腊月,
// with 闰 before a leap month (闰正月 for the leap first month).
QString MonthNameOfNumber(double number) {
  const double whole = std::floor(number);
  const QString name = QString::fromStdString(ModuleQuenboXelmar::LunarMonthName(whole, 0, 0));
  return number != whole ? kLeap + name : name;
}

// The lunar year name and month name of every day of a Gregorian year, read
// straight from the computed lunar year: the year name changes on the first
// day of 正月, and every day of a leap month carries 闰.
class LunarMonthsOfYear {
 public:
  LunarMonthsOfYear(int year, const ModuleQuenboXelmar::LunarYear& record) : record_(record) {
    for (size_t i = 0; i < record.MonthNumbers.size(); ++i)
      if (record.MonthNumbers[i] == 1) {
        firstMonthStart_ = record.NewMoons[i];
        break;
      }
    thisYearName_ = QString::fromStdString(ModuleQuenboXelmar::LunarYearName(year));
    previousYearName_ = QString::fromStdString(ModuleQuenboXelmar::LunarYearName(year - 1));
  }

  // Year name with 年 and month name of day number D, e.g. 壬辰(龙)年闰四月.
  QString YearAndMonth(double D) const {
    double number = record_.FirstMonthNumber;
    for (size_t i = 0; i < record_.NewMoons.size() && record_.NewMoons[i] <= D; ++i) number = record_.MonthNumbers[i];
    return (D < firstMonthStart_ ? previousYearName_ : thisYearName_) + kYear + MonthNameOfNumber(number);
  }

 private:
  const ModuleQuenboXelmar::LunarYear& record_;
  double firstMonthStart_ = 0;
  QString thisYearName_, previousYearName_;
};

// Rewrites the year and month names of a day record (the text between the
// blank after the second "," and the two-character day name).
QString WithYearAndMonth(const QString& record, const QString& yearAndMonth) {
  const qsizetype second = record.indexOf(u',', record.indexOf(u',') + 1);
  const qsizetype blank = second < 0 ? -1 : record.indexOf(u' ', second + 1);
  if (blank < 0) return record;
  qsizetype end = record.indexOf(u' ', blank + 1);
  if (end < 0) end = record.size();
  const qsizetype dayName = end - 2;
  if (dayName <= blank) return record;
  return record.left(blank + 1) + yearAndMonth + record.mid(dayName);
}

}  // namespace

QString RecordDate(const QString& record) {
  // The date part is year-month-day without leading zeros; it is read and
  // written again with four-digit year, two-digit month and day.
  const qsizetype comma = record.indexOf(u',');
  const QStringView text = comma < 0 ? QStringView(record) : QStringView(record).left(comma);
  const auto parts = text.split(u'-');
  if (parts.size() != 3) return {};
  bool ok[3] = {};
  const int year = parts[0].toInt(&ok[0]);
  const int month = parts[1].toInt(&ok[1]);
  const int day = parts[2].toInt(&ok[2]);
  if (!ok[0] || !ok[1] || !ok[2] || year < 1 || year > 9999 || !QDate(year, month, day).isValid()) return {};
  return QStringLiteral("%1-%2-%3")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(day, 2, 10, QLatin1Char('0'));
}

QString RecordWeekday(const QString& record) {
  const qsizetype first = record.indexOf(u',');
  const qsizetype second = first < 0 ? -1 : record.indexOf(u',', first + 1);
  return second < 1 ? QString() : record.mid(second - 1, 1);
}

QString RecordLunarText(const QString& record) {
  const qsizetype first = record.indexOf(u',');
  const qsizetype second = first < 0 ? -1 : record.indexOf(u',', first + 1);
  const QString afterComma = second < 0 ? QString() : record.mid(second + 1);
  const qsizetype blank = afterComma.indexOf(u' ');
  const QString text = blank < 0 ? QString() : afterComma.mid(blank + 1);
  const qsizetype next = text.indexOf(u' ');
  return next < 0 ? text : text.left(next);
}

QString RecordSolarTerm(const QString& record) {
  if (record.isEmpty()) return kNone;
  if (QStringLiteral("一二三四五六七八九十").contains(record.back())) return kNone;
  const QString last2 = record.right(2);
  return SolarTermText.contains(last2) ? last2 : kNone;
}

QString ItemLunarText(const QString& item) { return item.mid(11, item.contains(kLeap) ? 11 : 10); }

void YearTable::BuildYearTable(int16_t year) {
  ++buildCount_;
  List整理.clear();
  std::vector<std::string> summary;
  for (int b = 1; b <= 12; ++b) {
    ModuleQuenboXelmar::MonthSummary(year, b, summary);
    List最初.clear();
    for (const auto& item : summary) List最初.append(QString::fromStdString(item));
    for (qsizetype j = 1; j < List最初.size(); ++j) List整理.append(List最初[j]);
  }

  // The day records name the lunar month by number only.  The computed lunar
  // year knows the month of every day, so the year and month names are set
  // from it: every day of a leap month reads 闰 (also where the month runs from
  // December into January or into a third Gregorian month), and the days of
  // 正月 before a leap first month keep their year and 正月.
  const LunarMonthsOfYear months(year, ModuleQuenboXelmar::LunarYearRecord);
  double D = ModuleQuenboXelmar::JulianDayFromDate(year, 1, 1, 12);
  for (QString& r : List整理) {
    r = WithYearAndMonth(r, months.YearAndMonth(D));
    D += 1;
  }

  List汇总.clear();
  List节气.clear();
  for (const QString& r : List整理) {
    const QString date = RecordDate(r);
    const QString term = RecordSolarTerm(r);
    List汇总.append(date + RecordWeekday(r) + RecordLunarText(r) + term);
    if (term != kNone) List节气.append(date + term);
    if (term == QStringLiteral("立春")) Lb立春 = date;
  }
}

bool YearTable::Holds(int year) const {
  return !List汇总.isEmpty() && List汇总.first().startsWith(QString::number(year).rightJustified(4, u'0'));
}

void YearTable::EnsureYear(int year) {
  if (!Holds(year)) BuildYearTable(static_cast<int16_t>(year));
}
