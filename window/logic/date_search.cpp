#include "date_search.h"

#include "date_ganzhi.h"
#include "ganzhi.h"

namespace {

QString WithoutSeparators(QString text) {
  for (const QString& separator : {QStringLiteral(" "), QStringLiteral("年"), QStringLiteral("月"),
                                   QStringLiteral("日"), QStringLiteral("时")})
    text.remove(separator);
  return text;
}

SearchOutcome NothingFound(const QString& queryText) {
  SearchOutcome outcome;
  outcome.listReplaced = true;
  outcome.message = {QStringLiteral("查询完毕！没有 ") + queryText + QStringLiteral(" 项。请检查输入正确与否！ "),
                     MessageIcon::Error};
  return outcome;
}

}  // namespace

SearchOutcome 干支六字转公历日期(DateConversions& conversions, const QString& queryText, QDate startDate,
                               QDate endDate, const std::function<void(const QString&)>& onFound) {
  SearchOutcome outcome;
  if (startDate > endDate) {
    outcome.message = {QStringLiteral("起始日期在终止日期之后！"), MessageIcon::Error};
    return outcome;
  }
  const QString Q = WithoutSeparators(queryText);
  if (Q.size() <= 5) {
    outcome.message = {QStringLiteral("输入的八字错误！"), MessageIcon::Error};
    return outcome;
  }
  const std::string YQ = Q.left(2).toStdString();
  const std::string DQ = Q.mid(4, 2).toStdString();
  const int y1 = startDate.year();
  const int y2 = endDate.year();

  // The first year carrying the year name.  A year name runs from 立春 of its
  // year into the next Gregorian year, so the year before the start year
  // counts too: its name covers the start of January.
  int yF = 0;
  for (int y = y1 - 1; y <= y1 + 60 && yF == 0; ++y)
    if (Module干支::YearGanzhi(static_cast<int16_t>(y)) == YQ) yF = y;
  if (yF == 0) return NothingFound(queryText);
  if (y2 < yF) {
    outcome.message = {QStringLiteral("没有结果！"), MessageIcon::Information};
    return outcome;
  }

  // The first day carrying the day name; the others follow every 60 days.
  QDate dF;
  for (int i = 0; i <= 60 && !dF.isValid(); ++i)
    if (Module干支::DayGanzhi(ToYmd(startDate.addDays(i))) == DQ) dF = startDate.addDays(i);
  if (!dF.isValid()) return NothingFound(queryText);

  outcome.listReplaced = true;
  for (int y = yF; y <= y2; y += 60) {
    // The candidates of years y and y + 1, in date order: jump to the first
    // one on or after 1 January of y instead of stepping through the range.
    QDate dt = dF;
    const qint64 gap = dF.daysTo(QDate(y, 1, 1));
    if (gap > 0) dt = dF.addDays((gap + 59) / 60 * 60);
    for (; dt <= endDate && dt.year() <= y + 1; dt = dt.addDays(60)) {
      const QString X = WithoutSeparators(conversions.获取公历的干支六字(dt));
      if (X.left(6) != Q.left(6)) continue;
      const QString shown = dt.toString(QStringLiteral("yyyy年MM月dd日"));
      outcome.found.append(shown);
      outcome.result += shown + u' ';
      if (onFound) onFound(shown);
    }
  }
  if (outcome.found.isEmpty()) {
    outcome.message = NothingFound(queryText).message;
  } else {
    outcome.message = {QStringLiteral("查询完毕！共有 ") + QString::number(outcome.found.size()) +
                           QStringLiteral(" 项。点击即可显示！ "),
                       MessageIcon::Information};
  }
  return outcome;
}
