#include "ics.h"

#include <wannianli/calendar.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <future>
#include <thread>
#include <utility>

#include "day_panel.h"
#include "output.h"
#include "texts.h"
#include "time_text.h"

namespace {

using texts::Say;

using namespace std::chrono;

// An all-day event of the lunar calendar on `day`, its UID `name` (what the
// event is, see EventName) in the programs' domain.
void DayEvent(icalendar::Writer& out, sys_days day, std::string_view name, std::string_view summary,
              std::string_view description, std::string_view category) {
  out.Event(day, std::string(name) + std::string(icalendar::kUidDomain), summary, description, category);
}

// The festivals in the UIDs, by their pinyin, in the order of
// wannianli::Festival.
constexpr std::string_view kFestivalKeys[] = {"chuxi",    "chunjie",   "yuanxiao", "longtaitou", "duanwu",
                                              "qixi",     "zhongyuan", "zhongqiu", "chongyang",  "laba",
                                              "xiaonian", "yuandan",   "laodong",  "guoqing",    "qingming"};

// A lunar month in the UIDs: the lunar year, the month's number and leap
// for a leap month, e.g. lunar2023-leap02.
std::string LunarMonthKey(int lunarYear, wannianli::LunarMonth month) {
  char key[32];
  std::snprintf(key, sizeof key, "lunar%d-%s%02d", lunarYear, month.leap ? "leap" : "", month.number);
  return key;
}

// What an event is, not the day a reckoning puts it on, so that the same
// event keeps its UID in every reckoning and a file written with --ut or
// --historical updates the events of one written without:
//   a solar term by the Gregorian year and its index, 2021-term23 (冬至);
//   a lunar festival by its lunar year, lunar2021-zhongqiu; 元旦, 劳动节,
//     国庆节 and 清明节 by the Gregorian year, 2021-qingming;
//   a 初一 or 十五 by its lunar date, lunar2023-leap02-01;
//   a full moon by its lunar month, lunar2021-08-fullmoon;
//   a day by notice by its date, which the notice names, 20211001-holiday.
std::string TermKey(sys_days day, int index) {
  return std::to_string(int(year_month_day{day}.year())) + "-term" + std::to_string(index);
}
std::string FestivalKey(sys_days day, const wannianli::LunarDate& lunar, wannianli::Festival festival) {
  const std::string_view name = kFestivalKeys[size_t(festival)];
  const bool lunarFestival = festival <= wannianli::Festival::LittleNewYear;
  return lunarFestival ? "lunar" + std::to_string(lunar.year) + '-' + std::string(name)
                       : std::to_string(int(year_month_day{day}.year())) + '-' + std::string(name);
}
std::string LunarDayKey(const wannianli::LunarDate& lunar) {
  char day[8];
  std::snprintf(day, sizeof day, "-%02d", lunar.day);
  return LunarMonthKey(lunar.year, lunar.month) + day;
}

constexpr std::string_view kProducer = "nongli " NONGLI_VERSION;

// The civil time of an instant, by its offset from UTC and its name:
// UTC+8（北京时间）from 1928 on, UTC+7:45:40（北京地方平时）before.
std::string CivilTimeName(wannianli::Instant instant, wannianli::Script script) {
  const hh_mm_ss offset{wannianli::UtcOffsetOf(instant)};
  std::string text = "UTC+" + std::to_string(offset.hours().count());
  if (offset.minutes().count() != 0 || offset.seconds().count() != 0) {
    char rest[16];
    std::snprintf(rest, sizeof rest, ":%02d:%02d", int(offset.minutes().count()), int(offset.seconds().count()));
    text += rest;
  }
  const bool zoneTime = offset.seconds().count() == 0 && offset.minutes().count() == 0;
  return text + std::string(zoneTime ? Say("（北京时间）", script) : Say("（北京地方平时）", script));
}

// The events of one Gregorian year: each day as the calendar describes it.
// A day's festivals, each an event of its own, stand for its 初一 or 十五,
// their descriptions giving the lunar date.  A full moon is an event of the
// day it falls on, its local time in the description.
std::string YearEvents(int year, std::string_view stamp, const wannianli::Holidays* holidays,
                       wannianli::TimeScale scale, wannianli::Script script) {
  icalendar::Writer out(stamp);
  const sys_days first{std::chrono::year{year} / January / 1}, last{std::chrono::year{year} / December / 31};
  for (sys_days date = first; date <= last; date += days{1}) {
    const std::optional<wannianli::DayInfo> day = wannianli::Describe(date, *holidays, scale);
    if (!day) continue;
    if (day->holiday)
      DayEvent(out, date, icalendar::BasicDate(date) + "-holiday", wannianli::HolidayText(*day->holiday, script),
               texts::HolidayName(day->holiday->name, script),
               day->holiday->offDay ? Say("放假", script) : Say("调休上班", script));
    if (day->term) {
      DayEvent(out, date, TermKey(date, day->term->index), wannianli::SolarTermName(day->term->index, script),
               day->term->timeKnown ? std::string(Say("交节时刻 ", script)) + SecondText(day->term->instant) + " " +
                                          CivilTimeName(*day->term->moment, script)
                                    : std::string(Say("交节时刻 ", script)) + std::string(Say("时刻不详", script)) +
                                          std::string(Say("（历书）", script)),
               Say("节气", script));
    }
    const std::string lunarDate = wannianli::LunarDateText(day->lunar, kMonthStyle, script);
    for (const wannianli::Festival festival : day->festivals)
      DayEvent(out, date, FestivalKey(date, day->lunar, festival), wannianli::FestivalName(festival, script), lunarDate,
               Say("节日", script));
    if (day->festivals.empty() && (day->lunar.day == 1 || day->lunar.day == 15)) {
      const std::string monthAndDay = wannianli::LunarMonthName(day->lunar.month, kMonthStyle, script) +
                                      std::string(wannianli::LunarDayName(day->lunar.day, script));
      DayEvent(out, date, LunarDayKey(day->lunar), monthAndDay, lunarDate, Say("农历", script));
    }
    for (const wannianli::MoonPhaseEvent& phase : day->almanac.moonEvents) {
      if (phase.phase != wannianli::MoonPhase::FullMoon) continue;
      const std::string_view name = wannianli::MoonPhaseName(phase.phase, script);
      DayEvent(out, date, LunarMonthKey(day->lunar.year, day->lunar.month) + "-fullmoon", name,
               std::string(name) + " " + MinuteText(phase.instant) + " " + CivilTimeName(phase.moment, script), "月相");
    }
  }
  return out.Take();
}

}  // namespace

