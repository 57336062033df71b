#include "day_panel.h"

#include "calendar_text.h"
#include "window_script.h"

using ModuleQuenboXelmar::LocalDateTime;
using namespace std::chrono;

QString ClockText(const LocalDateTime& now, wannianli::Script script) {
  const QDate date = ToQDate(sys_days{now.date});
  const long long seconds = now.timeOfDay.count();
  return date.toString(QStringLiteral("yyyy年MM月dd日")) + WindowText("%1时%2分%3秒", script)
                                                               .arg(seconds / 3600, 2, 10, QChar(u'0'))
                                                               .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                                                               .arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString ClockMinuteText(const LocalDateTime& now, wannianli::Script script) {
  const QDate date = ToQDate(sys_days{now.date});
  const long long seconds = now.timeOfDay.count();
  return date.toString(QStringLiteral("yyyy年MM月dd日")) + WindowText("%1时%2分", script)
                                                               .arg(seconds / 3600, 2, 10, QChar(u'0'))
                                                               .arg(seconds / 60 % 60, 2, 10, QChar(u'0'));
}

DayPanel DayPanelOf(const wannianli::DayInfo& day, const LocalDateTime& now, wannianli::TimeScale scale,
                    wannianli::Script script) {
  DayPanel panel;
  panel.day = ToQDate(day.date);
  panel.date = DateText(day.date);
  panel.isToday = day.date == sys_days{now.date};
  panel.lunarDate = FromUtf8(wannianli::LunarDateText(day.lunar, kWindowMonthStyle, script));
  panel.pillars = SixCharacters(day.pillars);
  panel.nayin = FromUtf8(wannianli::Nayin(day.pillars.year, script));
  panel.doubleHours = DoubleHoursText(day.pillars.day);

  // From 23:00 the current double-hour belongs to the next day: only the day
  // and the hour of this line move on; year and month stay those of the day.
  const std::optional<wannianli::Pillars> current =
      wannianli::PillarsOf(local_days{day.date.time_since_epoch()} + floor<seconds>(now.timeOfDay) % days{1},
                           wannianli::PillarRule::Day, scale);
  if (current && current->hour)
    panel.ganzhiNow = SixCharacters(*current) + u' ' + GanzhiText(*current->hour) + WindowText("时", script);
  return panel;
}

std::optional<DayPanel> DayPanelOf(sys_days day, const LocalDateTime& now, wannianli::TimeScale scale,
                                   wannianli::Script script) {
  const std::optional<wannianli::DayInfo> info = wannianli::Describe(day, scale);
  if (!info) return std::nullopt;
  return DayPanelOf(*info, now, scale, script);
}
