// The mainland's public holidays: the notices built into the library, the
// notices read from files of the published format, and the files of the data
// directories.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "wannianli/calendar.h"

namespace wannianli {

using namespace std::chrono;

namespace {

struct BuiltInHoliday {
  int day;  // days since 1970-01-01
  unsigned char name;
  bool offDay;
  int year;  // of the notice
};
#include "holidays.inc"

// ------------------------------------------------------------ a JSON reader
// Just enough JSON for a notice: objects, arrays, strings, numbers, true,
// false and null, with the line of each value kept for messages.

struct Json {
  enum class Kind { Null, Boolean, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;         // of an array, or the values of an object's members
  std::vector<std::string> names;  // of an object's members, in order
  int line = 1;

  const Json* Member(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return &items[i];
    return nullptr;
  }
};

struct SyntaxError {
  int line;
  std::string reason;
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  Json Document() {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;  // a byte-order mark
    Json value = Value(0);
    SkipBlanks();
    if (at_ < text_.size()) Fail("text after the end of the document");
    return value;
  }

 private:
  static constexpr int kDeepest = 64;

  [[noreturn]] void Fail(std::string reason) const { throw SyntaxError{line_, std::move(reason)}; }

  void SkipBlanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') ++line_;
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++at_;
    }
  }

  bool Take(char c) {
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void Expect(char c, const char* what) {
    if (!Take(c)) Fail(std::string("expected ") + what);
  }

  Json Value(int depth) {
    if (depth > kDeepest) Fail("nested too deeply");
    SkipBlanks();
    Json value;
    value.line = line_;
    if (at_ >= text_.size()) Fail("the document ends where a value was expected");
    const char c = text_[at_];
    if (c == '{') {
      ++at_;
      value.kind = Json::Kind::Object;
      if (Take('}')) return value;
      do {
        SkipBlanks();
        if (at_ >= text_.size() || text_[at_] != '"') Fail("expected a member name in quotes");
        value.names.push_back(String());
        Expect(':', "':' after a member name");
        value.items.push_back(Value(depth + 1));
      } while (Take(','));
      Expect('}', "',' or '}' in an object");
    } else if (c == '[') {
      ++at_;
      value.kind = Json::Kind::Array;
      if (Take(']')) return value;
      do value.items.push_back(Value(depth + 1));
      while (Take(','));
      Expect(']', "',' or ']' in an array");
    } else if (c == '"') {
      value.kind = Json::Kind::String;
      value.text = String();
    } else if (Word("true")) {
      value.kind = Json::Kind::Boolean;
      value.boolean = true;
    } else if (Word("false")) {
      value.kind = Json::Kind::Boolean;
    } else if (Word("null")) {
      value.kind = Json::Kind::Null;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      value.kind = Json::Kind::Number;
      value.number = Number();
    } else {
      Fail("unexpected character '" + std::string(1, c) + "'");
    }
    return value;
  }

  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  double Number() {
    const size_t start = at_;
    if (text_[at_] == '-') ++at_;
    auto digits = [&] {
      const size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      if (at_ == from) Fail("a number without digits");
    };
    digits();
    if (at_ < text_.size() && text_[at_] == '.') ++at_, digits();
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      digits();
    }
    return std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
  }

  // A string in quotes, its escapes resolved, as UTF-8.
  std::string String() {
    ++at_;  // the opening quote
    std::string out;
    for (;;) {
      if (at_ >= text_.size()) Fail("a string is not closed");
      const char c = text_[at_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) Fail("a string is not closed");
      const char e = text_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned code = Hex4();
          if (code >= 0xD800 && code < 0xDC00) {
            if (!Word("\\u")) Fail("a lone surrogate in \\u");
            const unsigned low = Hex4();
            if (low < 0xDC00 || low >= 0xE000) Fail("a lone surrogate in \\u");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code < 0xE000) {
            Fail("a lone surrogate in \\u");
          }
          Utf8(code, out);
          break;
        }
        default:
          Fail("an unknown escape \\" + std::string(1, e));
      }
    }
  }

  unsigned Hex4() {
    if (at_ + 4 > text_.size()) Fail("\\u needs four hex digits");
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      code <<= 4;
      if (h >= '0' && h <= '9')
        code |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f')
        code |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        code |= static_cast<unsigned>(h - 'A' + 10);
      else
        Fail("\\u needs four hex digits");
    }
    return code;
  }

  static void Utf8(unsigned code, std::string& out) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
};

// A date yyyy-mm-dd, exactly.
std::optional<sys_days> IsoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const year_month_day date{year{std::stoi(text.substr(0, 4))},
                            month{static_cast<unsigned>(std::stoi(text.substr(5, 2)))},
                            day{static_cast<unsigned>(std::stoi(text.substr(8, 2)))}};
  if (!date.ok()) return std::nullopt;
  return sys_days{date};
}

}  // namespace

Holidays::Holidays() {
  for (const BuiltInHoliday& h : kBuiltInHolidays) {
    if (notices_.empty() || notices_.back().first != h.year) notices_.push_back({h.year, {}});
    notices_.back().second.push_back({h.day, std::string(kHolidayNames[h.name]), h.offDay});
  }
}