void WriteLunarCalendarIcs(int first, int last, std::string_view stamp, const wannianli::Holidays& holidays,
                           wannianli::TimeScale scale, wannianli::Script script,
                           const std::function<void(std::string_view)>& write) {
  icalendar::Writer out(stamp);
  const std::string calendar = std::string(Say("农历", script)) + " ";
  out.Begin(
      first == last ? calendar + std::to_string(first) : calendar + std::to_string(first) + "–" + std::to_string(last),
      kProducer);
  write(out.Take());

  // The years are computed on all cores, a few ahead of the one being
  // written, and written in order: the output streams, and no more than the
  // window of years in flight sits in memory.
  const std::string stampText(stamp);
  const size_t window = std::max(2u, std::thread::hardware_concurrency()) * 2;
  std::deque<std::future<std::string>> ahead;
  int next = first;
  auto launch = [&] {
    while (next <= last && ahead.size() < window)
      ahead.push_back(
          std::async(std::launch::async, YearEvents, next++, std::string_view(stampText), &holidays, scale, script));
  };
  for (launch(); !ahead.empty(); launch()) {
    const std::string events = ahead.front().get();
    ahead.pop_front();
    write(events);
  }
  out.End();
  write(out.Take());
}

std::string AllDayEventsIcs(std::string_view name, const std::vector<icalendar::Event>& events,
                            std::string_view stamp) {
  return icalendar::AllDayEvents(name, events, stamp, kProducer);
}
