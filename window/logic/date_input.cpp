#include "date_input.h"

#include <QRegularExpression>
#include <chrono>

#include "calendar_text.h"
#include "date_text.h"
#include "window_script.h"

using namespace std::chrono;

namespace {

// A month typed alone whose number is no month (2026-13, 2026年13月): read
// as the library reads a date, with its 1st, the month is out of range.
bool MonthNumberOutOfRange(const std::string& typed) {
  const QString text = FromUtf8(wannianli::FoldFullWidth(typed)).trimmed();
  QString withDay;
  if (text.endsWith(u'月'))
    withDay = text + QStringLiteral("1日");
  else if (const qsizetype mark = text.indexOf(QRegularExpression(QStringLiteral("[-/.]"))); mark > 0)
    withDay = text + text[mark] + u'1';
  else
    return false;
  const std::optional<year_month_day> date = wannianli::ParseDateNumbers(withDay.toStdString());
  return date && unsigned(date->month()) > 12;
}

}  // namespace

DateInput ReadDateInput(const QString& caption, const QString& text, wannianli::Script script) {
  const QString forms = WindowText("请按 %1 的格式输入（年份 %2）。", script).arg(AcceptedDateForms, CalendarYears);
  if (text.trimmed().isEmpty()) return {std::nullopt, WindowText("%1为空。", script).arg(caption) + forms};
  const std::optional<QDate> date = ParseDateText(text);
  if (!date) return {std::nullopt, WindowText("%1“%2”不是日期。", script).arg(caption, text) + forms};
  return {date, {}};
}

DateInput ReadGoToDate(const QString& text, wannianli::TimeScale scale, wannianli::Script script) {
  const std::string typed = text.toStdString();
  auto outside = [&] {
    return DateInput{std::nullopt, WindowText("日期“%1”不在 %2 年之间。", script).arg(text, CalendarYears)};
  };
  auto noSuchDay = [&](const QString& why) {
    return DateInput{std::nullopt, WindowText("日期“%1”不存在：%2。", script).arg(text, why)};
  };
  auto lunar = [&](const wannianli::LunarDate& date) {
    const wannianli::DayOrNoDay found = wannianli::GregorianDayOf(date, scale);
    if (found) return DateInput{ToQDate(*found), {}};
    // The library's words for why the date has no day: a month the year
    // lacks, a short month, a day before or after the calendar's.
    const wannianli::NoDay why = found.error();
    const std::string words = wannianli::NoDayText(date, why, scale, script);
    if (words.empty()) return outside();
    if (why == wannianli::NoDay::BeforeFirstDay || why == wannianli::NoDay::AfterLastDay)
      return DateInput{std::nullopt, WindowText("日期“%1”超出日历：%2。", script).arg(text, FromUtf8(words))};
    return noSuchDay(FromUtf8(words));
  };

  const QString trimmed = FromUtf8(wannianli::FoldFullWidth(typed)).trimmed();
  if (trimmed.startsWith(u"农历") || trimmed.startsWith(u"農曆")) {
    if (const std::optional<wannianli::LunarDate> date = wannianli::ParseLunarDate(typed)) return lunar(*date);
  } else if (const std::optional<year_month_day> date = wannianli::ParseDateNumbers(typed);
             date && unsigned(date->month()) >= 1 && unsigned(date->day()) >= 1) {
    // A month 0 or a day 0 is no date at all; other numbers are told what
    // the Gregorian calendar has.
    if (!wannianli::InRange(date->year())) return outside();
    if (!date->month().ok()) return noSuchDay(WindowText("一年只有12个月", script));
    const day last = (date->year() / date->month() / std::chrono::last).day();
    if (date->day() > last)
      return noSuchDay(WindowText("%1年%2月只有%3天", script)
                           .arg(int(date->year()))
                           .arg(unsigned(date->month()))
                           .arg(unsigned(last)));
    return {ToQDate(sys_days{*date}), {}};
  } else if (const std::optional<year_month> month = wannianli::ParseMonth(typed)) {
    if (!wannianli::InRange(month->year())) return outside();
    return {ToQDate(sys_days{*month / 1}), {}};
  } else if (const std::optional<wannianli::LunarDate> date = wannianli::ParseLunarDate(typed)) {
    return lunar(*date);  // its month and day in words
  } else if (MonthNumberOutOfRange(typed)) {
    return noSuchDay(WindowText("一年只有12个月", script));
  }
  return ReadDateInput(WindowText("日期", script), text, script);
}
