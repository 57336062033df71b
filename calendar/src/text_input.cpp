// Dates, months and the pillars of a search as people type them (with a
// Chinese input method too), and the script a locale name asks for.
#include <algorithm>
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

bool IsDigit(char c) { return '0' <= c && c <= '9'; }

// The whole number written with `fewest` to `most` ASCII digits at the front
// of text, taken off it; nullopt, and text as it was, when fewer or more
// digits stand there.
std::optional<int> TakeNumber(std::string_view& text, size_t fewest, size_t most) {
  size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  if (count < fewest || count > most) return std::nullopt;
  int value = 0;
  for (size_t i = 0; i < count; ++i) value = value * 10 + (text[i] - '0');
  text.remove_prefix(count);
  return value;
}

// The numbers of a date, or of a month when !withDay, typed as ParseDate and
// ParseMonth read them: a year of four or five digits, then month and day of
// one or two, joined by one separator - / or . (the same throughout) or
// written 2012年4月1日 (2012年4月); the text folded and trimmed first.
struct TypedNumbers {
  int year = 0;
  unsigned month = 0, day = 0;
};
std::optional<TypedNumbers> DateNumbers(std::string_view typed, bool withDay) {
  const std::string folded(Trimmed(FoldFullWidth(typed)));
  std::string_view rest = folded;
  const std::optional<int> y = TakeNumber(rest, 4, 5);
  if (!y || rest.empty()) return std::nullopt;
  const bool inWords = Consume(rest, "年");
  const char separator = inWords ? '\0' : rest[0];
  if (!inWords && separator != '-' && separator != '/' && separator != '.') return std::nullopt;
  if (!inWords) rest.remove_prefix(1);
  // What closes the month and the day.
  const std::string_view monthEnd = inWords ? "月" : withDay ? std::string_view(&separator, 1) : "";
  const std::string_view dayEnd = inWords && withDay ? "日" : "";
  const std::optional<int> m = TakeNumber(rest, 1, 2);
  if (!m || !Consume(rest, monthEnd)) return std::nullopt;
  const std::optional<int> d = withDay ? TakeNumber(rest, 1, 2) : 0;
  if (!d || !Consume(rest, dayEnd) || !rest.empty()) return std::nullopt;
  return TypedNumbers{*y, unsigned(*m), unsigned(*d)};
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

// The length in bytes of the character that begins text (not empty): its
// first byte and the UTF-8 continuation bytes after it, so that a byte that
// is no UTF-8 counts as a character of its own.
size_t CharacterLength(std::string_view text) {
  size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return length;
}

// What may stand between the pillars of a query: blanks, tabs and ASCII
// punctuation (the input method's, once folded).
bool SeparatesPillars(char c) {
  return c == ' ' || c == '\t' || ('!' <= c && c <= '/') || (':' <= c && c <= '@') || ('[' <= c && c <= '`') ||
         ('{' <= c && c <= '~');
}

// Whether two characters are a stem and a branch (which do not pair when
// ParseGanzhi does not take them).
bool StemThenBranch(std::string_view first, std::string_view second) {
  bool stem = false, branch = false;
  for (int i = 0; i < 12; ++i) {
    stem = stem || (i < 10 && StemName(i) == first);
    branch = branch || BranchName(i) == second;
  }
  return stem && branch;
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

std::optional<int> ParseWholeNumber(std::string_view text) {
  const std::string folded(Trimmed(FoldFullWidth(text)));
  std::string_view rest = folded;
  const std::optional<int> number = TakeNumber(rest, 1, 9);
  if (!number || !rest.empty()) return std::nullopt;
  return number;
}

std::optional<year_month_day> ParseDateNumbers(std::string_view text) {
  const std::optional<TypedNumbers> numbers = DateNumbers(text, true);
  if (!numbers || numbers->year > 32767) return std::nullopt;
  return year_month_day{year{numbers->year}, month{numbers->month}, day{numbers->day}};
}

std::optional<sys_days> ParseDate(std::string_view text) {
  const std::optional<year_month_day> date = ParseDateNumbers(text);
  if (!date || date->year() < year{1000} || date->year() > year{9999} || !date->ok()) return std::nullopt;
  return sys_days{*date};
}

std::optional<year_month> ParseMonth(std::string_view text) {
  const std::optional<TypedNumbers> numbers = DateNumbers(text, false);
  if (!numbers || numbers->year > 32767 || !month{numbers->month}.ok()) return std::nullopt;
  return year{numbers->year} / month{numbers->month};
}

std::optional<seconds> ParseTimeOfDay(std::string_view typed) {
  const std::string folded = FoldFullWidth(typed);
  std::string_view text = folded;
  const std::optional<int> h = TakeNumber(text, 1, 2);
  const bool minutesFollow = h && Consume(text, ":");
  const std::optional<int> m = minutesFollow ? TakeNumber(text, 2, 2) : std::nullopt;
  const std::optional<int> s = m && Consume(text, ":") ? TakeNumber(text, 2, 2) : 0;
  if (!m || !s || !text.empty() || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
  return hours{*h} + minutes{*m} + seconds{*s};
}

std::optional<DateAndTime> ParseDateAndTime(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  // The date runs to the first T or blank; after it, white space only, or
  // one T or blank and a time with seconds, then white space only.
  const std::string_view date = text.substr(0, text.find_first_of("T "));
  std::string_view rest = text.substr(date.size());
  std::optional<seconds> timeOfDay;
  if (rest.find_first_not_of(kSpaces) != std::string_view::npos) {
    rest.remove_prefix(1);
    const std::string_view time = rest.substr(0, std::min(rest.find_first_of(kSpaces), rest.size()));
    timeOfDay = std::count(time.begin(), time.end(), ':') == 2 ? ParseTimeOfDay(time) : std::nullopt;
    if (!timeOfDay || rest.find_first_not_of(kSpaces, time.size()) != std::string_view::npos) return std::nullopt;
  }
  const std::optional<sys_days> day = date.empty() ? std::nullopt : ParseDate(date);
  if (!day) return std::nullopt;
  return DateAndTime{*day, timeOfDay};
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

PillarQuery ParsePillarQuery(std::string_view typed) {
  // The marks that may follow the year, month, day and hour.
  static constexpr std::string_view kMarks[][2] = {{"年", "年"}, {"月", "月"}, {"日", "日"}, {"时", "時"}};
  PillarQuery query;
  query.text = FoldFullWidth(typed);
  const std::string_view text = query.text;
  size_t at = 0;
  const auto skipSeparators = [&] {
    while (at < text.size() && SeparatesPillars(text[at])) ++at;
  };
  for (skipSeparators(); query.places.size() < 4 && at < text.size(); skipSeparators()) {
    const size_t first = CharacterLength(text.substr(at));
    const size_t second = at + first < text.size() ? CharacterLength(text.substr(at + first)) : 0;
    const PillarQuery::Place place{at, first + second, ParseGanzhi(text.substr(at, first + second))};
    if (!place.pillar && query.problem == PillarQuery::Problem::None) {
      query.problem = second > 0 && StemThenBranch(text.substr(at, first), text.substr(at + first, second))
                          ? PillarQuery::Problem::Unpaired
                          : PillarQuery::Problem::NotUnderstood;
      query.problemAt = at;
    }
    at += place.size;
    skipSeparators();
    for (const std::string_view mark : kMarks[query.places.size()])
      if (text.substr(at).starts_with(mark)) {
        at += mark.size();
        break;
      }
    query.places.push_back(place);
  }
  query.end = at;
  if (query.problem != PillarQuery::Problem::None) return query;
  using enum PillarQuery::Problem;
  if (query.places.size() < 3) {
    query.problem = query.places.empty() ? NothingNamed : query.places.size() == 1 ? NoMonth : NoDay;
  } else if (at < text.size()) {
    query.problem = NotUnderstood;
    query.problemAt = at;
  } else if (query.places.size() == 4 &&
             HourGanzhi(*query.places[2].pillar, query.places[3].pillar->Branch()) != *query.places[3].pillar) {
    query.problem = NotTheDaysHour;
  }
  return query;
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
