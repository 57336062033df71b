#include "date_search.h"

#include <optional>

#include "calendar_text.h"
#include "window_script.h"

namespace {

// The characters of a query that name pillars: the text as the library
// reads typed text (full-width forms and the input method's blank and
// punctuation as ASCII), without blanks, punctuation and symbols of either
// width and without the marks 年, 月, 日 and 时 (時 in traditional).
QString PillarCharacters(const QString& typed) {
  static const QString kMarks = QStringLiteral("年月日时時");
  QString kept;
  for (const QChar c : FromUtf8(wannianli::FoldFullWidth(typed.toStdString())))
    if (!c.isSpace() && !c.isPunct() && !c.isSymbol() && !kMarks.contains(c)) kept += c;
  return kept;
}

// The pillar characters read by the library's reader of queries.  They hold no
// blanks, punctuation or marks, so it reads them by position: characters 1
// and 2 the year, 3 and 4 the month, 5 and 6 the day, 7 and 8 the hour.
// Positions count as a QString counts them: a character beyond U+FFFF
// takes two and is no part of any pillar, so each half goes as U+FFFD.
wannianli::PillarQuery ReadByPosition(const QString& characters) {
  QString positions = characters;
  for (QChar& c : positions)
    if (c.isSurrogate()) c = QChar(QChar::ReplacementCharacter);
  return wannianli::ParsePillarQuery(positions.toStdString());
}

// What the search says of what follows the six characters (rest, read as
// the query's hour): nothing when nothing does or it is one of the day's
// double-hours; else that the search went by year, month and day alone, and
// why.
QString HourNote(const QString& rest, const wannianli::PillarQuery& read, wannianli::Ganzhi day,
                 wannianli::Script script) {
  if (rest.isEmpty()) return {};
  const std::optional<wannianli::Ganzhi> hour =
      read.end == read.text.size() ? read.PillarAt(3) : std::nullopt;  // the hour and nothing after it
  if (!hour) return u'\n' + WindowText("注意：“%1”不是时辰干支，只按年、月、日查询。", script).arg(rest);
  const wannianli::Ganzhi sameBranch = wannianli::HourGanzhi(day, hour->Branch());
  if (sameBranch == *hour) return {};
  return u'\n' + WindowText("注意：%1日没有%2时（%1日的%3时是%4时），只按年、月、日查询。", script)
                     .arg(GanzhiText(day), GanzhiText(*hour), FromUtf8(wannianli::BranchName(hour->Branch())),
                          GanzhiText(sameBranch));
}

SearchOutcome NothingFound(const QString& queryText, wannianli::Script script) {
  SearchOutcome outcome;
  outcome.listReplaced = true;
  outcome.message = {WindowText("查询完毕！没有 %1 项。请检查输入正确与否！ ", script).arg(queryText),
                     MessageIcon::Error};
  return outcome;
}

}  // namespace

SearchOutcome 干支六字转公历日期(const DateConversions& conversions, const QString& queryText, QDate startDate,
                                 QDate endDate, const std::function<void(const QString&)>& onFound) {
  const wannianli::Script script = conversions.Script();
  SearchOutcome outcome;
  if (startDate > endDate) {
    outcome.message = {WindowText("起始日期在终止日期之后！", script), MessageIcon::Error};
    return outcome;
  }
  const QString Q = PillarCharacters(queryText);
  if (Q.size() <= 5) {
    outcome.message = {WindowText("输入的八字错误！", script), MessageIcon::Error};
    return outcome;
  }
  const wannianli::PillarQuery read = ReadByPosition(Q);
  const std::optional<wannianli::Ganzhi> YQ = read.PillarAt(0), MQ = read.PillarAt(1), DQ = read.PillarAt(2);
  const int y1 = startDate.year();
  const int y2 = endDate.year();

  // The first year carrying the year name.  A year name runs from 立春 of its
  // year into the next Gregorian year, so the year before the start year
  // counts too: its name covers the start of January.
  if (!YQ) return NothingFound(queryText, script);
  const int yF = y1 - 1 + (*YQ - wannianli::YearGanzhi(y1 - 1));
  if (y2 < yF) {
    outcome.message = {WindowText("没有结果！", script), MessageIcon::Information};
    return outcome;
  }
  if (!DQ) return NothingFound(queryText, script);
  const QString hourNote = HourNote(Q.mid(6), read, *DQ, script);

  outcome.listReplaced = true;
  if (MQ) {
    for (const std::chrono::sys_days day :
         wannianli::FindDays({*YQ, *MQ, *DQ}, ToSysDays(startDate), ToSysDays(endDate), conversions.Scale())) {
      const QString shown = ToQDate(day).toString(QStringLiteral("yyyy年MM月dd日"));
      outcome.found.append(shown);
      outcome.result += shown + u' ';
      if (onFound) onFound(shown);
    }
  }
  if (outcome.found.isEmpty()) {
    outcome.message = NothingFound(queryText, script).message;
  } else {
    outcome.message = {WindowText("查询完毕！共有 %1 项。点击即可显示！ ", script).arg(outcome.found.size()),
                       MessageIcon::Information};
  }
  outcome.message.text += hourNote;
  return outcome;
}
