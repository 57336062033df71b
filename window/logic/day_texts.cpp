#include "day_texts.h"

#include <QStringList>
#include <chrono>

namespace {

using namespace std::chrono;
using wannianli::TimeScale;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

sys_days Day(QDate date) {
  return sys_days{year{date.year()} / month{unsigned(date.month())} / day{unsigned(date.day())}};
}

// The window writes the eleventh and twelfth months 十一月 and 十二月, as the
// grid and the panel do.
QString WindowWording(QString text) {
  text.replace(QStringLiteral("冬月"), QStringLiteral("十一月"));
  text.replace(QStringLiteral("腊月"), QStringLiteral("十二月"));
  return text;
}

QString Weekday(QDate date) {
  static const QString kNames = QStringLiteral("一二三四五六日");
  return QStringLiteral("星期") + kNames.at(date.dayOfWeek() - 1);
}

QString LongDate(QDate date) { return date.toString(QStringLiteral("yyyy年M月d日")) + u' ' + Weekday(date); }

QString SixCharacters(const wannianli::Pillars& p) {
  return Q(wannianli::Name(p.year)) + QStringLiteral("年 ") + Q(wannianli::Name(p.month)) + QStringLiteral("月 ") +
         Q(wannianli::Name(p.day)) + u'日';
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
QStringList TermAndFestivalLines(QDate date, TimeScale scale, const QString& termCaption,
                                 const QString& festivalCaption) {
  QStringList lines;
  if (const QString term = SolarTermWithTime(date, scale); !term.isEmpty()) lines << termCaption + term;
  if (const QString festivals = FestivalText(date, scale); !festivals.isEmpty()) lines << festivalCaption + festivals;
  return lines;
}

}  // namespace

QString SolarTermWithTime(QDate date, TimeScale scale) {
  const auto facts = FactsOf(date, scale);
  if (!facts || !facts->day.term) return {};
  for (const wannianli::SolarTerm& term : wannianli::SolarTermsOf(year{date.year()}, scale)) {
    if (term.index != *facts->day.term) continue;
    const auto minutes = floor<std::chrono::minutes>(term.instant - floor<days>(term.instant)).count();
    return Q(wannianli::SolarTermName(term.index)) +
           QStringLiteral(" %1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
  }
  return Q(wannianli::SolarTermName(*facts->day.term));
}

QString FestivalText(QDate date, TimeScale scale) {
  if (!date.isValid()) return {};
  QStringList names;
  for (const wannianli::Festival festival : wannianli::FestivalsOf(Day(date), scale))
    names << Q(wannianli::FestivalName(festival));
  return names.join(u'、');
}

QString DayAccessibleName(QDate date, TimeScale scale) {
  const auto facts = FactsOf(date, scale);
  if (!facts) return {};
  const wannianli::LunarDate& lunar = facts->day.lunar;
  QStringList parts{LongDate(date), QStringLiteral("农历") + WindowWording(QString::fromStdString(
                                                                 wannianli::LunarMonthName(lunar.month))) +
                                        Q(wannianli::LunarDayName(lunar.day))};
  if (facts->day.term) parts << Q(wannianli::SolarTermName(*facts->day.term));
  if (const QString festivals = FestivalText(date, scale); !festivals.isEmpty()) parts << festivals;
  return parts.join(u' ');
}

QString CellAccessibleName(const QString& dayName, bool today, bool selected) {
  QString name = dayName;
  if (today) name += QStringLiteral(" 今天");
  if (selected) name += QStringLiteral(" 已选");
  return name;
}

QString DayTooltip(QDate date, TimeScale scale) {
  const auto facts = FactsOf(date, scale);
  if (!facts) return {};
  QStringList lines{LongDate(date),
                    QStringLiteral("农历：") + WindowWording(QString::fromStdString(wannianli::LunarDateText(facts->day.lunar))),
                    QStringLiteral("干支：") + SixCharacters(facts->pillars)};
  lines << TermAndFestivalLines(date, scale, QStringLiteral("节气："), QStringLiteral("节日："));
  return lines.join(u'\n');
}

QString DayCopyText(QDate date, TimeScale scale) {
  const auto facts = FactsOf(date, scale);
  if (!facts) return {};
  QStringList lines{date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + Weekday(date),
                    QStringLiteral("农历") + WindowWording(QString::fromStdString(wannianli::LunarDateText(facts->day.lunar))),
                    SixCharacters(facts->pillars), QStringLiteral("纳音：") + Q(wannianli::Nayin(facts->pillars.year))};
  lines << TermAndFestivalLines(date, scale, QStringLiteral("节气："), QStringLiteral("节日："));
  return lines.join(u'\n');
}

QString TimeScaleStatus(TimeScale scale) {
  return scale == TimeScale::Universal ? QStringLiteral("按世界时（ΔT）推算")
                                       : QStringLiteral("按力学时推算（默认，不计ΔT）");
}

QString GridHelpText(TimeScale scale) {
  return QStringLiteral(
             "←→ 前一日、后一日　↑↓ 前一周、后一周\n"
             "PageUp/PageDown 上月、下月\n"
             "Home 今天　End 本月最后一天\n"
             "Ctrl+C 复制所选日期　Ctrl+G 转到日期\n"
             "右键：复制、转到日期、今天、时间尺度\n") +
         TimeScaleStatus(scale);
}
