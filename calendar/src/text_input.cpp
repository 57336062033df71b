// Dates and months as people type them (with a Chinese input method too), and
// the script a locale name asks for.
#include <regex>
#include <string>

#include "wannianli/calendar.h"

namespace wannianli {

using namespace std::chrono;

namespace {

// Text without the white space around it: blanks, tabs, line breaks and the
// other spaces of Unicode (the ideographic space among them).
std::string_view Trimmed(std::string_view text) {
  static constexpr std::string_view kSpaces[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                                 "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                                 "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                                 "\u2029", "\u202f", "\u205f", "\u3000"};
  for (bool trimmed = true; trimmed && !text.empty();) {
    trimmed = false;
    for (const std::string_view space : kSpaces) {
      if (text.starts_with(space)) text.remove_prefix(space.size()), trimmed = true;
      if (text.ends_with(space)) text.remove_suffix(space.size()), trimmed = true;
    }
  }
  return text;
}

// Consumes `prefix` from the front of text; true when it was there.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// A match of the whole text, folded and trimmed, against one of the forms.
bool MatchTyped(std::string_view text, const std::regex& forms, std::string& folded, std::smatch& match) {
  folded = std::string(Trimmed(FoldFullWidth(text)));
  return std::regex_match(folded, match, forms);
}

// The lunar month and day in words after the year: [闰]月名 日名[日].
std::optional<LunarDate> LunarWords(int lunarYear, std::string_view words, bool leap) {
  if (Consume(words, "闰") || Consume(words, "閏")) leap = true;
  std::optional<int> number;
  for (int n = 1; n <= 12 && !number; ++n)
    for (const MonthStyle style : {MonthStyle::Named, MonthStyle::Numbered})
      for (const Script script : {Script::Simplified, Script::Traditional})
        if (!number && Consume(words, LunarMonthName({n, false}, style, script))) number = n;
  // 一月 for 正月, as the line of a month's lunar months writes a leap first month.
  if (!number && Consume(words, "一月")) number = 1;
  if (!number) return std::nullopt;
  if (words.ends_with("日")) words.remove_suffix(std::string_view("日").size());
  for (int day = 1; day <= 30; ++day)
    for (const Script script : {Script::Simplified, Script::Traditional})
      if (words == LunarDayName(day, script)) {
        const LunarDate date{lunarYear, {*number, leap}, day};
        return date.ok() ? std::optional(date) : std::nullopt;
      }
  return std::nullopt;
}

}  // namespace

std::string FoldFullWidth(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // The characters folded are all three bytes long in UTF-8.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (i + 2 < text.size() && (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80) {
      const char32_t c = char32_t(byte(0) & 0x0F) << 12 | char32_t(byte(1) & 0x3F) << 6 | char32_t(byte(2) & 0x3F);
      char ascii = 0;
      if (0xFF01 <= c && c <= 0xFF5E) ascii = static_cast<char>(c - 0xFF01 + 0x21);
      if (c == 0x3000) ascii = ' ';
      if (c == 0x3001) ascii = ',';  // 、
      if (c == 0x3002) ascii = '.';  // 。
      if (ascii != 0) {
        folded += ascii;
        i += 3;
        continue;
      }
    }
    folded += text[i++];
  }
  return folded;
}

std::optional<year_month_day> ParseDateNumbers(std::string_view text) {
  // The same separator between year and month as between month and day.
  static const std::regex kForms("([0-9]{4,5})(?:([-/.])([0-9]{1,2})\\2([0-9]{1,2})|年([0-9]{1,2})月([0-9]{1,2})日)");
  std::string folded;
  std::smatch match;
  if (!MatchTyped(text, kForms, folded, match)) return std::nullopt;
  const int y = std::stoi(match[1].str());
  if (y > 32767) return std::nullopt;
  const bool separated = match[2].matched;
  const unsigned m = unsigned(std::stoi(match[separated ? 3 : 5].str()));
  const unsigned d = unsigned(std::stoi(match[separated ? 4 : 6].str()));
  return year_month_day{year{y}, month{m}, day{d}};
}

