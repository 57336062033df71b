#include "icalendar.h"

#include <utility>

namespace icalendar {

using namespace std::chrono;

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

std::string BasicDate(sys_days day) {
  const year_month_day date{day};
  const unsigned number = unsigned(int(date.year())) * 10000 + unsigned(date.month()) * 100 + unsigned(date.day());
  std::string text(8, '0');
  for (unsigned rest = number, i = 8; i-- > 0; rest /= 10) text[i] = char('0' + rest % 10);
  return text;
}

void Writer::Line(std::string_view name, std::string_view value) {
  std::string line;
  line.reserve(name.size() + 1 + value.size());
  line.append(name).append(1, ':').append(value);
  if (line.size() <= 75) {
    text_.append(line).append("\r\n");
  } else {
    text_ += FoldContentLine(line);
  }
}

void Writer::Begin(std::string_view name, std::string_view producer) {
  Line("BEGIN", "VCALENDAR");
  Line("VERSION", "2.0");
  Line("PRODID", "-//wannianli//" + std::string(producer) + "//ZH");
  Line("CALSCALE", "GREGORIAN");
  Line("METHOD", "PUBLISH");
  Line("X-WR-CALNAME", EscapeText(name));
}

void Writer::Event(sys_days day, std::string_view uid, std::string_view summary, std::string_view description,
                   std::string_view category) {
  Line("BEGIN", "VEVENT");
  Line("UID", uid);
  Line("DTSTAMP", stamp_);
  Line("DTSTART;VALUE=DATE", BasicDate(day));
  Line("DTEND;VALUE=DATE", BasicDate(day + days{1}));
  Line("SUMMARY", EscapeText(summary));
  Line("DESCRIPTION", EscapeText(description));
  if (!category.empty()) Line("CATEGORIES", EscapeText(category));
  Line("TRANSP", "TRANSPARENT");
  Line("END", "VEVENT");
}

std::string Writer::Take() { return std::exchange(text_, {}); }

std::string AllDayEvents(std::string_view name, const std::vector<Event>& events, std::string_view stamp,
                         std::string_view producer) {
  Writer out(stamp);
  out.Begin(name, producer);
  for (const Event& event : events) out.Event(event.day, event.uid, event.summary, event.description, "");
  out.End();
  return out.Take();
}

namespace {

// 64-bit FNV-1a of a text, in hexadecimal: the summary's part of a UID.
std::string Fingerprint(std::string_view text) {
  unsigned long long hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) hex[size_t(i)] = kHex[hash & 15];
  return hex;
}

}  // namespace

std::vector<Event> AnniversaryEvents(const wannianli::LunarMonthDay& monthDay,
                                     const std::vector<wannianli::Anniversary>& anniversaries, int firstYear,
                                     std::string_view summary, wannianli::MonthStyle style, wannianli::Script script) {
  const bool traditional = script == wannianli::Script::Traditional;
  const std::string key = std::string(monthDay.month.leap ? "L" : "") + std::to_string(monthDay.month.number) + "-" +
                          std::to_string(monthDay.day) + "-" + Fingerprint(summary);
  std::vector<Event> events;
  events.reserve(anniversaries.size());
  for (const wannianli::Anniversary& one : anniversaries) {
    std::string description = (traditional ? "農曆 " : "农历 ") + wannianli::LunarDateText(one.lunar, style, script);
    if (one.lunarYear > firstYear)
      description += "，" + std::to_string(one.lunarYear - firstYear) + (traditional ? "週年" : "周年");
    events.push_back({one.date, "yearly-" + key + "-" + std::to_string(one.lunarYear) + std::string(kUidDomain),
                      std::string(summary), std::move(description)});
  }
  return events;
}

}  // namespace icalendar
