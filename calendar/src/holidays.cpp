// The mainland's public holidays: the notices built into the library, the
// notices read from files of the published format, and the files of the data
// directories.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <unordered_map>

#include "wannianli/calendar.h"

namespace wannianli {

using namespace std::chrono;
using nlohmann::json;

namespace {

struct BuiltInHoliday {
  int day;  // days since 1970-01-01
  unsigned char name;
  bool offDay;
  int year;  // of the notice
};
#include "holidays.inc"

// The built-in notice of a year: its run of the table (the table is in date
// order and each notice's days are one run); empty when there is none.
std::span<const BuiltInHoliday> BuiltInNotice(int noticeYear) {
  const auto first = std::lower_bound(std::begin(kBuiltInHolidays), std::end(kBuiltInHolidays), noticeYear,
                                      [](const BuiltInHoliday& h, int wanted) { return h.year < wanted; });
  const auto last = std::upper_bound(first, std::end(kBuiltInHolidays), noticeYear,
                                     [](int wanted, const BuiltInHoliday& h) { return wanted < h.year; });
  return {first, last};
}

Holiday HolidayOf(const BuiltInHoliday& h) { return Holiday{std::string(kHolidayNames[h.name]), h.offDay}; }

// ------------------------------------------------------ reading a notice

// The line each value of a JSON document is on, found while nlohmann_json
// reads the document: a handler of the parser's events that follows the path
// of the value being read (as a JSON Pointer: /days/3/date) and notes the
// line the value's text ends on.  The parser reads the text one byte at a time
// through LineCounter, which counts the line ends it has passed.
struct LineCounter {
  int lineEnds = 0;
  char last = 0;  // the last byte read
  // The line of the byte read last: the parser reads one byte past a number,
  // so that a number's line is the line of the byte after it unless that byte
  // ends the line.
  int Line() const { return lineEnds - (last == '\n' ? 1 : 0) + 1; }
};

class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, LineCounter* counter) : at_(at), counter_(counter) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    counter_->last = *at_;
    if (*at_ == '\n') ++counter_->lineEnds;
    ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const CountingIterator& a, const CountingIterator& b) { return a.at_ == b.at_; }

 private:
  const char* at_;
  LineCounter* counter_;
};

class LineRecorder {
 public:
  static constexpr int kDeepest = 64;  // a notice is three levels deep

  explicit LineRecorder(const LineCounter& counter) : counter_(counter) {}

  // The line of the value at a path; 1 for a path that has none.
  int LineOf(const std::string& path) const {
    const auto found = lines_.find(path);
    return found == lines_.end() ? 1 : found->second;
  }

  // The syntax error, if the parser found one: its line and reason.
  std::optional<std::pair<int, std::string>> error;

  // The parser's events.
  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(json::number_integer_t) { return Value(); }
  bool number_unsigned(json::number_unsigned_t) { return Value(); }
  bool number_float(json::number_float_t, const json::string_t&) { return Value(); }
  bool string(json::string_t&) { return Value(); }
  bool binary(json::binary_t&) { return Value(); }
  bool start_object(std::size_t) { return Open(false); }
  bool start_array(std::size_t) { return Open(true); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(json::string_t& name) {
    // The member's name as a JSON Pointer writes it: ~ as ~0, / as ~1.
    std::string token;
    for (const char c : name) token += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    levels_.back().key = std::move(token);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const json::exception& problem) {
    // nlohmann_json's words without its prefixes, "[json.exception.parse_error.101] "
    // and "parse error at line 3, column 24: " (the line is the Problem's own).
    std::string reason = problem.what();
    if (const size_t tag = reason.find("] "); reason.starts_with("[json.") && tag != std::string::npos)
      reason.erase(0, tag + 2);
    if (const size_t words = reason.find(": "); reason.starts_with("parse error") && words != std::string::npos)
      reason.erase(0, words + 2);
    error = {counter_.Line(), std::move(reason)};
    return false;
  }

 private:
  struct Level {
    bool array;
    int next = 0;     // the index of the next item of an array
    std::string key;  // the name of the member being read in an object
  };

  // The path of the value about to be read.
  std::string Path() const {
    std::string path;
    for (const Level& level : levels_) path += '/' + (level.array ? std::to_string(level.next) : level.key);
    return path;
  }
  bool Value() {
    lines_[Path()] = counter_.Line();
    if (!levels_.empty() && levels_.back().array) ++levels_.back().next;
    return true;
  }
  bool Open(bool array) {
    if (levels_.size() >= kDeepest) {
      error = {counter_.Line(), "nested too deeply"};
      return false;
    }
    lines_[Path()] = counter_.Line();
    levels_.push_back({array, 0, {}});
    return true;
  }
  bool Close() {
    levels_.pop_back();
    if (!levels_.empty() && levels_.back().array) ++levels_.back().next;
    return true;
  }

  const LineCounter& counter_;
  std::vector<Level> levels_;
  std::unordered_map<std::string, int> lines_;
};

// A whole number lo .. hi, from any JSON number that is one (2028, 2028.0),
// without converting a number out of range.
std::optional<int> WholeNumber(const json& value, int lo, int hi) {
  if (value.is_number_unsigned()) {
    const auto n = value.get<json::number_unsigned_t>();
    if (n >= static_cast<json::number_unsigned_t>(std::max(lo, 0)) && n <= static_cast<json::number_unsigned_t>(hi))
      return static_cast<int>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<json::number_integer_t>();
    if (n >= lo && n <= hi) return static_cast<int>(n);
  } else if (value.is_number_float()) {
    const double n = value.get<json::number_float_t>();
    if (n >= lo && n <= hi && n == std::floor(n)) return static_cast<int>(n);
  }
  return std::nullopt;
}

// A date yyyy-mm-dd, exactly.
std::optional<sys_days> IsoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int numbers[3] = {0, 0, 0};
  for (size_t i = 0, field = 0; i < text.size(); ++i) {
    if (i == 4 || i == 7) {
      ++field;
      continue;
    }
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    numbers[field] = numbers[field] * 10 + (text[i] - '0');
  }
  const year_month_day date{year{numbers[0]}, month{static_cast<unsigned>(numbers[1])},
                            day{static_cast<unsigned>(numbers[2])}};
  if (!date.ok()) return std::nullopt;
  return sys_days{date};
}