std::optional<Holiday> Holidays::Of(sys_days day) const {
  const int d = static_cast<int>(day.time_since_epoch().count());
  const int y = static_cast<int>(year_month_day{day}.year());
  // The notice of the day's year, then that of the next (which may name days
  // of December).  Notices are kept by year and their days by date.
  for (const int noticeYear : {y, y + 1}) {
    const auto notice = std::lower_bound(notices_.begin(), notices_.end(), noticeYear,
                                         [](const auto& n, int wanted) { return n.first < wanted; });
    if (notice == notices_.end() || notice->first != noticeYear) continue;
    const auto entry = std::lower_bound(notice->second.begin(), notice->second.end(), d,
                                        [](const Entry& e, int wanted) { return e.day < wanted; });
    if (entry != notice->second.end() && entry->day == d) return Holiday{entry->name, entry->offDay};
  }
  return std::nullopt;
}

bool Holidays::Knows(int y) const {
  return std::any_of(notices_.begin(), notices_.end(), [&](const auto& n) { return n.first == y; });
}

std::vector<std::pair<sys_days, Holiday>> Holidays::DaysOf(int y) const {
  std::vector<std::pair<sys_days, Holiday>> days;
  for (const auto& [noticeYear, entries] : notices_)
    if (noticeYear == y)
      for (const Entry& e : entries) days.push_back({sys_days{std::chrono::days{e.day}}, Holiday{e.name, e.offDay}});
  std::sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return days;
}

std::optional<Holidays::Problem> Holidays::AddFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Problem{path, 0, "cannot be read"};
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return Problem{path, 0, "cannot be read"};
  return AddText(text.str(), path);
}

std::optional<Holidays::Problem> Holidays::AddText(std::string_view text, const std::string& path) {
  Json document;
  try {
    document = JsonReader(text).Document();
  } catch (const SyntaxError& error) {
    return Problem{path, error.line, error.reason};
  }
  using Kind = Json::Kind;
  if (document.kind != Kind::Object) return Problem{path, document.line, "the notice is not a JSON object"};
  const Json* yearValue = document.Member("year");
  if (!yearValue || yearValue->kind != Kind::Number || yearValue->number != static_cast<int>(yearValue->number) ||
      yearValue->number < 1 || yearValue->number > 9999)
    return Problem{path, yearValue ? yearValue->line : document.line, "\"year\" is not a year"};
  const int noticeYear = static_cast<int>(yearValue->number);
  const Json* daysValue = document.Member("days");
  if (!daysValue || daysValue->kind != Kind::Array)
    return Problem{path, daysValue ? daysValue->line : document.line, "\"days\" is not a list"};
  std::vector<Entry> entries;
  for (const Json& item : daysValue->items) {
    if (item.kind != Kind::Object) return Problem{path, item.line, "a day is not an object"};
    const Json* name = item.Member("name");
    const Json* date = item.Member("date");
    const Json* offDay = item.Member("isOffDay");
    if (!name || name->kind != Kind::String || name->text.empty())
      return Problem{path, item.line, "a day has no \"name\""};
    if (!date || date->kind != Kind::String) return Problem{path, item.line, "a day has no \"date\""};
    const std::optional<sys_days> day = IsoDate(date->text);
    if (!day) return Problem{path, date->line, "\"" + date->text + "\" is not a date yyyy-mm-dd"};
    const int dayYear = static_cast<int>(year_month_day{*day}.year());
    if (dayYear != noticeYear && dayYear != noticeYear - 1)
      return Problem{path, date->line,
                     date->text + " lies outside the year " + std::to_string(noticeYear) + " and the December before"};
    if (!offDay || offDay->kind != Kind::Boolean)
      return Problem{path, item.line, "a day has no \"isOffDay\" true or false"};
    const int d = static_cast<int>(day->time_since_epoch().count());
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.day == d; }))
      return Problem{path, date->line, date->text + " is named twice"};
    entries.push_back({d, name->text, offDay->boolean});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.day < b.day; });
  const auto at =
      std::lower_bound(notices_.begin(), notices_.end(), noticeYear, [](const auto& n, int y) { return n.first < y; });
  if (at != notices_.end() && at->first == noticeYear) {
    at->second = std::move(entries);
  } else {
    notices_.insert(at, {noticeYear, std::move(entries)});
  }
  return std::nullopt;
}

Holidays LoadHolidays(const std::function<void(const Holidays::Problem&)>& report) {
  namespace fs = std::filesystem;
  std::vector<fs::path> folders;
  auto environment = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
  };
  // The folders in order of precedence, each with wannianli/holidays below.
  if (const std::string dataHome = environment("XDG_DATA_HOME"); !dataHome.empty()) {
    folders.push_back(dataHome);
  } else if (const std::string home = environment("HOME"); !home.empty()) {
    folders.push_back(fs::path(home) / ".local" / "share");
  }
  std::string dataDirs = environment("XDG_DATA_DIRS");
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  std::istringstream dirs(dataDirs);
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty()) folders.push_back(dir);

  // The folders are read from the last to the first, so that a year's file
  // in an earlier folder replaces one in a later folder.
  Holidays holidays;
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    std::error_code error;
    const fs::path notices = *folder / "wannianli" / "holidays";
    if (!fs::is_directory(notices, error)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(notices, error))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files)
      if (const auto problem = holidays.AddFile(path.string()); problem && report) report(*problem);
  }
  return holidays;
}

}  // namespace wannianli
