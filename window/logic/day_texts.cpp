#include "day_texts.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "calendar_text.h"
#include "window_script.h"

namespace {

using namespace std::chrono;
using wannianli::DayInfo;
using wannianli::Script;
using wannianli::TimeScale;

// The day of a date, described; nothing for an invalid date or one outside
// the calendar.
std::optional<DayInfo> Described(QDate date, TimeScale scale) {
  if (!date.isValid()) return std::nullopt;
  return wannianli::Describe(ToSysDays(date), scale);
}

// 星期二: the weekday in full.
QString Weekday(sys_days day) { return WeekdayText(weekday{day}); }

// 2026年12月22日 星期二.
QString LongDate(sys_days day) {
  const year_month_day date{day};
  return QStringLiteral("%1年%2月%3日 ").arg(int(date.year())).arg(unsigned(date.month())).arg(unsigned(date.day())) +
         Weekday(day);
}

// The time of day of an instant, cut to the minute: "hh:mm".
QString MinuteOfDay(local_time<milliseconds> instant) {
  const auto minutes = floor<std::chrono::minutes>(instant - floor<days>(instant)).count();
  return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

// The lunar date with the year name, in the window's month style.
QString LunarDate(const DayInfo& day, Script script) {
  return FromUtf8(wannianli::LunarDateText(day.lunar, kWindowMonthStyle, script));
}

// The term with its minute; where only its day is known (the printed
// calendars), the name and 时刻不详, never a computed time.
QString TermWithTime(const DayInfo& day, Script script) {
  if (!day.term) return {};
  const QString name = FromUtf8(wannianli::SolarTermName(day.term->index, script));
  if (!day.term->timeKnown) return name + WindowText("（时刻不详）", script);
  return name + u' ' + MinuteOfDay(day.term->instant);
}

// Where the printed calendar's lunar date differs from the calendar's own
// rule: 本历法推算：六月初一 (with the year's name when the year differs too);
// empty elsewhere.
QString ComputedLunarLine(const DayInfo& day, Script script) {
  if (!day.computedLunar) return {};
  const wannianli::LunarDate& computed = *day.computedLunar;
  const QString date = computed.year == day.lunar.year
                           ? FromUtf8(wannianli::LunarMonthName(computed.month, kWindowMonthStyle, script)) +
                                 FromUtf8(wannianli::LunarDayName(computed.day, script))
                           : FromUtf8(wannianli::LunarDateText(computed, kWindowMonthStyle, script));
  return WindowText("本历法推算：", script) + date;
}

QString Festivals(const DayInfo& day, Script script) {
  QStringList names;
  for (const wannianli::Festival festival : day.festivals) names << FromUtf8(wannianli::FestivalName(festival, script));
  return names.join(u'、');
}

// A day off or working day by notice: 国庆节 休, 春节调休 班; empty on other days.
QString HolidayText(const DayInfo& day, Script script) {
  return day.holiday ? FromUtf8(wannianli::HolidayText(*day.holiday, script)) : QString();
}

// The lines of the term, the festivals and the holiday, those the day has.
QStringList TermAndFestivalLines(const DayInfo& day, Script script) {
  QStringList lines;
  if (const QString term = TermWithTime(day, script); !term.isEmpty()) lines << WindowText("节气：", script) + term;
  if (const QString festivals = Festivals(day, script); !festivals.isEmpty())
    lines << WindowText("节日：", script) + festivals;
  if (const QString holiday = HolidayText(day, script); !holiday.isEmpty())
    lines << WindowText("休班：", script) + holiday;
  return lines;
}

// The twelve double-hours of a day in two lines of six, 子 to 巳 and 午 to 亥,
// the second under the first: a narrow view breaks no pair at a line's end.
QString HoursLines(wannianli::Ganzhi day, Script script) {
  const QString caption = WindowText("时辰：", script);
  QStringList halves[2];
  int branch = 0;
  for (const wannianli::Ganzhi hour : wannianli::DoubleHoursOf(day)) halves[branch++ / 6] << GanzhiText(hour);
  return caption + halves[0].join(u' ') + u'\n' + QString(caption.size(), QChar(0x3000)) + halves[1].join(u' ');
}

// The almanac of a day, a fact a line, as the details view writes it.
QStringList AlmanacLines(const DayInfo& day, Script script) {
  const wannianli::Almanac& almanac = day.almanac;
  const std::array<std::string_view, 2> sayings = wannianli::PengzuSayings(day.pillars.day, script);
  QStringList lines{
      WindowText("建除：", script) + FromUtf8(wannianli::DutyName(almanac.duty, script)),
      WindowText("值神：", script) + FromUtf8(wannianli::SpiritName(almanac.spirit, script)) + u' ' +
          FromUtf8(wannianli::PathName(almanac.yellowPath, script)),
      WindowText("冲煞：", script) + WindowText("冲%1 %2 煞%3", script)
                                         .arg(FromUtf8(wannianli::AnimalName(almanac.clash.Branch(), script)),
                                              FromUtf8(wannianli::Name(almanac.clash, script)),
                                              FromUtf8(wannianli::DirectionName(almanac.sha, script))),
      WindowText("星宿：", script) + FromUtf8(wannianli::MansionFullName(almanac.mansion, script)) + u' ' +
          FromUtf8(wannianli::OmenName(almanac.mansionAuspicious, script)),
      WindowText("彭祖百忌：", script) + FromUtf8(sayings[0]) + u' ' + FromUtf8(sayings[1]),
      WindowText("物候：", script) + FromUtf8(wannianli::PentadName(almanac.pentad, script))};
  // 数九 and 三伏 with the day of the period: 三九第5天.
  const QString dayOfPeriod = WindowText("第%1天", script);
  if (almanac.nine)
    lines << WindowText("数九：", script) + FromUtf8(wannianli::NineName(almanac.nine->number, script)) +
                 dayOfPeriod.arg(almanac.nine->day);
  if (almanac.dogDays)
    lines << WindowText("三伏：", script) + FromUtf8(wannianli::DogDaysName(almanac.dogDays->number, script)) +
                 dayOfPeriod.arg(almanac.dogDays->day);
  // The phase of the day, then the principal phase that falls on it with its minute.
  QString moon = WindowText("月相：", script) + FromUtf8(wannianli::MoonShapeName(almanac.moon, script));
  for (const wannianli::MoonPhaseEvent& event : almanac.moonEvents)
    moon += u' ' + FromUtf8(wannianli::MoonPhaseName(event.phase, script)) + u' ' + MinuteOfDay(event.instant);
  lines << moon;
  return lines;
}

}  // namespace

QString SolarTermWithTime(QDate date, TimeScale scale, Script script) {
  const std::optional<DayInfo> day = Described(date, scale);
  return day ? TermWithTime(*day, script) : QString();
}

QString NewMoonTime(QDate date, TimeScale scale) {
  const std::optional<DayInfo> day = Described(date, scale);
  return day && day->newMoon ? MinuteOfDay(*day->newMoon) : QString();
}

QString FestivalText(QDate date, TimeScale scale, Script script) {
  const std::optional<DayInfo> day = Described(date, scale);
  return day ? Festivals(*day, script) : QString();
}

QString DayAccessibleName(QDate date, TimeScale scale, Script script) {
  const std::optional<DayInfo> day = Described(date, scale);
  return day ? DayAccessibleName(*day, script) : QString();
}

QString DayAccessibleName(const DayInfo& day, Script script, bool withHoliday) {
  QStringList parts{LongDate(day.date),
                    WindowText("农历", script) +
                        FromUtf8(wannianli::LunarMonthName(day.lunar.month, kWindowMonthStyle, script)) +
                        FromUtf8(wannianli::LunarDayName(day.lunar.day, script))};
  if (day.term) parts << FromUtf8(wannianli::SolarTermName(day.term->index, script));
  if (const QString festivals = Festivals(day, script); !festivals.isEmpty()) parts << festivals;
  // A day off named after the festival just read says only 休 (春节 休, not
  // 春节 春节 休).
  if (day.holiday && withHoliday) {
    const QString name = FromUtf8(wannianli::HolidayName(day.holiday->name, script));
    const bool named = std::any_of(day.festivals.begin(), day.festivals.end(), [&](wannianli::Festival festival) {
      return FromUtf8(wannianli::FestivalName(festival, script)) == name;
    });
    parts << (named && day.holiday->offDay ? WindowText("休", script) : HolidayText(day, script));
  }
  return parts.join(u' ');
}

QString CellAccessibleName(const QString& dayName, bool today, bool selected, Script script) {
  QString name = dayName;
  if (today) name += u' ' + WindowText("今天", script);
  if (selected) name += u' ' + WindowText("已选", script);
  return name;
}

QString DayTooltip(QDate date, TimeScale scale, Script script) {
  const std::optional<DayInfo> day = Described(date, scale);
  return day ? DayTooltip(*day, script) : QString();
}

QString DayTooltip(const DayInfo& day, Script script) {
  QStringList lines{LongDate(day.date), WindowText("农历：", script) + LunarDate(day, script)};
  if (const QString computed = ComputedLunarLine(day, script); !computed.isEmpty()) lines << computed;
  if (day.newMoon) lines << WindowText("朔：", script) + MinuteOfDay(*day.newMoon);
  lines << WindowText("干支：", script) + SixCharacters(day.pillars);
  lines << TermAndFestivalLines(day, script);
  return lines.join(u'\n');
}

QString DayDetailsText(const DayInfo& day, TimeScale scale, Script script) {
  QStringList lines{LongDate(day.date), WindowText("农历：", script) + LunarDate(day, script)};
  if (const QString computed = ComputedLunarLine(day, script); !computed.isEmpty()) lines << computed;
  if (day.newMoon) lines << WindowText("朔：", script) + MinuteOfDay(*day.newMoon);
  lines << WindowText("干支：", script) + SixCharacters(day.pillars)
        << WindowText("纳音：", script) + FromUtf8(wannianli::Nayin(day.pillars.year, script))
        << HoursLines(day.pillars.day, script);
  lines << TermAndFestivalLines(day, script);
  lines << QString() << AlmanacLines(day, script);
  lines << QString() << TimeScaleStatus(scale, script);
  return lines.join(u'\n');
}

QString DayCopyText(QDate date, TimeScale scale, Script script) {
  const std::optional<DayInfo> day = Described(date, scale);
  return day ? DayCopyText(*day, script) : QString();
}

QString DayCopyText(const DayInfo& day, Script script) {
  QStringList lines{DateText(day.date) + u' ' + Weekday(day.date), WindowText("农历", script) + LunarDate(day, script),
                    SixCharacters(day.pillars),
                    WindowText("纳音：", script) + FromUtf8(wannianli::Nayin(day.pillars.year, script))};
  if (const QString computed = ComputedLunarLine(day, script); !computed.isEmpty()) lines.insert(2, computed);
  lines << TermAndFestivalLines(day, script);
  return lines.join(u'\n');
}

QString TimeScaleStatus(TimeScale scale, Script script) {
  switch (scale) {
    case TimeScale::Universal:
      return WindowText("按世界时（ΔT）推算", script);
    case TimeScale::Historical:
      return WindowText("按历史历书", script);
    case TimeScale::Dynamical:
      break;
  }
  return WindowText("按本历法推算", script);
}

QString GridDescription(Script script) {
  return WindowText("方向键选择日期，回车看详情，F1 列出全部按键与菜单", script);
}

QString GridHelpText(TimeScale scale, Script script) {
  return WindowText(
             "月历上的按键\n"
             "←→ 前一日、后一日　↑↓ 前一周、后一周\n"
             "PageUp/PageDown 上月、下月（日子不变，月份短时取月末）\n"
             "Home 今天　End 本月最后一天\n"
             "Ctrl+Home 本月第一天　Ctrl+End 本月最后一天\n"
             "Ctrl+C 复制所选日期　Ctrl+G 转到日期\n"
             "Ctrl+Y 年历　Ctrl+P 打印本月\n"
             "回车或双击 详情（已打开时再按回车转入详情，Esc 关闭）\n"
             "Shift+F10 或菜单键 打开菜单　F1 本说明\n"
             "Tab 在年份、月份、今、月历与查询之间移动\n"
             "\n"
             "菜单（右键单击月历，Shift+F10 或菜单键）\n"
             "详情…：所选日期的全部说明与黄历，随所选日期更新\n"
             "复制：所选日期的说明\n"
             "转到日期…：公历日期、月份或农历日期\n"
             "今天：显示今天\n"
             "按本历法推算：本历法的规则（默认）\n"
             "按世界时（ΔT）推算：节气与朔按世界时计\n"
             "按历史历书：1600—1928年按当年印行的历书，此后按世界时\n"
             "显示休班：在月历上标出放假（休）与调休上班（班）的日子\n"
             "在月历中显示节日：节日写在农历日的位置\n"
             "农历周年…：所选日期的农历月日在以后各年的公历日期，可存为日历文件\n"
             "简体字、繁體字：窗口的文字\n"
             "年历…：全年十二个月，单击或用方向键选定日期，可打印或存为PDF\n"
             "打印本月…、本月存为PDF…：本月印在一页上\n"
             "关于：版本、许可与数据来源\n"
             "\n"
             "查询结果：单击或回车显示该日，Ctrl+C 复制所选日期\n"
             "\n",
             script) +
         WindowText("当前：", script) + TimeScaleStatus(scale, script);
}