// The first character of a name that a line of text cannot show as itself:
// a control character (C0, DEL, C1), a line or paragraph separator, or a
// mark that turns the direction of the text around (U+061C, U+200E, U+200F,
// U+202A .. U+202E, U+2066 .. U+2069).  The name is valid UTF-8 (the JSON
// reader makes sure of that).  Nothing when every character shows.
std::optional<char32_t> Unshowable(std::string_view name) {
  for (size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (size_t k = 1; k < length && i + k < name.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 ||
        c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
      return c;
    i += length;
  }
  return std::nullopt;
}

// The year a notice file is named for: the digits of YEAR.json (2027.json);
// nothing for any other name.
std::optional<int> YearOfName(std::string_view path) {
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  constexpr std::string_view kJson = ".json";
  if (!name.ends_with(kJson)) return std::nullopt;
  const std::string_view digits = name.substr(0, name.size() - kJson.size());
  if (digits.empty() || digits.size() > 4 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int year = 0;
  for (const char c : digits) year = year * 10 + (c - '0');
  return year;
}

}  // namespace

// The built-in notices are the constant table itself: a default Holidays
// holds nothing, and each question looks up the table unless a file has
// replaced the notice of its year.
Holidays::Holidays() = default;

std::optional<Holiday> Holidays::Of(sys_days day) const {
  const int d = static_cast<int>(day.time_since_epoch().count());
  const int y = static_cast<int>(year_month_day{day}.year());
  // The built-in entry of the day, if any: the table is in date order and
  // names each day once.
  const auto builtIn = std::lower_bound(std::begin(kBuiltInHolidays), std::end(kBuiltInHolidays), d,
                                        [](const BuiltInHoliday& h, int wanted) { return h.day < wanted; });
  const bool builtInNamesDay = builtIn != std::end(kBuiltInHolidays) && builtIn->day == d;
  // The notice of the day's year, then that of the next (which may name days
  // of December); a notice read from a file in place of the built-in one.
  for (const int noticeYear : {y, y + 1}) {
    const auto notice = std::lower_bound(notices_.begin(), notices_.end(), noticeYear,
                                         [](const auto& n, int wanted) { return n.first < wanted; });
    if (notice != notices_.end() && notice->first == noticeYear) {
      const auto entry = std::lower_bound(notice->second.begin(), notice->second.end(), d,
                                          [](const Entry& e, int wanted) { return e.day < wanted; });
      if (entry != notice->second.end() && entry->day == d) return Holiday{entry->name, entry->offDay};
    } else if (builtInNamesDay && builtIn->year == noticeYear) {
      return HolidayOf(*builtIn);
    }
  }
  return std::nullopt;
}

bool Holidays::Knows(int y) const {
  return !BuiltInNotice(y).empty() ||
         std::any_of(notices_.begin(), notices_.end(), [&](const auto& n) { return n.first == y; });
}

std::vector<std::pair<sys_days, Holiday>> Holidays::DaysOf(int y) const {
  std::vector<std::pair<sys_days, Holiday>> days;
  for (const auto& [noticeYear, entries] : notices_)
    if (noticeYear == y) {
      for (const Entry& e : entries) days.push_back({sys_days{std::chrono::days{e.day}}, Holiday{e.name, e.offDay}});
      return days;
    }
  for (const BuiltInHoliday& h : BuiltInNotice(y)) days.push_back({sys_days{std::chrono::days{h.day}}, HolidayOf(h)});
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
  // Read twice: once for the syntax and the line of each value, then for the
  // values (a notice is a few kilobytes).
  LineCounter counter;
  LineRecorder lines(counter);
  const CountingIterator first(text.data(), &counter), last(text.data() + text.size(), &counter);
  if (!json::sax_parse(first, last, &lines) || lines.error) {
    const auto [line, reason] = lines.error.value_or(std::pair<int, std::string>{counter.Line(), "not JSON"});
    return Problem{path, line, reason};
  }
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return Problem{path, 1, "not JSON"};

  if (!document.is_object()) return Problem{path, lines.LineOf(""), "the notice is not a JSON object"};
  const auto yearValue = document.find("year");
  const std::optional<int> noticeYear = yearValue == document.end() ? std::nullopt : WholeNumber(*yearValue, 1, 9999);
  if (!noticeYear)
    return Problem{path, lines.LineOf(yearValue == document.end() ? "" : "/year"), "\"year\" is not a year"};
  // A file named for one year that holds the notice of another would put
  // the notice in the wrong place and leave its own year unknown.
  if (const std::optional<int> named = YearOfName(path); named && *named != *noticeYear)
    return Problem{path, lines.LineOf("/year"),
                   "\"year\" is " + std::to_string(*noticeYear) + " but the file is named " + std::to_string(*named) +
                       ".json; name it " + std::to_string(*noticeYear) + ".json or correct its \"year\""};
  const auto daysValue = document.find("days");
  if (daysValue == document.end() || !daysValue->is_array())
    return Problem{path, lines.LineOf(daysValue == document.end() ? "" : "/days"), "\"days\" is not a list"};
  std::vector<Entry> entries;
  for (size_t i = 0; i < daysValue->size(); ++i) {
    const json& item = (*daysValue)[i];
    const std::string itemPath = "/days/" + std::to_string(i);
    const int itemLine = lines.LineOf(itemPath);
    if (!item.is_object()) return Problem{path, itemLine, "a day is not an object"};
    const auto name = item.find("name");
    const auto date = item.find("date");
    const auto offDay = item.find("isOffDay");
    if (name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      return Problem{path, itemLine, "a day has no \"name\""};
    if (const std::optional<char32_t> c = Unshowable(name->get_ref<const std::string&>())) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", unsigned(*c));
      return Problem{path, lines.LineOf(itemPath + "/name"),
                     std::string("a day's \"name\" holds ") + code + ", a character that a line of text cannot show"};
    }
    if (date == item.end() || !date->is_string()) return Problem{path, itemLine, "a day has no \"date\""};
    const std::string& dateText = date->get_ref<const std::string&>();
    const int dateLine = lines.LineOf(itemPath + "/date");
    const std::optional<sys_days> day = IsoDate(dateText);
    if (!day) return Problem{path, dateLine, "\"" + dateText + "\" is not a date yyyy-mm-dd"};
    const int dayYear = static_cast<int>(year_month_day{*day}.year());
    if (dayYear != *noticeYear && dayYear != *noticeYear - 1)
      return Problem{path, dateLine,
                     dateText + " lies outside the year " + std::to_string(*noticeYear) + " and the December before"};
    if (offDay == item.end() || !offDay->is_boolean())
      return Problem{path, itemLine, "a day has no \"isOffDay\" true or false"};
    const int d = static_cast<int>(day->time_since_epoch().count());
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.day == d; }))
      return Problem{path, dateLine, dateText + " is named twice"};
    entries.push_back({d, name->get<std::string>(), offDay->get<bool>()});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.day < b.day; });
  const auto at =
      std::lower_bound(notices_.begin(), notices_.end(), *noticeYear, [](const auto& n, int y) { return n.first < y; });
  if (at != notices_.end() && at->first == *noticeYear) {
    at->second = std::move(entries);
  } else {
    notices_.insert(at, {*noticeYear, std::move(entries)});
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

  auto tell = [&](const Holidays::Problem& problem) {
    if (report) report(problem);
  };
  // The folders are read from the last to the first, so that a year's file
  // in an earlier folder replaces one in a later folder.  A folder that is
  // not there is no problem; one that is there and cannot be listed is.
  Holidays holidays;
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    const fs::path notices = *folder / "wannianli" / "holidays";
    std::error_code error;
    const fs::file_status status = fs::status(notices, error);
    if (!fs::exists(status)) {
      if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        tell({notices.string(), 0, "cannot be read: " + error.message()});
      continue;
    }
    if (!fs::is_directory(status)) {
      tell({notices.string(), 0, "is not a folder"});
      continue;
    }
    std::vector<fs::path> files;
    std::vector<fs::path> misnamed;
    for (fs::directory_iterator entry(notices, error), end; !error && entry != end; entry.increment(error))
      if (entry->path().extension() == ".json")
        (YearOfName(entry->path().string()) ? files : misnamed).push_back(entry->path());
    if (error) {
      tell({notices.string(), 0, "cannot be listed: " + error.message()});
      continue;
    }
    std::sort(files.begin(), files.end());
    std::sort(misnamed.begin(), misnamed.end());
    // Each notice is the file of its year; any other *.json there is no
    // notice, and is not read as one.
    for (const fs::path& path : misnamed)
      tell({path.string(), 0, "is not named YEAR.json, for the year of its notice (e.g. 2027.json)"});
    for (const fs::path& path : files)
      if (const auto problem = holidays.AddFile(path.string())) tell(*problem);
  }
  return holidays;
}

}  // namespace wannianli
