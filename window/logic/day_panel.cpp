#include "day_panel.h"

#include "calendar_text.h"
#include "window_script.h"

namespace {

using ModuleQuenboXelmar::LocalDateTime;

int ParseNumber(const QString& text, bool* ok) { return text.trimmed().toInt(ok); }

QString PanelLunarText(const wannianli::LunarDate& date, wannianli::Script script) {
  return FromUtf8(wannianli::LunarYearName(date.year, script)) + u'年' + WindowMonthName(date.month, script) +
         FromUtf8(wannianli::LunarDayName(date.day, script));
}

}  // namespace

QString ClockText(const LocalDateTime& now, wannianli::Script script) {
  const QDate date = ToQDate(std::chrono::sys_days{now.date});
  const long long seconds = now.timeOfDay.count();
  return date.toString(QStringLiteral("yyyy年MM月dd日")) +
         WindowText("%1时%2分%3秒", script)
             .arg(seconds / 3600, 2, 10, QChar(u'0'))
             .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
             .arg(seconds % 60, 2, 10, QChar(u'0'));
}

std::optional<DayPanel> SelectDayPanel(YearTable& table, const QString& yearText, const QString& monthText,
                                       const QString& dayText, const LocalDateTime& now) {
  bool yearOk = false, monthOk = false, dayOk = false;
  const int year = ParseNumber(yearText, &yearOk);
  const int month = ParseNumber(monthText, &monthOk);
  const int dayOfMonth = ParseNumber(dayText, &dayOk);
  const QDate date(year, month, dayOfMonth);
  if (!yearOk || !monthOk || !dayOk || !date.isValid()) return std::nullopt;
  const std::chrono::sys_days day = ToSysDays(date);
  if (!wannianli::InRange(day)) return std::nullopt;

  table.EnsureYear(year);
  const wannianli::Pillars pillars = *wannianli::PillarsOf(day, table.Scale());

  DayPanel panel;
  panel.day = date;
  panel.date = DateText(day);
  panel.isToday = day == std::chrono::sys_days{now.date};
  panel.lunarDate = PanelLunarText(table.Day(day)->lunar, table.Script());
  panel.pillars = SixCharacters(pillars);
  panel.nayin = FromUtf8(wannianli::Nayin(pillars.year, table.Script()));
  panel.doubleHours = DoubleHoursText(pillars.day);

  // From 23:00 the current double-hour belongs to the next day: only this
  // line moves to the next day's name, the year and the month never do.
  const wannianli::Pillars current =
      *wannianli::PillarsOf(std::chrono::local_days{day.time_since_epoch()} + now.timeOfDay, table.Scale());
  panel.ganzhiNow = SixCharacters(current) + u' ' + GanzhiText(*current.hour) + WindowText("时", table.Script());
  return panel;
}
