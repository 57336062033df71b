#include "day_panel.h"

#include <QDate>

#include "date_ganzhi.h"
#include "ganzhi.h"

namespace {

using ModuleQuenboXelmar::LocalDateTime;

std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// First character of a cycle name: its stem.
std::string Stem(const QString& cycleName) { return Std(cycleName.left(1)); }

int ParseNumber(const QString& text, bool* ok) { return text.trimmed().toInt(ok); }

}  // namespace

QString ClockText(const LocalDateTime& now) {
  const QDate date = ToQDate(now.date);
  const long long seconds = now.timeOfDay.count();
  return date.toString(QStringLiteral("yyyy年MM月dd日")) +
         QStringLiteral("%1时%2分%3秒")
             .arg(seconds / 3600, 2, 10, QChar(u'0'))
             .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
             .arg(seconds % 60, 2, 10, QChar(u'0'));
}

std::optional<DayPanel> SelectDayPanel(YearTable& table, const QString& yearText, const QString& monthText,
                                       const QString& dayText, const LocalDateTime& now, const DayPanel& shown) {
  bool yearOk = false, monthOk = false, dayOk = false;
  const int year = ParseNumber(yearText, &yearOk);
  const int month = ParseNumber(monthText, &monthOk);
  const int day = ParseNumber(dayText, &dayOk);
  const QDate date(year, month, day);
  if (!yearOk || !monthOk || !dayOk || !date.isValid() || year < 1600 || year > 9999) return std::nullopt;

  table.EnsureYear(year);
  const QStringList& items = table.List汇总;

  DayPanel panel = shown;
  panel.Lb选定日 = date.toString(QStringLiteral("yyyy-MM-dd"));
  panel.isToday = date == ToQDate(now.date);

  // Lunar date: the item's text between the weekday and the term's name.
  for (const QString& item : items) {
    if (item.startsWith(panel.Lb选定日)) {
      panel.Lb年代 = ItemLunarText(item);
      break;
    }
  }
  panel.Lb年代.replace(QStringLiteral("冬月"), QStringLiteral("十一月"));
  panel.Lb年代.replace(QStringLiteral("腊月"), QStringLiteral("十二月"));

  const DateGanzhi g = GanzhiOfDate(table, date);
  if (!g.nayin.isEmpty()) panel.Lb纳音 = g.nayin;
  const QString& yearName = g.year;
  const QString& monthName = g.month;
  const QString& dayName = g.day;
  panel.Lb年月日 = g.SixCharacters();
  panel.Lb时辰顺序 = TwelveDoubleHours(dayName);

  // From 23:00 the current double-hour belongs to the next day: only this
  // line moves to the next day's name, the year and the month never do.
  const bool lateHour = now.timeOfDay >= std::chrono::hours(23);
  const QString dayName2 = lateHour ? Q(Module干支::CycleShift(Std(dayName), 1)) : dayName;
  const QString hourName = Q(Module干支::HourGanzhi(Stem(dayName2), Module干支::BranchAtTimeOfDay(now.timeOfDay)));
  panel.Text干支 = yearName + QStringLiteral("年 ") + monthName + QStringLiteral("月 ") + dayName2 +
                   QStringLiteral("日 ") + hourName + u'时';
  return panel;
}
