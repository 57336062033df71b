#include "date_input.h"

#include <chrono>

#include "calendar_text.h"
#include "date_text.h"
#include "window_script.h"

using namespace std::chrono;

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
    // A month the year lacks or a short month is told in words; a date outside
    // the range is told the range.
    const wannianli::NoDay why = found.error();
    const std::string words = why == wannianli::NoDay::NoSuchMonth || why == wannianli::NoDay::ShortMonth
                                  ? wannianli::NoDayText(date, why, scale, script)
                                  : std::string();
    return words.empty() ? outside() : noSuchDay(FromUtf8(words));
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
  }
  return ReadDateInput(WindowText("日期", script), text, script);
}
