/*
 * Turns civil instants and offsets into the text forms nongli writes. SecondText is the base:
 * MinuteText, TermInstantText and MinuteInstantText cut or reshape its 19 characters. IcsStampOf
 * checks SOURCE_DATE_EPOCH before any use.
 */
#include "time_text.h"

#include <wannianli/calendar.h>

#include <cstdio>

#include "arguments.h"

using namespace std::chrono;

std::string DateKeyText(sys_days day) { return wannianli::IsoDateText(day); }

// Flooring rather than truncating keeps instants before 1970 on their own day: -1 ms falls on
// 1969-12-31, not 1970-01-01.
sys_days CivilDayOf(CivilInstant instant) { return sys_days{floor<days>(instant).time_since_epoch()}; }

std::string SecondText(CivilInstant instant) {
  const sys_days day = CivilDayOf(instant);
  // The remainder is under one day, so the hours stay 0..23 and the appended text is always 9
  // characters.
  const hh_mm_ss time{floor<seconds>(instant - local_days{day.time_since_epoch()})};
  char text[16];
  std::snprintf(text, sizeof text, " %02d:%02d:%02d", int(time.hours().count()), int(time.minutes().count()),
                int(time.seconds().count()));
  return DateKeyText(day) + text;
}

// Characters 0..15 are "yyyy-mm-dd hh:mm"; seconds are dropped, not rounded, so 12:34:59 gives
// 12:34.
std::string MinuteText(CivilInstant instant) { return SecondText(instant).substr(0, 16); }

std::string UtcOffsetText(seconds offset) {
  const hh_mm_ss parts{offset};
  char text[16];
  // 28800 s gives +08:00; 27940 s has 40 leftover seconds and gives +07:45:40.
  if (parts.seconds().count() == 0)
    std::snprintf(text, sizeof text, "+%02d:%02d", int(parts.hours().count()), int(parts.minutes().count()));
  else
    std::snprintf(text, sizeof text, "+%02d:%02d:%02d", int(parts.hours().count()), int(parts.minutes().count()),
                  int(parts.seconds().count()));
  return text;
}

std::string TermInstantText(const wannianli::SolarTerm& term) {
  std::string text = SecondText(term.instant);
  // Index 10 is the blank between date and time, which ISO 8601 writes as T.
  text[10] = 'T';
  return text + UtcOffsetText(wannianli::UtcOffsetOf(*term.moment));
}

std::string MinuteInstantText(const wannianli::MoonPhaseEvent& phase) {
  std::string text = MinuteText(phase.instant);
  text[10] = 'T';
  return text + ":00" + UtcOffsetText(wannianli::UtcOffsetOf(phase.moment));
}

std::string UtcStamp(sys_seconds instant) {
  const sys_days day = floor<days>(instant);
  const year_month_day date{day};
  const hh_mm_ss time{instant - day};
  char text[64];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                int(time.seconds().count()));
  return text;
}

// The DTSTAMP of the iCalendar file: SOURCE_DATE_EPOCH when it is set, as
// reproducible builds set it; else the start of the first year of the file
// (00:00 UTC on its 1 January), so that the same years give the same file
// whenever they are made.
sys_seconds IcsStampOf(int firstYear, const Surroundings& surroundings) {
  if (!surroundings.sourceDateEpoch) return sys_days{year{firstYear} / January / 1};
  const std::string& text = *surroundings.sourceDateEpoch;
  // Up to 9999-12-31T23:59:59Z, the last instant iCalendar writes.
  constexpr long long kLast = 253402300799;
  long long value = 0;
  // At most 12 digits keeps value below 10^12, so it cannot overflow before the comparison with
  // kLast; an empty value is refused.
  bool digits = !text.empty() && text.size() <= 12;
  for (const char c : text) {
    digits = digits && c >= '0' && c <= '9';
    if (digits) value = value * 10 + (c - '0');
  }
  if (!digits || value > kLast)
    Reject("SOURCE_DATE_EPOCH=" + Quoted(text) +
           " is not a time stamp; give the seconds since 1970-01-01 00:00:00 UTC, up to " + std::to_string(kLast) +
           ", or leave it unset");
  return sys_seconds{seconds{value}};
}
