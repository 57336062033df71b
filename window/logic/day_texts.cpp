#include "day_texts.h"

#include <QStringList>
#include <chrono>

#include "calendar_text.h"
#include "window_script.h"

namespace {

using namespace std::chrono;
using wannianli::Script;
using wannianli::TimeScale;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

sys_days Day(QDate date) {
  return sys_days{year{date.year()} / month{unsigned(date.month())} / day{unsigned(date.day())}};
}

QString Weekday(QDate date) {
  static const QString kNames = QStringLiteral("一二三四五六日");
  return QStringLiteral("星期") + kNames.at(date.dayOfWeek() - 1);
}

QString LongDate(QDate date) { return date.toString(QStringLiteral("yyyy年M月d日")) + u' ' + Weekday(date); }

// The time of day of an instant, cut to the minute: "hh:mm".
QString MinuteOfDay(local_time<milliseconds> instant) {
  const auto minutes = floor<std::chrono::minutes>(instant - floor<days>(instant)).count();
  return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

// The day as the calendar knows it; nothing outside its range.
struct DayFacts {
  wannianli::CalendarDay day;
  wannianli::Pillars pillars;
};

std::optional<DayFacts> FactsOf(QDate date, TimeScale scale) {
  if (!date.isValid()) return std::nullopt;
  const auto day = wannianli::DayOf(Day(date), scale);
  const auto pillars = wannianli::PillarsOf(Day(date), scale);
  if (!day || !pillars) return std::nullopt;
  return DayFacts{*day, *pillars};
}

// The lines of the term and the festivals, those the day has.
QStringList TermAndFestivalLines(QDate date, TimeScale scale, Script script) {
  QStringList lines;
  if (const QString term = SolarTermWithTime(date, scale, script); !term.isEmpty())
    lines << WindowText("节气：", script) + term;
  if (const QString festivals = FestivalText(date, scale, script); !festivals.isEmpty())
    lines << WindowText("节日：", script) + festivals;
  return lines;
}

}  // namespace

QString SolarTermWithTime(QDate date, TimeScale scale, Script script) {
  const auto facts = FactsOf(date, scale);
  if (!facts || !facts->day.term) return {};
  for (const wannianli::SolarTerm& term : wannianli::SolarTermsOf(year{date.year()}, scale)) {
    if (term.index != *facts->day.term) continue;
    return Q(wannianli::SolarTermName(term.index, script)) + u' ' + MinuteOfDay(term.instant);
  }
  return Q(wannianli::SolarTermName(*facts->day.term, script));
}

QString NewMoonTime(QDate date, TimeScale scale) {
  if (!date.isValid()) return {};
  const std::optional<wannianli::LunarMonthSpan> month = wannianli::MonthOf(Day(date), scale);
  if (!month || month->first != Day(date)) return {};
  return MinuteOfDay(month->newMoon);
}

QString FestivalText(QDate date, TimeScale scale, Script script) {
  if (!date.isValid()) return {};
  QStringList names;
  for (const wannianli::Festival festival : wannianli::FestivalsOf(Day(date), scale))
    names << Q(wannianli::FestivalName(festival, script));
  return names.join(u'、');
}

QString DayAccessibleName(QDate date, TimeScale scale, Script script) {
  const auto facts = FactsOf(date, scale);
  if (!facts) return {};
  const wannianli::LunarDate& lunar = facts->day.lunar;
  QStringList parts{LongDate(date), WindowText("农历", script) + WindowMonthName(lunar.month, script) +
                                        Q(wannianli::LunarDayName(lunar.day, script))};
  if (facts->day.term) parts << Q(wannianli::SolarTermName(*facts->day.term, script));
  if (const QString festivals = FestivalText(date, scale, script); !festivals.isEmpty()) parts << festivals;
  return parts.join(u' ');
}

QString CellAccessibleName(const QString& dayName, bool today, bool selected, Script script) {
  QString name = dayName;
  if (today) name += u' ' + WindowText("今天", script);
  if (selected) name += u' ' + WindowText("已选", script);
  return name;
}

QString DayTooltip(QDate date, TimeScale scale, Script script) {
  const auto facts = FactsOf(date, scale);
  if (!facts) return {};
  QStringList lines{LongDate(date), WindowText("农历：", script) +
                                        WindowWording(QString::fromStdString(wannianli::LunarDateText(facts->day.lunar, script)))};
  if (const QString newMoon = NewMoonTime(date, scale); !newMoon.isEmpty())
    lines << WindowText("朔：", script) + newMoon;
  lines << WindowText("干支：", script) + SixCharacters(facts->pillars);
  lines << TermAndFestivalLines(date, scale, script);
  return lines.join(u'\n');
}

QString DayCopyText(QDate date, TimeScale scale, Script script) {
  const auto facts = FactsOf(date, scale);
  if (!facts) return {};
  QStringList lines{date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + Weekday(date),
                    WindowText("农历", script) +
                        WindowWording(QString::fromStdString(wannianli::LunarDateText(facts->day.lunar, script))),
                    SixCharacters(facts->pillars),
                    WindowText("纳音：", script) + Q(wannianli::Nayin(facts->pillars.year, script))};
  lines << TermAndFestivalLines(date, scale, script);
  return lines.join(u'\n');
}

QString TimeScaleStatus(TimeScale scale, Script script) {
  return scale == TimeScale::Universal ? WindowText("按世界时（ΔT）推算", script)
                                       : WindowText("按力学时推算（默认，不计ΔT）", script);
}

QString GridHelpText(TimeScale scale, Script script) {
  return WindowText("←→ 前一日、后一日　↑↓ 前一周、后一周\n"
                    "PageUp/PageDown 上月、下月\n"
                    "Home 今天　End 本月最后一天\n"
                    "Ctrl+C 复制所选日期　Ctrl+G 转到日期\n"
                    "右键：复制、转到日期、今天、时间尺度\n",
                    script) +
         TimeScaleStatus(scale, script);
}
