#include "ics.h"

#include <wannianli/calendar.h>

#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <thread>
#include <utility>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "texts.h"

namespace {

using texts::Say;

using namespace std::chrono;

// The festivals that have an event, those of the ordinary (not leap)
// months: month, day, festival.  Their names come from the calendar.
struct Festival {
  int month, day;
  wannianli::Festival festival;
};
constexpr std::array<Festival, 7> kFestivals = {{
    {1, 1, wannianli::Festival::SpringFestival},
    {1, 15, wannianli::Festival::LanternFestival},
    {5, 5, wannianli::Festival::DragonBoat},
    {7, 7, wannianli::Festival::Qixi},
    {8, 15, wannianli::Festival::MidAutumn},
    {9, 9, wannianli::Festival::DoubleNinth},
    {12, 8, wannianli::Festival::Laba},
}};

std::string_view FestivalOf(const wannianli::LunarDate& date, wannianli::Script script) {
  if (date.month.leap) return {};
  for (const Festival& festival : kFestivals)
    if (festival.month == date.month.number && festival.day == date.day)
      return wannianli::FestivalName(festival.festival, script);
  return {};
}

// yyyymmdd
std::string Basic(sys_days day) {
  const year_month_day date{day};
  const unsigned number = unsigned(int(date.year())) * 10000 + unsigned(date.month()) * 100 + unsigned(date.day());
  std::string text(8, '0');
  for (unsigned rest = number, i = 8; i-- > 0; rest /= 10) text[i] = char('0' + rest % 10);
  return text;
}

class Writer {
 public:
  explicit Writer(std::string_view stamp) : stamp_(stamp) {}

  void Line(std::string_view name, std::string_view value) {
    std::string line;
    line.reserve(name.size() + 1 + value.size());
    line.append(name).append(1, ':').append(value);
    if (line.size() <= 75) {
      text_.append(line).append("\r\n");
    } else {
      text_ += FoldContentLine(line);
    }
  }

  // An all-day event on day.  kind keeps the UIDs of one day apart.
  void Event(sys_days day, std::string_view kind, std::string_view summary, std::string_view description,
             std::string_view category) {
    const std::string start = Basic(day);
    Line("BEGIN", "VEVENT");
    Line("UID", start + '-' + std::string(kind) + "@nongli.wannianli");
    Line("DTSTAMP", stamp_);
    Line("DTSTART;VALUE=DATE", start);
    Line("DTEND;VALUE=DATE", Basic(day + days{1}));
    Line("SUMMARY", EscapeText(summary));
    Line("DESCRIPTION", EscapeText(description));
    Line("CATEGORIES", EscapeText(category));
    Line("TRANSP", "TRANSPARENT");
    Line("END", "VEVENT");
  }

  // The text written since the last call.
  std::string Take() { return std::exchange(text_, {}); }

 private:
  std::string stamp_;
  std::string text_;
};

}  // namespace

std::string FoldContentLine(std::string_view line) {
  constexpr size_t kMaxOctets = 75;
  std::string folded;
  folded.reserve(line.size() + line.size() / 32 + 2);
  size_t used = 0;  // octets on the current physical line
  for (size_t i = 0; i < line.size();) {
    // The whole UTF-8 character starting at i.
    size_t length = 1;
    while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
    if (used + length > kMaxOctets) {
      folded += "\r\n ";
      used = 1;
    }
    folded.append(line.substr(i, length));
    used += length;
    i += length;
  }
  return folded + "\r\n";
}

std::string EscapeText(std::string_view text) {
  if (text.find_first_of("\\;,\n") == std::string_view::npos) return std::string(text);
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string TermLocalText(double julianDay) {
  // The day number is the whole Julian day of the day's noon, so the day
  // begins at day number − 0.5; seconds are truncated, so the date always
  // stays that of the day number.
  const double dayNumber = std::floor(julianDay + 0.5);
  constexpr long long kJulianDayOf1970 = 2440588;
  const year_month_day date{sys_days{days{static_cast<long long>(dayNumber) - kJulianDayOf1970}}};
  const int seconds = std::min(static_cast<int>(std::floor((julianDay + 0.5 - dayNumber) * 86400.0)), 86399);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

namespace {

// The events of one Gregorian year.
std::string YearEvents(int year, std::string_view stamp, wannianli::TimeScale scale, wannianli::Script script) {
  Writer out(stamp);
  const std::vector<wannianli::SolarTerm> terms = wannianli::SolarTermsOf(std::chrono::year{year}, scale);
  const std::vector<wannianli::CalendarDay> days = wannianli::DaysOf(std::chrono::year{year}, scale);
  for (size_t i = 0; i < days.size(); ++i) {
    const wannianli::CalendarDay& day = days[i];
    if (day.term) {
      out.Event(day.date, "term", wannianli::SolarTermName(*day.term, script),
                std::string(Say("交节时刻 ", script)) + TermLocalText(terms[size_t(*day.term)].julianDay) +
                    std::string(Say("（当地时间）", script)),
                Say("节气", script));
    }
    // The eve of the new year: the day before 正月初一, which never falls on
    // 1 January, so the eve is always in the same year.
    const bool eve = i + 1 < days.size() && days[i + 1].lunar.month == wannianli::LunarMonth{1, false} &&
                     days[i + 1].lunar.day == 1;
    const std::string_view festival =
        eve ? wannianli::FestivalName(wannianli::Festival::NewYearsEve, script) : FestivalOf(day.lunar, script);
    if (!festival.empty()) {
      out.Event(day.date, "festival", festival, wannianli::LunarDateText(day.lunar, script), Say("节日", script));
    } else if (day.lunar.day == 1 || day.lunar.day == 15) {
      const std::string monthAndDay = wannianli::LunarMonthName(day.lunar.month, script) +
                                      std::string(wannianli::LunarDayName(day.lunar.day, script));
      out.Event(day.date, "lunar", monthAndDay, wannianli::LunarDateText(day.lunar, script), Say("农历", script));
    }
  }
  return out.Take();
}

}  // namespace

void WriteLunarCalendarIcs(int first, int last, std::string_view stamp, wannianli::TimeScale scale,
                           wannianli::Script script, const std::function<void(std::string_view)>& write) {
  Writer out(stamp);
  out.Line("BEGIN", "VCALENDAR");
  out.Line("VERSION", "2.0");
  out.Line("PRODID", "-//wannianli//nongli " NONGLI_VERSION "//ZH");
  out.Line("CALSCALE", "GREGORIAN");
  out.Line("METHOD", "PUBLISH");
  const std::string calendar = std::string(Say("农历", script)) + " ";
  const std::string name = first == last ? calendar + std::to_string(first)
                                         : calendar + std::to_string(first) + "–" + std::to_string(last);
  out.Line("X-WR-CALNAME", EscapeText(name));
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
      ahead.push_back(std::async(std::launch::async, YearEvents, next++, std::string_view(stampText), scale, script));
  };
  for (launch(); !ahead.empty(); launch()) {
    const std::string events = ahead.front().get();
    ahead.pop_front();
    write(events);
  }
  out.Line("END", "VCALENDAR");
  write(out.Take());
}