std::optional<sys_days> ParseDate(std::string_view text) {
  const std::optional<year_month_day> date = ParseDateNumbers(text);
  if (!date || date->year() < year{1000} || date->year() > year{9999} || !date->ok()) return std::nullopt;
  return sys_days{*date};
}

std::optional<year_month> ParseMonth(std::string_view text) {
  static const std::regex kForms("([0-9]{4,5})(?:[-/.]([0-9]{1,2})|年([0-9]{1,2})月)");
  std::string folded;
  std::smatch match;
  if (!MatchTyped(text, kForms, folded, match)) return std::nullopt;
  const int y = std::stoi(match[1].str());
  const year_month shown{year{y}, month{unsigned(std::stoi(match[match[2].matched ? 2 : 3].str()))}};
  if (y > 32767 || !shown.month().ok()) return std::nullopt;
  return shown;
}

std::optional<LunarDate> ParseLunarDate(std::string_view text, bool leap) {
  const std::string folded = FoldFullWidth(text);
  std::string_view rest = Trimmed(folded);
  if (Consume(rest, "农历") || Consume(rest, "農曆")) rest = Trimmed(rest);
  // As numbers, the forms of a Gregorian date.
  if (const std::optional<year_month_day> numbers = ParseDateNumbers(rest)) {
    const LunarDate date{int(numbers->year()), {int(unsigned(numbers->month())), leap}, int(unsigned(numbers->day()))};
    return date.ok() ? std::optional(date) : std::nullopt;
  }
  // In words after a four-digit year.
  static const std::regex kYear("([0-9]{4})年(.+)");
  std::cmatch match;
  if (!std::regex_match(rest.begin(), rest.end(), match, kYear)) return std::nullopt;
  return LunarWords(std::stoi(match[1].str()), std::string_view(match[2].first, size_t(match[2].length())), leap);
}

std::optional<LunarMonthDay> ParseLunarMonthDay(std::string_view text, bool leap) {
  const std::string folded = FoldFullWidth(text);
  std::string_view rest = Trimmed(folded);
  if (Consume(rest, "农历") || Consume(rest, "農曆")) rest = Trimmed(rest);
  // Read as a date of a year that has every month, with the year the forms
  // of ParseLunarDate put before it; a text that holds a year of its own
  // then has two and is refused.
  static const std::regex kMonthNumber("[0-9]{1,2}([-/.]|月).*");
  if (rest.empty() || (rest[0] >= '0' && rest[0] <= '9' && !std::regex_match(rest.begin(), rest.end(), kMonthNumber)))
    return std::nullopt;
  const bool numbers = rest[0] >= '0' && rest[0] <= '9';
  // The year joined as the text joins month and day: 2000-3-5, 2000/3/5,
  // 2000年3月5日, 2000年三月初五.
  const size_t separator = rest.find_first_of("-/.");
  const std::string year = numbers && rest.find("月") == std::string_view::npos && separator != std::string_view::npos
                               ? "2000" + std::string(1, rest[separator])
                               : "2000年";
  const std::string dated = year + std::string(rest);
  const std::optional<LunarDate> date = ParseLunarDate(dated, leap);
  if (!date) return std::nullopt;
  return LunarMonthDay{date->month, date->day};
}

Script ScriptOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], the parts also joined by '-'
  // in the BCP 47 style (zh-Hant-TW).
  locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
  if (!locale.starts_with("zh") || (locale.size() > 2 && locale[2] != '_' && locale[2] != '-'))
    return Script::Simplified;
  bool traditional = false;
  for (size_t start = 3; start < locale.size();) {
    const size_t end = std::min(locale.find_first_of("_-", start), locale.size());
    const std::string_view part = locale.substr(start, end - start);
    if (part == "Hans") return Script::Simplified;
    if (part == "Hant" || part == "TW" || part == "HK" || part == "MO") traditional = true;
    start = end + 1;
  }
  return traditional ? Script::Traditional : Script::Simplified;
}

}  // namespace wannianli
