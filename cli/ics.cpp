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

// An all-day event of the lunar calendar, its UID the day and `kind`, which
// keeps the UIDs of one day apart.
void DayEvent(icalendar::Writer& out, sys_days day, std::string_view kind, std::string_view summary,
              std::string_view description, std::string_view category) {
  out.Event(day, icalendar::BasicDate(day) + '-' + std::string(kind) + std::string(icalendar::kUidDomain), summary,
            description, category);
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
      DayEvent(out, date, "holiday", wannianli::HolidayText(*day->holiday, script),
               texts::HolidayName(day->holiday->name, script),
               day->holiday->offDay ? Say("放假", script) : Say("调休上班", script));
    if (day->term) {
      DayEvent(out, date, "term", wannianli::SolarTermName(day->term->index, script),
               day->term->timeKnown ? std::string(Say("交节时刻 ", script)) + SecondText(day->term->instant) + " " +
                                          CivilTimeName(*day->term->moment, script)
                                    : std::string(Say("交节时刻 ", script)) + std::string(Say("时刻不详", script)) +
                                          std::string(Say("（历书）", script)),
               Say("节气", script));
    }
    const std::string lunarDate = wannianli::LunarDateText(day->lunar, kMonthStyle, script);
    for (size_t i = 0; i < day->festivals.size(); ++i) {
      // The first festival of a day keeps the UID "festival"; the others are
      // numbered from 2 in the calendar's order of festivals.
      const std::string kind = i == 0 ? "festival" : "festival" + std::to_string(i + 1);
      DayEvent(out, date, kind, wannianli::FestivalName(day->festivals[i], script), lunarDate, Say("节日", script));
    }
    if (day->festivals.empty() && (day->lunar.day == 1 || day->lunar.day == 15)) {
      const std::string monthAndDay = wannianli::LunarMonthName(day->lunar.month, kMonthStyle, script) +
                                      std::string(wannianli::LunarDayName(day->lunar.day, script));
      DayEvent(out, date, "lunar", monthAndDay, lunarDate, Say("农历", script));
    }
    for (const wannianli::MoonPhaseEvent& phase : day->almanac.moonEvents) {
      if (phase.phase != wannianli::MoonPhase::FullMoon) continue;
      const std::string_view name = wannianli::MoonPhaseName(phase.phase, script);
      DayEvent(out, date, "fullmoon", name,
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
