#include "month_grid.h"

#include <QDate>

namespace {

const QString kNoTerm = QStringLiteral("空空");
const QString kFirstDay = QStringLiteral("初一");
const QString kWeekdaysFromMonday = QStringLiteral("一二三四五六日");

// The date text y-m-d as "yyyy-mm-dd", empty when the texts are no valid date.
QString DateText(const QString& yearText, const QString& monthText, int day) {
  bool yearOk = false;
  bool monthOk = false;
  const int year = yearText.trimmed().toInt(&yearOk);
  const int month = monthText.trimmed().toInt(&monthOk);
  const QDate date(year, month, day);
  if (!yearOk || !monthOk || !date.isValid() || year < 1 || year > 9999) return {};
  return date.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

QString GridLunarText(const QString& item) {
  // A term's name replaces the trailing 空空.
  if (!item.endsWith(u'空')) return item.right(2);
  const QString beforeTerm = item.chopped(qMin<qsizetype>(2, item.size()));
  if (beforeTerm.endsWith(kFirstDay)) {
    // The month name: three characters with 闰, otherwise two.
    const qsizetype nameLength = item.contains(u'闰') ? 3 : 2;
    return beforeTerm.chopped(2).right(nameLength);
  }
  return beforeTerm.right(2);
}

QString GridMonthWording(QString text) {
  text.replace(QStringLiteral("冬月"), QStringLiteral("十一月"));
  text.replace(QStringLiteral("腊月"), QStringLiteral("十二月"));
  // Only the first day of the first month is the Spring Festival; the first
  // day of a leap first month keeps its name 闰正月.
  if (text == QStringLiteral("正月")) text = QStringLiteral("春节");
  return text;
}

MonthGrid FillMonthGrid(const YearTable& table, const QString& yearText, const QString& monthText) {
  MonthGrid grid;
  const QString first = DateText(yearText, monthText, 1);
  if (first.isEmpty()) return grid;

  const QStringList& items = table.List汇总;
  qsizetype start = -1;
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (items[i].left(10) == first) {
      start = i;
      break;
    }
  }
  if (start < 0) return grid;

  // The weekday of the 1st (character 11) gives its column, Sunday = 0.
  const qsizetype weekday = kWeekdaysFromMonday.indexOf(items[start].mid(10, 1)) + 1;
  grid.firstColumn = weekday == 7 ? 0 : int(qMax<qsizetype>(weekday, 0));

  // The days of the month: the items from the 1st on that share its "yyyy-mm";
  // never more than 31, and never past the last cell.
  const QString yearMonth = first.left(7);
  int count = 0;
  while (count < 31 && start + count < items.size() && items[start + count].left(7) == yearMonth) ++count;
  count = qMin(count, 42 - grid.firstColumn);
  grid.dayCount = count;

  for (int d = 1; d <= count; ++d) {
    MonthGridCell& cell = grid.cells[grid.firstColumn + d - 1];
    cell.dayText = QString::number(d);
    cell.lunarText = GridMonthWording(GridLunarText(items[start + d - 1]));
    cell.red = cell.lunarText == QStringLiteral("春节") ||
               (!cell.lunarText.isEmpty() && SolarTermText.contains(cell.lunarText));
  }
  return grid;
}
