// iCalendar files (RFC 5545) of all-day events, as the terminal program and
// the window both write them: the same lines, the same UIDs, so that a file
// from either updates the events another one imported.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace icalendar {

// The domain of every UID the programs write.
inline constexpr std::string_view kUidDomain = "@nongli.wannianli";

// One content line folded as RFC 5545 asks: at most 75 octets per line, the
// continuation lines beginning with a blank, never inside a UTF-8 character;
// every line ends in CRLF.
std::string FoldContentLine(std::string_view line);

// A TEXT value with backslash, semicolon, comma and line break escaped.
std::string EscapeText(std::string_view text);

// yyyymmdd, the form of a DATE value.
std::string BasicDate(std::chrono::sys_days day);

// The text of a calendar file, line by line.
class Writer {
 public:
  // stamp: the DTSTAMP of every event, a UTC date and time such as
  // 20120521T100000Z.
  explicit Writer(std::string_view stamp) : stamp_(stamp) {}

  // One content line, folded where it is long.
  void Line(std::string_view name, std::string_view value);
  // The lines that open a calendar file: its name, and the program that
  // wrote it (PRODID -//wannianli//<producer>//ZH).
  void Begin(std::string_view name, std::string_view producer);
  void End() { Line("END", "VCALENDAR"); }
  // A transparent all-day event on day; category may be empty.
  void Event(std::chrono::sys_days day, std::string_view uid, std::string_view summary, std::string_view description,
             std::string_view category);

  // The text written since the last call.
  std::string Take();

 private:
  std::string stamp_;
  std::string text_;
};

// An all-day event of a calendar file of its own.
struct Event {
  std::chrono::sys_days day;
  std::string uid;  // the whole UID, stable from one run to the next
  std::string summary;
  std::string description;
};

// A calendar file named `name` holding `events`, with DTSTAMP stamp.
std::string AllDayEvents(std::string_view name, const std::vector<Event>& events, std::string_view stamp,
                         std::string_view producer);

// The events of a lunar anniversary, one a year as AnniversariesOf gives
// them: titled `summary`, described by the lunar date of the year and, after
// the year firstYear, the number of years since (农历 乙巳年三月初五，1周年).
// A UID names the lunar month and day, the summary and the lunar year, so
// that the same anniversary written again replaces its events.
std::vector<Event> AnniversaryEvents(const wannianli::LunarMonthDay& monthDay,
                                     const std::vector<wannianli::Anniversary>& anniversaries, int firstYear,
                                     std::string_view summary, wannianli::MonthStyle style, wannianli::Script script);

}  // namespace icalendar
