// The library's values as text: a day as ISO 8601 and operator<< for each
// value type, in the forms wannianli/print.h lists.
#include "wannianli/print.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "wannianli/calendar.h"

namespace wannianli {

using namespace std::chrono;

namespace {

// Each value is made into one string and written at once, so that a field
// width set on the stream applies to the whole of it.
std::ostream& Write(std::ostream& out, const std::string& text) { return out << text; }

// A name, or `fallback` followed by the number where the table has none.
std::string NameOr(std::string_view name, std::string_view fallback, int number) {
  // An empty name with fallback 节气# and number 25 gives 节气#25.
  return name.empty() ? std::string(fallback) + std::to_string(number) : std::string(name);
}

// yyyy-mm-dd hh:mm:ss.mmm
std::string InstantText(local_time<milliseconds> instant) {
  // floor to whole days keeps an instant before the epoch on its own day, so the time of day is
  // never negative. The buffer holds the 13 characters of " hh:mm:ss.mmm" and the terminating
  // null.
  const local_days day = floor<days>(instant);
  const hh_mm_ss time{instant - day};
  char text[16];
  std::snprintf(text, sizeof text, " %02d:%02d:%02d.%03d", static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                static_cast<int>(time.subseconds().count()));
  // The leading space of the time part separates it from the date: yyyy-mm-dd hh:mm:ss.mmm.
  return IsoDateText(sys_days{day.time_since_epoch()}) + text;
}

std::string MonthText(LunarMonth month) {
  // A valid month takes its name, such as 闰四月. An invalid one falls back to digits: number 13
  // gives 13月, and a leap number 0 gives 闰0月.
  if (month.ok()) return LunarMonthName(month);
  return (month.leap ? "闰" : "") + std::to_string(month.number) + "月";
}

std::string DayText(int day) {
  const std::string_view name = LunarDayName(day);
  // Days 1 .. 30 print as 初一 … 三十; any other day prints as digits, so 31 gives 31日.
  return name.empty() ? std::to_string(day) + "日" : std::string(name);
}

std::string LunarText(const LunarDate& date) {
  // The year is written in digits here, not as a pair, giving 农历<year>年正月初一.
  return "农历" + std::to_string(date.year) + "年" + MonthText(date.month) + DayText(date.day);
}

std::string PillarsText(Ganzhi year, Ganzhi month, Ganzhi day) {
  return std::string(Name(year)) + "年 " + std::string(Name(month)) + "月 " + std::string(Name(day)) + "日";
}

std::string TermName(int index) { return NameOr(SolarTermName(index), "节气#", index); }

std::string TermText(const SolarTerm& term) {
  if (term.timeKnown) return TermName(term.index) + ' ' + InstantText(term.instant);
  // Without a known time, only the date of the instant is shown, followed by 时刻不详.
  return TermName(term.index) + ' ' + IsoDateText(sys_days{floor<days>(term.instant).time_since_epoch()}) + " 时刻不详";
}

std::string EventText(const MoonPhaseEvent& event) {
  return NameOr(MoonPhaseName(event.phase), "月相#", static_cast<int>(event.phase)) + ' ' + InstantText(event.instant);
}

std::string PeriodText(const AlmanacPeriod& period) {
  return "第" + std::to_string(period.number) + "段第" + std::to_string(period.day) + "天";
}

std::string AlmanacText(const Almanac& a) {
  // The fields come in a fixed order: duty, spirit with its path, clash pair, sha direction,
  // mansion with its omen, then pentad. Each numbered field falls back to its marker and number
  // when the table has no name for it.
  std::string text = NameOr(DutyName(a.duty), "建除#", a.duty) + ' ' + NameOr(SpiritName(a.spirit), "值神#", a.spirit) +
                     '(' + std::string(PathName(a.yellowPath)) + ") 冲" + std::string(Name(a.clash)) + " 煞" +
                     NameOr(DirectionName(a.sha), "方位#", static_cast<int>(a.sha)) + ' ' +
                     NameOr(MansionFullName(a.mansion), "宿#", a.mansion) + '(' +
                     std::string(OmenName(a.mansionAuspicious)) + ") " + NameOr(PentadName(a.pentad), "候#", a.pentad);
  // The nine-days count and the dog-days count are written only when the day carries them.
  if (a.nine)
    text += ' ' + NameOr(NineName(a.nine->number), "九#", a.nine->number) + "第" + std::to_string(a.nine->day) + "天";
  if (a.dogDays)
    text += ' ' + NameOr(DogDaysName(a.dogDays->number), "伏#", a.dogDays->number) + "第" +
            std::to_string(a.dogDays->day) + "天";
  text += ' ' + NameOr(MoonShapeName(a.moon), "月相#", static_cast<int>(a.moon));
  for (const MoonPhaseEvent& event : a.moonEvents) text += ' ' + EventText(event);
  return text;
}

// The name of an enumerator, from its table in the order of the enumeration.
template <typename Enum, size_t N>
std::ostream& WriteEnumerator(std::ostream& out, Enum value, const std::string_view (&names)[N]) {
  // The enumerator's integer value indexes the names table. A value outside the table prints as #
  // and the number, so a Script value of 5 gives #5.
  const int i = static_cast<int>(value);
  return Write(out, NameOr(0 <= i && i < static_cast<int>(N) ? names[i] : std::string_view{}, "#", i));
}

}  // namespace

std::string IsoDateText(sys_days day) {
  const year_month_day date{day};
  const int y = static_cast<int>(date.year());
  char text[32];
  // Years 0 .. 9999 print with four plain digits. Other years get a sign and at least four digits,
  // as in ISO 8601 expanded years: year −44 gives -0044-mm-dd, and year 10000 gives +10000-mm-dd.
  if (0 <= y && y <= 9999) {
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", y, static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
  } else {
    std::snprintf(text, sizeof text, "%c%04d-%02u-%02u", y < 0 ? '-' : '+', std::abs(y),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, LunarMonth month) { return Write(out, MonthText(month)); }

std::ostream& operator<<(std::ostream& out, const LunarDate& date) { return Write(out, LunarText(date)); }

std::ostream& operator<<(std::ostream& out, const LunarMonthDay& monthDay) {
  return Write(out, MonthText(monthDay.month) + DayText(monthDay.day));
}

std::ostream& operator<<(std::ostream& out, NoDay reason) {
  // The table is read by each enumerator's integer value, so its order must match that of NoDay.
  static constexpr std::string_view kNames[] = {"OutOfRange", "NoSuchMonth", "ShortMonth", "BeforeFirstDay",
                                                "AfterLastDay"};
  return WriteEnumerator(out, reason, kNames);
}

std::ostream& operator<<(std::ostream& out, const DayOrNoDay& answer) {
  // A day prints as its ISO date; otherwise the reason prints through the NoDay operator, as
  // ShortMonth for example.
  if (answer) return Write(out, IsoDateText(*answer));
  return out << answer.error();
}

std::ostream& operator<<(std::ostream& out, const LunarMonthSpan& span) {
  std::string text = MonthText(span.month) + ' ' + IsoDateText(span.first) + ' ' + std::to_string(span.length) + "天";
  // The new moon's instant is appended only when it is known, after 朔.
  if (span.newMoonKnown) text += " 朔 " + InstantText(span.newMoon);
  return Write(out, text);
}

std::ostream& operator<<(std::ostream& out, Ganzhi ganzhi) { return Write(out, std::string(Name(ganzhi))); }

std::ostream& operator<<(std::ostream& out, const Pillars& p) {
  std::string text = PillarsText(p.year, p.month, p.day);
  // The hour's pair is added only when it is present, followed by 时.
  if (p.hour) text += ' ' + std::string(Name(*p.hour)) + "时";
  return Write(out, text);
}

std::ostream& operator<<(std::ostream& out, const DayPillars& p) {
  return Write(out, PillarsText(p.year, p.month, p.day));
}

std::ostream& operator<<(std::ostream& out, const SolarTerm& term) { return Write(out, TermText(term)); }

std::ostream& operator<<(std::ostream& out, MoonPhase phase) {
  return Write(out, NameOr(MoonPhaseName(phase), "月相#", static_cast<int>(phase)));
}

std::ostream& operator<<(std::ostream& out, const MoonPhaseEvent& event) { return Write(out, EventText(event)); }

std::ostream& operator<<(std::ostream& out, const CalendarDay& day) {
  std::string text = IsoDateText(day.date) + ' ' + LunarText(day.lunar);
  // The day's term is named through TermName, so an index without a name prints as 节气# and the
  // number.
  if (day.term) text += ' ' + TermName(*day.term);
  return Write(out, text);
}

std::ostream& operator<<(std::ostream& out, Festival festival) {
  return Write(out, NameOr(FestivalName(festival), "节日#", static_cast<int>(festival)));
}

std::ostream& operator<<(std::ostream& out, const Anniversary& a) {
  return Write(out, std::to_string(a.lunarYear) + "年 " + IsoDateText(a.date) + ' ' + LunarText(a.lunar));
}

std::ostream& operator<<(std::ostream& out, const DayInfo& day) {
  // The parts are separated by "; " in a fixed order: dates and month length, pillars, term,
  // festivals, computed lunar date, holiday, then the almanac. The optional parts are left out
  // when absent.
  std::string text = IsoDateText(day.date) + ' ' + LunarText(day.lunar) + ' ' + std::to_string(day.monthLength) + "天";
  if (day.newMoon) text += " 朔 " + InstantText(*day.newMoon);
  text += "; " + PillarsText(day.pillars.year, day.pillars.month, day.pillars.day);
  if (day.term) text += "; " + TermText(*day.term);
  if (!day.festivals.empty()) {
    text += ";";
    for (const Festival f : day.festivals) text += ' ' + NameOr(FestivalName(f), "节日#", static_cast<int>(f));
  }
  if (day.computedLunar) text += "; 推算 " + LunarText(*day.computedLunar);
  if (day.holiday) text += "; " + HolidayText(*day.holiday);
  text += "; 黄历 " + AlmanacText(day.almanac);
  return Write(out, text);
}

std::ostream& operator<<(std::ostream& out, const CellText& cell) {
  // A marked cell prints with (红) after its text.
  return Write(out, cell.text + (cell.marked ? "(红)" : ""));
}

std::ostream& operator<<(std::ostream& out, const Holiday& holiday) { return Write(out, HolidayText(holiday)); }

std::ostream& operator<<(std::ostream& out, const Holidays::Problem& problem) {
  // A line number of zero or less is left out, giving path: reason; otherwise the form is
  // path:line: reason.
  const std::string where = problem.line > 0 ? problem.path + ':' + std::to_string(problem.line) : problem.path;
  return Write(out, where + ": " + problem.reason);
}

std::ostream& operator<<(std::ostream& out, const Almanac& almanac) { return Write(out, AlmanacText(almanac)); }

std::ostream& operator<<(std::ostream& out, const AlmanacPeriod& period) { return Write(out, PeriodText(period)); }

std::ostream& operator<<(std::ostream& out, MoonShape shape) {
  return Write(out, NameOr(MoonShapeName(shape), "月相#", static_cast<int>(shape)));
}

std::ostream& operator<<(std::ostream& out, Direction direction) {
  return Write(out, NameOr(DirectionName(direction), "方位#", static_cast<int>(direction)));
}

std::ostream& operator<<(std::ostream& out, Reckoning reckoning) {
  // Read by the enumerator's integer value, like every table passed to WriteEnumerator.
  static constexpr std::string_view kNames[] = {"Dynamical", "Universal", "Historical"};
  return WriteEnumerator(out, reckoning, kNames);
}

std::ostream& operator<<(std::ostream& out, Script script) {
  static constexpr std::string_view kNames[] = {"Simplified", "Traditional"};
  return WriteEnumerator(out, script, kNames);
}

std::ostream& operator<<(std::ostream& out, PillarRule rule) {
  static constexpr std::string_view kNames[] = {"Instant", "Day"};
  return WriteEnumerator(out, rule, kNames);
}

std::ostream& operator<<(std::ostream& out, MonthStyle style) {
  static constexpr std::string_view kNames[] = {"Named", "Numbered"};
  return WriteEnumerator(out, style, kNames);
}

std::ostream& operator<<(std::ostream& out, ShortMonthRule rule) {
  static constexpr std::string_view kNames[] = {"LastDay", "NextDay"};
  return WriteEnumerator(out, rule, kNames);
}

}  // namespace wannianli
