// Runs the real nongli program and reads what it prints.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cuchar>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "commands.h"
#include "ics.h"
#include "text_layout.h"

namespace {

using Words = std::vector<std::string>;

// One run of nongli and what it must give: exit status, standard output and
// standard error.
struct Expected {
  Words arguments;
  int status;
  std::string out;
  std::string err;
};
// Variables set for a run; nullopt takes one out.
using Environment = std::map<std::string, std::optional<std::string>>;

struct Finished {
  int status = -1;  // the exit status, −1 when the program did not exit normally
  std::string out;
  std::string err;
};

std::string Joined(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The environment of the test with NO_COLOR, COLUMNS, NONGLI_TODAY,
// WANNIANLI_TODAY, TERM and the locale taken out, then `extra` added.
std::vector<std::string> EnvironmentWith(const Environment& extra) {
  static const std::vector<std::string> kTakenOut = {"NO_COLOR", "COLUMNS", "NONGLI_TODAY", "WANNIANLI_TODAY",
                                                     "TERM",     "LANG",    "LC_ALL",       "LC_MESSAGES"};
  std::vector<std::string> entries;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    if (std::find(kTakenOut.begin(), kTakenOut.end(), name) == kTakenOut.end() && !extra.contains(name))
      entries.push_back(entry);
  }
  for (const auto& [name, value] : extra)
    if (value) entries.push_back(name + "=" + *value);
  return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The data directories of a run: none that exists, so that no holiday file
// of the machine running the tests counts; a test that needs files sets
// XDG_DATA_HOME itself.
const Environment kNoDataFolders = {{"XDG_DATA_HOME", "/nonexistent/nongli-tests"},
                                    {"XDG_DATA_DIRS", "/nonexistent/nongli-tests"}};

// Runs nongli with today fixed at 2012-05-21 10:00 (unless `environment`
// says otherwise), no data directories, standard output on the file `stdoutPath` when given, or
// closed when that is "-" (then out stays empty), else read back.
Finished Nongli(const Words& arguments, const Environment& environment = {}, const char* stdoutPath = nullptr) {
  Environment settings = kNoDataFolders;
  settings["NONGLI_TODAY"] = "2012-05-21T10:00:00";
  for (const auto& [name, value] : environment) settings[name] = value;
  std::vector<std::string> argv = {NONGLI_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = EnvironmentWith(settings);

  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    if (stdoutPath && std::string(stdoutPath) == "-") {
      close(STDOUT_FILENO);
    } else if (stdoutPath) {
      const int file = open(stdoutPath, O_WRONLY);
      dup2(file, STDOUT_FILENO);
    } else {
      dup2(outPipe[1], STDOUT_FILENO);
    }
    dup2(errPipe[1], STDERR_FILENO);
    close(outPipe[0]);
    close(errPipe[0]);
    execve(argv[0].c_str(), Pointers(argv).data(), Pointers(envp).data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  Finished run;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  for (int open = 2; open > 0;) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, size_t(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs nongli with standard output on a pseudo-terminal, today fixed, with
// the given extra environment; the terminal is `columns` wide when given
// (else of no known size).
std::string NongliOnTerminal(const Words& arguments, const Environment& environment, int columns = 0) {
  std::vector<std::string> argv = {NONGLI_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  Environment settings = kNoDataFolders;
  settings["NONGLI_TODAY"] = "2012-05-21";
  for (const auto& [name, value] : environment) settings[name] = value;
  std::vector<std::string> envp = EnvironmentWith(settings);

  int master = -1;
  winsize size{};
  size.ws_row = 50;
  size.ws_col = static_cast<unsigned short>(columns);
  const pid_t child = forkpty(&master, nullptr, nullptr, columns > 0 ? &size : nullptr);
  if (child == 0) {
    execve(argv[0].c_str(), Pointers(argv).data(), Pointers(envp).data());
    _exit(127);
  }
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return out;
}

// The JSON document of a run with --json added, which must exit with status.
nlohmann::json JsonOf(Words arguments, int status = 0) {
  arguments.push_back("--json");
  const Finished run = Nongli(arguments);
  EXPECT_EQ(run.status, status) << Joined(arguments);
  const nlohmann::json document = nlohmann::json::parse(run.out, nullptr, false);
  EXPECT_TRUE(document.is_object()) << run.out;
  return document;
}

// Moon events without their Julian Days, which are checked on their own: the
// rest is compared whole.
nlohmann::json WithoutJulianDays(nlohmann::json events) {
  for (auto& event : events) {
    event.erase("julianDay");
    event.erase("tt");
  }
  return events;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++count;
  return count;
}

std::vector<std::string> Split(const std::string& text, char separator, bool skipEmpty = false) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    if (!skipEmpty || end > start) parts.push_back(text.substr(start, end - start));
  if (!skipEmpty || start < text.size()) parts.push_back(text.substr(start));
  return parts;
}

std::vector<std::string> LinesOf(const std::string& text) { return Split(text, '\n'); }

// The code points of a UTF-8 text.
std::u32string CodePoints(const std::string& text) {
  std::u32string points;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (size_t k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
    points.push_back(c);
    i += length;
  }
  return points;
}

// Terminal columns of a character, counted independently of the program:
// CJK ideographs and fullwidth forms take two.
int Columns(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF60) ? 2 : 1; }

int Columns(const std::string& text) {
  int columns = 0;
  for (const char32_t c : CodePoints(text)) columns += Columns(c);
  return columns;
}

// The words of a line, each with the column just after its last character.
std::vector<std::pair<std::string, int>> WordsWithRightEdges(const std::string& line) {
  std::vector<std::pair<std::string, int>> words;
  int column = 0;
  std::string word;
  for (size_t i = 0; i <= line.size();) {
    if (i == line.size() || line[i] == ' ') {
      if (!word.empty()) words.emplace_back(word, column);
      word.clear();
      column += 1;
      ++i;
      continue;
    }
    size_t length = 1;
    while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
    const std::string character = line.substr(i, length);
    word += character;
    column += Columns(character);
    i += length;
  }
  return words;
}

std::string Simplified(const std::string& line) {
  std::string text;
  for (const std::string& word : Split(line, ' ', true)) text += (text.empty() ? "" : " ") + word;
  return text;
}

// A month grid read back from the view: day → (lunar text, column 0..6), and
// whether every day number and lunar text stands right-aligned under a
// weekday head.
struct ReadGrid {
  std::map<int, std::pair<std::string, int>> days;
  bool aligned = true;
  int width = 0;
};

const std::string kSundayFirst = "日 一 二 三 四 五 六";
const std::string kMondayFirst = "一 二 三 四 五 六 日";

// The month `group` (0 the first) of the months side by side whose weekday
// heads come first in `lines`.
ReadGrid ReadMonth(const std::vector<std::string>& lines, const std::string& heads = kSundayFirst, size_t group = 0) {
  ReadGrid grid;
  size_t head = lines.size();
  for (size_t i = 0; i < lines.size() && head == lines.size(); ++i) {
    const std::string line = Simplified(lines[i]);
    std::string repeated = heads;
    while (repeated.size() < line.size()) repeated += " " + heads;
    if (!line.empty() && line == repeated) head = i;
  }
  if (head == lines.size()) {
    grid.aligned = false;
    return grid;
  }
  std::vector<int> edges;
  for (const auto& [word, edge] : WordsWithRightEdges(lines[head])) edges.push_back(edge);
  if (edges.size() < 7 * (group + 1)) {
    grid.aligned = false;
    return grid;
  }
  // The words of the month: right of the month before it, up to its last head.
  const int after = group > 0 ? edges[7 * group - 1] : -1;
  edges = std::vector<int>(edges.begin() + std::ptrdiff_t(7 * group), edges.begin() + std::ptrdiff_t(7 * group + 7));
  auto inMonth = [&](const std::vector<std::pair<std::string, int>>& words) {
    std::vector<std::pair<std::string, int>> kept;
    for (const auto& word : words)
      if (word.second > after && word.second <= edges.back()) kept.push_back(word);
    return kept;
  };
  for (const std::string& line : lines) grid.width = std::max(grid.width, Columns(line));
  // The weeks, down to the footer (节日, 节气, the legend) or a blank line.
  auto isWeek = [](const std::string& line) {
    const std::string text = Simplified(line);
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
  };
  for (size_t i = head + 1; i + 1 < lines.size() && isWeek(lines[i]); i += 2) {
    const auto numbers = inMonth(WordsWithRightEdges(lines[i]));
    const auto texts = inMonth(WordsWithRightEdges(lines[i + 1]));
    if (numbers.size() != texts.size()) grid.aligned = false;
    for (size_t k = 0; k < numbers.size() && k < texts.size(); ++k) {
      const auto column = std::find(edges.begin(), edges.end(), numbers[k].second) - edges.begin();
      if (column >= 7 || texts[k].second != numbers[k].second) grid.aligned = false;
      grid.days[std::stoi(numbers[k].first)] = {texts[k].first, int(column)};
    }
  }
  return grid;
}

// ------------------------------------------------------------- month views

// The columns of a text are those the C library gives in a UTF-8 locale,
// for the characters DisplayWidth answers without loading one (ASCII, the
// CJK unified ideographs) as for the others.
TEST(NongliLayout, ColumnsAsTheCLibraryCountsThem) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
  ASSERT_NE(utf8, locale_t(nullptr));
  const locale_t previous = uselocale(utf8);
  const auto utf8Text = [](char32_t c) {
    std::mbstate_t state{};
    std::string text(MB_CUR_MAX, '\0');
    text.resize(std::c32rtomb(text.data(), c, &state));
    return text;
  };
  std::vector<std::pair<std::string, int>> cases;
  for (char32_t c = 1; c < 0x80; ++c) cases.emplace_back(utf8Text(c), std::max(wcwidth(wchar_t(c)), 0));
  for (char32_t c = 0x4E00; c <= 0x9FFF; ++c) cases.emplace_back(utf8Text(c), std::max(wcwidth(wchar_t(c)), 0));
  for (const char32_t c : {0x3000, 0xFF01, 0x2026, 0x00E9, 0x0301, 0x3400, 0x20000, 0x1F600})
    cases.emplace_back(utf8Text(c), std::max(wcwidth(wchar_t(c)), 0));
  uselocale(previous);
  freelocale(utf8);
  for (const auto& [text, columns] : cases) ASSERT_EQ(DisplayWidth(text), columns) << text;
  // A NUL and bytes that are no UTF-8 take a column each.
  EXPECT_EQ(DisplayWidth(std::string_view("a\0b", 3)), 3);
  EXPECT_EQ(DisplayWidth("\xff\xe4\xb8"), 3);
  EXPECT_EQ(DisplayWidth("农历:壬辰(龙)年"), 15);
}

TEST(NongliMonthView, GridTextsUnderTheirWeekdaysAligned) {
  const struct {
    int year, month;
    int firstColumn;  // of the 1st, 0 = Sunday
    size_t days;
    std::map<int, std::string> lunar;
    std::string lunarMonths;
  } cases[] = {
      {2012, 5, 2, 31, {{1, "十一"}, {20, "小满"}, {21, "闰四月"}, {22, "初二"}}, "农历:壬辰(龙)年闰四月小21日始"},
      {2012, 4, 0, 30, {{1, "十一"}, {4, "清明"}, {21, "四月"}}, "农历:壬辰(龙)年四月大21日始"},
      {2012, 1, 0, 31, {{1, "初八"}, {23, "春节"}}, "农历:壬辰(龙)年正月大23日始"},
      // The month over the grid and in its cell are written alike.
      {2012, 12, 6, 31, {{13, "冬月"}, {21, "冬至"}, {14, "初二"}}, "农历:壬辰(龙)年冬月大13日始"},
      {2013, 1, 2, 31, {{12, "腊月"}, {20, "大寒"}}, "农历:壬辰(龙)年腊月小12日始"},
      {2033, 12, 4, 31, {{22, "闰冬月"}, {21, "冬至"}}, "农历:癸丑(牛)年闰冬月小22日始"},
      {2012, 2, 3, 29, {{4, "立春"}}, ""},
      // No lunar month begins in February 2014: the month in progress.
      {2014, 2, 6, 28, {{4, "立春"}}, "农历:甲午(马)年正月小"},
      // Two lunar months begin in January 2014, each named with its own year
      // (one per line: both do not fit over the grid).
      {2014, 1, 3, 31, {{1, "腊月"}, {31, "春节"}}, "农历:癸巳(蛇)年腊月大1日始\n      甲午(马)年正月小31日始"},
      {1600, 1, 6, 31, {}, "农历:己亥(猪)年腊月大16日始"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    const Finished run = Nongli({std::to_string(c.year), std::to_string(c.month)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with(" ") &&
                Contains(run.out, std::to_string(c.year) + "年" + std::to_string(c.month) + "月"));
    EXPECT_TRUE(Contains(run.out, c.lunarMonths)) << run.out;
    const ReadGrid grid = ReadMonth(LinesOf(run.out));
    EXPECT_TRUE(grid.aligned) << run.out;
    ASSERT_EQ(grid.days.size(), c.days) << run.out;
    EXPECT_EQ(grid.days.at(1).second, c.firstColumn);
    for (const auto& [day, text] : c.lunar) EXPECT_EQ(grid.days.at(day).first, text) << day;
  }
}

TEST(NongliMonthView, TodayWithPanelAndColoursOnlyWhenAsked) {
  // No arguments: the month of today, then today's panel lines.
  const Finished today = Nongli({});
  ASSERT_EQ(today.status, 0);
  EXPECT_EQ(today.out, Nongli({"2012", "5"}).out +
                           "\n日期  2012-05-21  今天\n农历  壬辰(龙)年闰四月初一\n"
                           "干支  壬辰年 乙巳月 壬午日\n纳音  常流水\n");
  EXPECT_FALSE(Contains(today.out, "\x1b"));  // not a terminal

  const std::string colored = Nongli({"--color=always"}).out;
  // Today's cell reversed, both lines, the whole width of the cell.
  EXPECT_TRUE(Contains(colored, "\x1b[7m    21\x1b[0m"));
  EXPECT_TRUE(Contains(colored, "\x1b[7m闰四月\x1b[0m"));
  EXPECT_EQ(Count(colored, "\x1b[7m"), 2u);
  EXPECT_TRUE(Contains(colored, "\x1b[31m小满\x1b[0m"));
  EXPECT_TRUE(Contains(colored, "\x1b[31m立夏\x1b[0m"));
  EXPECT_FALSE(Contains(colored, "\x1b[31m十一"));
  EXPECT_FALSE(Contains(Nongli({"--color=never"}, {{"NONGLI_TODAY", "2012-05-21"}}).out, "\x1b"));

  // On a terminal: coloured unless NO_COLOR is set.
  const std::string terminal = NongliOnTerminal({}, {});
  EXPECT_TRUE(Contains(terminal, "\x1b[31m小满")) << terminal;
  EXPECT_TRUE(Contains(terminal, "\x1b[7m"));
  const std::string plain = NongliOnTerminal({}, {{"NO_COLOR", "1"}});
  EXPECT_TRUE(Contains(plain, "小满"));
  EXPECT_FALSE(Contains(plain, "\x1b"));
}

// The titles of the months on each line of a view that has any, e.g.
// {"2033年10月", "2033年11月", "2033年12月"}.
std::vector<std::vector<std::string>> TitleRows(const std::string& view) {
  std::vector<std::vector<std::string>> rows;
  const std::regex title("[0-9]{4}年[0-9]{1,2}月");
  for (const std::string& line : LinesOf(view)) {
    std::vector<std::string> titles;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), title); it != std::sregex_iterator(); ++it)
      titles.push_back(it->str());
    if (!titles.empty()) rows.push_back(titles);
  }
  return rows;
}

int WidestLine(const std::string& text) {
  int widest = 0;
  for (const std::string& line : LinesOf(text)) widest = std::max(widest, Columns(line));
  return widest;
}

// A month of a view of several, read on its own: the one with `title`.
ReadGrid ReadMonthOf(const std::string& view, const std::string& title, const std::string& heads = kSundayFirst) {
  const std::vector<std::string> lines = LinesOf(view);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto titles = TitleRows(lines[i]);
    if (titles.empty()) continue;
    const auto at = std::find(titles.front().begin(), titles.front().end(), title);
    if (at == titles.front().end()) continue;
    return ReadMonth(std::vector<std::string>(lines.begin() + std::ptrdiff_t(i), lines.end()), heads,
                     size_t(at - titles.front().begin()));
  }
  return {{}, false, 0};
}

// The year view lays as many months side by side as the terminal's width
// holds (a month of 2033, with 闰冬月 in December, is 36 columns, two blanks
// between months); when only one fits, one under another as the month view
// draws them.
TEST(NongliYearView, AsManyMonthsAcrossAsTheWidthHolds) {
  const struct {
    int columns;
    size_t across;
  } cases[] = {{40, 1}, {73, 1}, {74, 2}, {111, 2}, {112, 3}, {149, 3}, {150, 4}, {200, 5}, {500, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    const Finished run = Nongli({"2033"}, {{"COLUMNS", std::to_string(c.columns)}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = TitleRows(run.out);
    size_t months = 0;
    for (const auto& row : rows) {
      months += row.size();
      EXPECT_LE(row.size(), c.across);
    }
    EXPECT_EQ(months, 12u);
    EXPECT_EQ(rows.front().size(), c.across);
    EXPECT_EQ(rows.front().front(), "2033年1月");
    if (c.across > 1) {
      EXPECT_LE(WidestLine(run.out), c.columns) << run.out;
    }
    // December read as a month on its own: 22 December opens 闰冬月, under
    // its Thursday, the day numbers aligned with their texts.
    const ReadGrid december = ReadMonthOf(run.out, "2033年12月");
    EXPECT_TRUE(december.aligned) << run.out;
    ASSERT_EQ(december.days.size(), 31u) << run.out;
    EXPECT_EQ(december.days.at(22).first, "闰冬月");
    EXPECT_EQ(december.days.at(22).second, 4);
  }
  // The title of the year over the months.
  EXPECT_TRUE(std::regex_search(Nongli({"2033"}, {{"COLUMNS", "150"}}).out, std::regex("^ +2033年\n\n")));

  // The terminal's own width comes before COLUMNS.
  const std::string terminal = NongliOnTerminal({"2033", "--color=never"}, {{"COLUMNS", "80"}}, 112);
  EXPECT_EQ(TitleRows(terminal).front().size(), 3u) << terminal;
  EXPECT_EQ(TitleRows(NongliOnTerminal({"2033"}, {{"COLUMNS", "112"}})).front().size(), 3u);
}

// cal's habits: MONTH YEAR besides YEAR MONTH, -y for this year, -3 for
// three months, -m for weeks that begin on Monday.
TEST(NongliCalHabits, MonthYearThreeMonthsWholeYearAndMonday) {
  const std::string may = Nongli({"2012", "5"}).out;
  const struct {
    Words arguments;
    Words same;
  } alike[] = {
      {{"5", "2012"}, {"2012", "5"}},
      {{"12", "2026"}, {"2026", "12"}},
      {{"1", "1600"}, {"1600", "1"}},
      {{"-y"}, {"2012"}},
      {{"--year"}, {"2012"}},
      {{"-y", "2013"}, {"2013"}},
      {{"2013", "-y"}, {"2013"}},
      {{"-3"}, {"-3", "2012", "5"}},
      {{"-3", "5", "2012"}, {"--three", "2012", "5"}},
      {{"-m", "12", "2026"}, {"2026", "12", "--monday"}},
      {{"-3m"}, {"-m", "-3", "2012", "5"}},
      {{"-my", "2012"}, {"2012", "-m", "--year"}},
      // The letters of Debian's cal: -M Monday first, -1 one month, -A and
      // -B months after and before (in the same word or the next; negative
      // ones take months off), a bare --color meaning always.
      {{"-M", "12", "2026"}, {"-m", "12", "2026"}},
      {{"-1"}, {}},
      {{"-1", "2012", "5"}, {"2012", "5"}},
      {{"-A", "1", "-B", "1", "2012", "5"}, {"-3", "2012", "5"}},
      {{"-A1", "-B1"}, {"-3"}},
      {{"-3", "-A0", "-B", "0"}, {"-3"}},
      {{"-3", "-A-1", "-B-1"}, {"2012", "5"}},
      {{"--after=1", "--before", "1", "2012", "5"}, {"-3", "2012", "5"}},
      {{"--color", "2012", "5"}, {"--color=always", "2012", "5"}},
      {{"2012", "5", "--color"}, {"--color=always", "2012", "5"}},
      {{"--color", "never", "2012", "5"}, {"2012", "5"}},
  };
  for (const auto& c : alike) {
    SCOPED_TRACE(Joined(c.arguments));
    const Finished run = Nongli(c.arguments, {{"COLUMNS", "120"}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Nongli(c.same, {{"COLUMNS", "120"}}).out);
  }

  // -A and -B around a month or a year, as many side by side as fit; the
  // calendar's first and last months have no neighbour outside it.
  const struct {
    Words arguments;
    int columns;
    std::vector<std::vector<std::string>> rows;
  } more[] = {
      {{"-A", "3", "2012", "11"}, 160, {{"2012年11月", "2012年12月", "2013年1月", "2013年2月"}}},
      {{"-y", "-B2", "-A-10", "2013"}, 120, {{"2012年11月", "2012年12月", "2013年1月"}, {"2013年2月"}}},
      {{"-B", "3", "1600", "2"}, 120, {{"1600年1月", "1600年2月"}}},
      {{"-A", "5", "9999", "11"}, 120, {{"9999年11月", "9999年12月"}}},
  };
  for (const auto& c : more) {
    SCOPED_TRACE(Joined(c.arguments) + " at " + std::to_string(c.columns));
    const Finished run = Nongli(c.arguments, {{"COLUMNS", std::to_string(c.columns)}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TitleRows(run.out), c.rows) << run.out;
  }

  // -j numbers the days from 1 January: 1 March 2012 is day 61 of a leap
  // year, in the grid where 1 stands without -j.
  const std::string march = Nongli({"2012", "3"}).out, marchDays = Nongli({"-j", "2012", "3"}).out;
  EXPECT_EQ(ReadMonth(LinesOf(marchDays)).days.at(61).second, ReadMonth(LinesOf(march)).days.at(1).second);
  EXPECT_EQ(ReadMonth(LinesOf(marchDays)).days.at(91).second, ReadMonth(LinesOf(march)).days.at(31).second);

  // A long lunar text widens its own column only: 闰二月 on 22 March 2023.
  EXPECT_EQ(WidestLine(Nongli({"2023", "3"}).out), 36);

  // -3: April, May and June side by side, or as many as fit.
  const struct {
    Words arguments;
    int columns;
    std::vector<std::vector<std::string>> rows;
  } three[] = {
      {{"-3"}, 120, {{"2012年4月", "2012年5月", "2012年6月"}}},
      {{"-3"}, 80, {{"2012年4月", "2012年5月"}, {"2012年6月"}}},
      {{"-3", "2013", "1"}, 200, {{"2012年12月", "2013年1月", "2013年2月"}}},
      {{"-3"}, 60, {{"2012年4月"}, {"2012年5月"}, {"2012年6月"}}},
      // The calendar's first and last months have no neighbour outside it.
      {{"-3", "1600", "1"}, 120, {{"1600年1月", "1600年2月"}}},
      {{"-3", "9999", "12"}, 120, {{"9999年11月", "9999年12月"}}},
  };
  for (const auto& c : three) {
    SCOPED_TRACE(Joined(c.arguments) + " at " + std::to_string(c.columns));
    const Finished run = Nongli(c.arguments, {{"COLUMNS", std::to_string(c.columns)}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TitleRows(run.out), c.rows) << run.out;
    EXPECT_LE(WidestLine(run.out), std::max(c.columns, 48));
  }
  // One under another, each month is drawn as nongli YEAR MONTH draws it.
  EXPECT_TRUE(Contains(Nongli({"-3"}, {{"COLUMNS", "60"}}).out, "\n" + may + "\n")) << may;

  // Monday first: 1 May 2012, a Tuesday, in the second column; the heads
  // from 一 to 日; also in the year view and in -3.
  const struct {
    Words arguments;
    std::string title;
  } monday[] = {
      {{"2012", "5", "-m"}, "2012年5月"},
      {{"-m", "-y"}, "2012年5月"},
      {{"-m", "-3"}, "2012年5月"},
  };
  for (const auto& c : monday) {
    SCOPED_TRACE(Joined(c.arguments));
    const std::string view = Nongli(c.arguments, {{"COLUMNS", "150"}}).out;
    for (const std::string& line : LinesOf(view)) EXPECT_FALSE(Simplified(line).starts_with(kSundayFirst)) << view;
    const ReadGrid grid = ReadMonthOf(view, c.title, kMondayFirst);
    EXPECT_TRUE(grid.aligned) << view;
    ASSERT_EQ(grid.days.size(), 31u) << view;
    EXPECT_EQ(grid.days.at(1).second, 1);
    EXPECT_EQ(grid.days.at(6).second, 6);  // a Sunday, last
    EXPECT_EQ(grid.days.at(21).first, "闰四月");
  }
  EXPECT_EQ(ReadMonth(LinesOf(may)).days.at(1).second, 2);

  // A year of Monday-first months three or four across stays short.
  const Finished wide = Nongli({"-y", "-m"}, {{"COLUMNS", "150"}});
  EXPECT_GE(TitleRows(wide.out).front().size(), 3u);
  EXPECT_LE(LinesOf(wide.out).size(), 66u);  // 65 lines and the empty text after the last line break

  const Expected refused[] = {
      {{"-3", "2012"}, 2, "", "nongli: -3 shows three months around one; give YEAR MONTH, or nothing for this month\n"},
      {{"-y", "2012", "5"}, 2, "", "nongli: -y shows a whole year; give YEAR alone, or nothing for this year\n"},
      {{"-3", "-y"}, 2, "", "nongli: -3 shows three months and -y a whole year; give one of them\n"},
      {{"-1", "-3"}, 2, "", "nongli: -1 shows one month and -3 three months; give one of them\n"},
      {{"-1", "2012"}, 2, "", "nongli: -1 shows one month; give YEAR MONTH, or nothing for this month\n"},
      {{"-A", "x"}, 2, "", "nongli: --after 'x' is not a number of months; give a whole number from -1200 to 1200\n"},
      {{"-B1201"},
       2,
       "",
       "nongli: --before '1201' is not a number of months; give a whole number from -1200 to 1200\n"},
      {{"-A", "-3", "-B", "-1", "2012", "5"},
       2,
       "",
       "nongli: -A and -B leave no month of the calendar (years 1600 to 9999) to show\n"},
      {{"-B", "1", "1600", "1", "--color=sometimes"},
       2,
       "",
       "nongli: 'sometimes' is not a colour choice; give --color=auto, --color=always or --color=never\n"},
      {{"12", "13"}, 2, "", "nongli: '13' is not a year from 1600 to 9999\n"},
      {{"13", "2026"}, 2, "", "nongli: '13' is not a month; give a month from 1 to 12\n"},
      {{"12", "10000"}, 2, "", "nongli: '10000' is not a year from 1600 to 9999\n"},
  };
  for (const auto& c : refused) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << Joined(c.arguments);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// --------------------------------------------------------------- day panel

TEST(NongliDay, AllPanelTexts) {
  const struct {
    Words arguments;
    Words lines;
  } cases[] = {
      {{"day", "2012-12-21", "--time", "00:30:00"},
       {"日期  2012-12-21", "农历  壬辰(龙)年冬月初九", "干支  壬辰年 壬子月 丙辰日", "纳音  常流水",
        "时辰  戊子 己丑 庚寅 辛卯 壬辰 癸巳 甲午 乙未 丙申 丁酉 戊戌 己亥", "八字  壬辰年 壬子月 丙辰日 戊子时",
        "节气  冬至 19:12"}},
      {{"day", "2034-01-05"}, {"农历  癸丑(牛)年闰冬月十五", "节气  小寒 15:05"}},
      // From 23:00 the eight characters move to the next day's name.
      {{"day", "2012-12-12", "--time=23:30:00"}, {"干支  壬辰年 壬子月 丁未日", "八字  壬辰年 壬子月 戊申日 壬子时"}},
      {{"day", "2012-12-12", "--time", "22:59:59"}, {"八字  壬辰年 壬子月 丁未日 辛亥时"}},
      {{"day", "2012年1月20日"}, {"农历  辛卯(兔)年腊月廿七", "干支  辛卯年 辛丑月 庚辰日", "纳音  松柏木"}},
      {{"day", "2012-05-21"}, {"日期  2012-05-21  今天"}},
      // The festivals of the day, last, only on a festival.
      {{"day", "2024-02-10"}, {"农历  甲辰(龙)年正月初一", "节日  春节"}},
      // A term and a festival: the term, then the festival.
      {{"day", "2025-04-04"}, {"节气  清明 20:49", "节日  清明节"}},
      {{"day", "2020-10-01"}, {"节日  中秋 国庆节"}},
      {{"day", "2024-02-09"}, {"节日  除夕"}},
      // A day off by notice: last, after the festivals.
      {{"day", "2024-02-10"}, {"节日  春节", "假日  春节 休"}},
      {{"day", "2024-02-04"}, {"节气  立春 16:27", "假日  春节调休 班"}},
      // The last day of the range, late: the next day's name still comes.
      {{"day", "9999-12-31", "--time", "23:30:00"}, {"日期  9999-12-31"}},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    for (const std::string& line : c.lines)
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << run.out;
    // Six lines always, then the term on a term's day, then the festivals
    // on a festival, then the day off or working day by notice, then the
    // almanac, nothing else (the last text is the empty one after the last
    // line break).
    const bool term = Contains(run.out, "节气"), festival = Contains(run.out, "节日"),
               holiday = Contains(run.out, "假日");
    const size_t almanac = size_t(
        std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("建除  "); }) -
        lines.begin());
    ASSERT_EQ(almanac, 6u + (term ? 1 : 0) + (festival ? 1 : 0) + (holiday ? 1 : 0)) << run.out;
    if (term) {
      EXPECT_TRUE(lines[6].starts_with("节气  ")) << run.out;
    }
    if (festival) {
      EXPECT_TRUE(lines[almanac - (holiday ? 2 : 1)].starts_with("节日  ")) << run.out;
    }
    if (holiday) {
      EXPECT_TRUE(lines[almanac - 1].starts_with("假日  ")) << run.out;
    }
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("月相  ")) << run.out;
  }
  EXPECT_FALSE(Contains(Nongli({"day", "2012-12-21"}).out, "节日"));
  EXPECT_FALSE(Contains(Nongli({"day", "2012-12-20"}).out, "节气"));
}

// The 纳音 beside a day is that of the year pillar shown, which changes at
// 立春, not with the Gregorian year.
TEST(NongliDay, NayinOfTheYearPillarShown) {
  const struct {
    std::string date;
    std::string yearPillar, nayin;
  } cases[] = {
      {"2012-01-20", "辛卯年", "松柏木"},  // before 立春: the year before's pillar
      {"2012-02-03", "辛卯年", "松柏木"},
      {"2012-02-04", "壬辰年", "常流水"},  // the day of 立春
      {"1600-01-01", "己亥年", "平地木"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const std::string text = Nongli({"day", c.date}).out;
    EXPECT_TRUE(Contains(text, "\n干支  " + c.yearPillar + " ")) << text;
    EXPECT_TRUE(Contains(text, "\n纳音  " + c.nayin + "\n")) << text;
    const nlohmann::json day = nlohmann::json::parse(Nongli({"day", c.date, "--json"}).out);
    EXPECT_EQ(day["nayin"], c.nayin);
    EXPECT_TRUE(day["ganzhi"].get<std::string>().starts_with(c.yearPillar));
    for (const Words& bazi : {Words{"bazi", c.date, "--json"}, Words{"bazi", c.date, "12", "--json"}}) {
      const nlohmann::json document = nlohmann::json::parse(Nongli(bazi).out);
      EXPECT_EQ(document["nayin"], c.nayin) << Joined(bazi);
    }
  }
}

// The solar term of a day with its local time, as nongli terms gives it:
// China's zone time, Beijing's local mean time before 1928, by the scale
// chosen.
TEST(NongliDay, TheSolarTermOfTheDayWithItsLocalTime) {
  const struct {
    Words arguments;
    std::string line;  // empty: no term on the day
    int index;
    std::string offset;  // of the local time in JSON
  } cases[] = {
      {{"day", "2012-12-21"}, "节气  冬至 19:12", 23, "+08:00"},
      {{"day", "1900-12-22"}, "节气  冬至 14:27", 23, "+07:45:40"},
      {{"day", "1927-12-23"}, "节气  冬至 04:04", 23, "+07:45:40"},
      {{"day", "1928-01-06"}, "节气  小寒 21:31", 0, "+08:00"},
      {{"day", "2024-02-04"}, "节气  立春 16:27", 2, "+08:00"},
      {{"day", "2021-12-22"}, "节气  冬至 00:00", 23, "+08:00"},
      {{"day", "2021-12-21", "--ut"}, "节气  冬至 23:59", 23, "+08:00"},
      {{"day", "2021-12-21"}, "", 0, ""},
      {{"day", "2012-12-20"}, "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const Finished text = Nongli(c.arguments);
    ASSERT_EQ(text.status, 0) << text.err;
    Words json = c.arguments;
    json.push_back("--json");
    const nlohmann::json term = nlohmann::json::parse(Nongli(json).out)["term"];
    if (c.line.empty()) {
      EXPECT_FALSE(Contains(text.out, "节气")) << text.out;
      EXPECT_TRUE(term.is_null()) << term;
      continue;
    }
    EXPECT_TRUE(Contains(text.out, "\n" + c.line)) << text.out;
    ASSERT_TRUE(term.is_object()) << term;
    EXPECT_EQ(term.size(), 6u) << term;  // date, index, julianDay, local, name, tt
    // The instant in TT: the Julian Day itself by default, ΔT later in UT.
    if (!Contains(Joined(c.arguments), "--ut")) {
      EXPECT_EQ(term["tt"], term["julianDay"]);
    }
    EXPECT_EQ(term["index"], c.index);
    EXPECT_EQ(term["name"], c.line.substr(std::string("节气  ").size(), std::string("冬至").size()));
    // The same local time as the year's list of terms, to the second.
    const std::string& date = c.arguments[1];
    Words terms = {"terms", date.substr(0, 4), "--json"};
    if (Contains(Joined(c.arguments), "--ut")) terms.push_back("--ut");
    const nlohmann::json listed = nlohmann::json::parse(Nongli(terms).out)["terms"][size_t(c.index)];
    EXPECT_EQ(term, listed);
    const std::string local = term["local"].get<std::string>();
    EXPECT_TRUE(local.starts_with(date + "T")) << term;
    EXPECT_TRUE(local.ends_with(c.offset)) << term;
    EXPECT_EQ(term["date"], date);
    EXPECT_TRUE(Contains(text.out, c.line.substr(0, c.line.size() - 5) + local.substr(11, 5) + "\n")) << text.out;
  }
}

// The almanac of a day, after the panel's other lines: 2026-02-17 is a 壬戌
// day of the 寅 month (成, 司命, 冲 丙辰, 煞北) and a Tuesday (室); 冬至 opens
// 数九, the third 庚 day from 夏至 三伏; the day of a phase gives its time.
TEST(NongliAlmanac, TheAlmanacOfADay) {
  const struct {
    Words arguments;
    // The almanac's lines from 建除 on, all of them; or some of them when
    // the first is not 建除.
    std::vector<std::string> lines;
  } cases[] = {
      {{"day", "2026-02-17"},
       {"建除  成", "值神  司命 黄道", "冲煞  冲龙（丙辰） 煞北", "星宿  室火猪 吉",
        "彭祖  壬不泱水更难提防 戌不吃犬作怪上床", "物候  鱼陟负冰", "数九  七九第5天", "月相  新月  朔 20:02"}},
      {{"day", "2026-02-17", "--script=traditional"},
       {"建除  成", "值神  司命 黃道", "沖煞  沖龍（丙辰） 煞北", "星宿  室火豬 吉",
        "彭祖  壬不泱水更難提防 戌不吃犬作怪上床", "物候  魚陟負冰", "數九  七九第5天", "月相  新月  朔 20:02"}},
      // The day before 冬至: no 数九; a spirit of the black path.
      {{"day", "2025-12-20"},
       {"建除  闭", "值神  朱雀 黑道", "冲煞  冲蛇（丁巳） 煞西", "星宿  女土蝠 凶",
        "彭祖  癸不词讼理弱敌强 亥不嫁娶不利新郎", "物候  荔挺出", "月相  新月  朔 09:44"}},
      {{"day", "2025-12-21"}, {"数九  一九第1天", "月相  蛾眉月"}},
      {{"day", "2026-03-11"}, {"数九  九九第9天"}},
      {{"day", "2025-07-22"}, {"三伏  初伏第3天", "月相  残月"}},
      {{"day", "2025-08-09"}, {"三伏  末伏第1天"}},
      // A full moon; by universal time two minutes earlier.
      {{"day", "2026-03-03"}, {"月相  满月  望 19:39"}},
      {{"day", "2026-03-03", "--ut"}, {"月相  满月  望 19:37"}},
      // Before 1928 in Beijing's local mean time, computed also where the
      // printed calendars give no times.
      {{"day", "1900-01-16", "--historical"}, {"数九  三九第8天", "月相  满月  望 02:53"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const Finished run = Nongli(c.arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    const auto almanac =
        std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("建除  "); });
    const std::vector<std::string> shown(almanac, lines.end() - 1);
    if (c.lines.front().starts_with("建除")) {
      EXPECT_EQ(shown, c.lines) << run.out;
    } else {
      for (const std::string& line : c.lines)
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line << "\n" << run.out;
    }
  }

  // The same in JSON, every member.
  nlohmann::json almanac = JsonOf({"day", "2026-02-17"})["almanac"];
  almanac["moonEvents"] = WithoutJulianDays(almanac["moonEvents"]);
  EXPECT_EQ(almanac, nlohmann::json::parse(R"({
      "duty": "成", "spirit": "司命", "yellowPath": true, "clash": "龙", "clashGanzhi": "丙辰", "sha": "北",
      "mansion": "室", "mansionName": "室火猪", "pengzu": ["壬不泱水更难提防", "戌不吃犬作怪上床"],
      "pentad": "鱼陟负冰", "nine": {"name": "七九", "day": 5}, "dogDays": null, "moonPhase": "新月",
      "moonEvents": [{"phase": "朔", "time": "2026-02-17T20:02:00+08:00"}]})"));
  const nlohmann::json traditional = JsonOf({"day", "2026-02-17", "--script=traditional"})["almanac"];
  EXPECT_EQ(traditional["clash"], "龍");
  EXPECT_EQ(traditional["mansionName"], "室火豬");
  EXPECT_EQ(traditional["pengzu"][0], "壬不泱水更難提防");
  const struct {
    Words arguments;
    std::string member;
    nlohmann::json value;
  } members[] = {
      {{"day", "2025-12-21"}, "nine", {{"name", "一九"}, {"day", 1}}},
      {{"day", "2025-12-20"}, "nine", nullptr},
      {{"day", "2025-12-20"}, "yellowPath", false},
      {{"day", "2025-07-22"}, "dogDays", {{"name", "初伏"}, {"day", 3}}},
      {{"day", "2025-08-19"}, "dogDays", nullptr},
      {{"day", "2026-03-03"}, "moonPhase", "满月"},
      {{"day", "2026-03-03"}, "moonEvents", {{{"phase", "望"}, {"time", "2026-03-03T19:39:00+08:00"}}}},
      {{"day", "2026-03-03", "--ut"}, "moonEvents", {{{"phase", "望"}, {"time", "2026-03-03T19:37:00+08:00"}}}},
      {{"day", "2026-03-04"}, "moonEvents", nlohmann::json::array()},
      {{"day", "1900-01-16"}, "moonEvents", {{{"phase", "望"}, {"time", "1900-01-16T02:53:00+07:45:40"}}}},
  };
  for (const auto& m : members) {
    const nlohmann::json value = JsonOf(m.arguments)["almanac"][m.member];
    EXPECT_EQ(m.member == "moonEvents" ? WithoutJulianDays(value) : value, m.value) << Joined(m.arguments);
  }
}

// nongli moon: the four phases of a year or month, one per line, with the
// local time; the same in JSON.
TEST(NongliMoon, ThePhasesOfAYearOrAMonth) {
  const Expected cases[] = {
      {{"moon", "2026", "3"},
       0,
       "2026-03-03 二 19:39 望\n2026-03-11 三 17:39 下弦\n2026-03-19 四 09:24 朔\n2026-03-26 四 03:18 上弦\n",
       ""},
      {{"moon", "2026", "3", "--ut"},
       0,
       "2026-03-03 二 19:37 望\n2026-03-11 三 17:38 下弦\n2026-03-19 四 09:23 朔\n2026-03-26 四 03:17 上弦\n",
       ""},
      // Beijing's local mean time before 1928.
      {{"moon", "1900", "1"},
       0,
       "1900-01-01 一 21:37 朔\n1900-01-08 一 13:25 上弦\n1900-01-16 二 02:53 望\n1900-01-24 三 07:38 下弦\n"
       "1900-01-31 三 09:08 朔\n",
       ""},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << Joined(c.arguments);
    EXPECT_EQ(run.out, c.out) << Joined(c.arguments);
    EXPECT_EQ(run.err, c.err);
  }
  // A year: the months' lines one after another.
  const std::string year = Nongli({"moon", "2026"}).out;
  EXPECT_EQ(Count(year, "\n"), 50u);
  EXPECT_EQ(Count(year, " 望\n"), 13u);  // a blue moon in May
  EXPECT_TRUE(Contains(year, "\n" + Nongli({"moon", "2026", "3"}).out)) << year;
  nlohmann::json march = JsonOf({"moon", "2026", "3"});
  // Each event's Julian Day in the reckoning's scale and in TT: the same by
  // default, ΔT (69 s) apart in universal time.
  EXPECT_EQ(march["phases"][0]["tt"], march["phases"][0]["julianDay"]);
  const nlohmann::json ut = JsonOf({"moon", "2026", "3", "--ut"})["phases"][0];
  EXPECT_NEAR((ut["tt"].get<double>() - ut["julianDay"].get<double>()) * 86400, 69.1, 1.0);
  march["phases"] = WithoutJulianDays(march["phases"]);
  EXPECT_EQ(march, nlohmann::json::parse(R"({"version": 1, "year": 2026, "month": 3,
      "phases": [{"phase": "望", "time": "2026-03-03T19:39:00+08:00"}, {"phase": "下弦", "time": "2026-03-11T17:39:00+08:00"},
                 {"phase": "朔", "time": "2026-03-19T09:24:00+08:00"}, {"phase": "上弦", "time": "2026-03-26T03:18:00+08:00"}]})"));
  EXPECT_EQ(JsonOf({"moon", "2026"})["phases"].size(), 50u);
}

// Year and month pillars of a moment change at the instant of the term
// (立春 on 2024-02-04 at 16:27, 小寒 on 2034-01-05 at 15:05); those of a day
// on the term's day, from midnight.  bazi DATE HOUR takes the moment the
// double-hour begins on DATE, 子 at its midnight.
TEST(NongliBazi, PillarsOfAMomentChangeAtTheInstantOfTheTerm) {
  const struct {
    Words arguments;
    std::string out;
  } bazi[] = {
      {{"bazi", "2024-02-04"}, "甲辰年 丙寅月 戊戌日\n"},
      {{"bazi", "2024-02-04", "1"}, "癸卯年 乙丑月 戊戌日 壬子时\n"},   // 00:00, still 戊戌
      {{"bazi", "2024-02-04", "6"}, "癸卯年 乙丑月 戊戌日 丁巳时\n"},   // 09:00
      {{"bazi", "2024-02-04", "9"}, "癸卯年 乙丑月 戊戌日 庚申时\n"},   // 15:00, before 16:27
      {{"bazi", "2024-02-04", "10"}, "甲辰年 丙寅月 戊戌日 辛酉时\n"},  // 17:00
      {{"bazi", "2034-01-05"}, "癸丑年 乙丑月 辛酉日\n"},
      {{"bazi", "2034-01-05", "9"}, "癸丑年 甲子月 辛酉日 丙申时\n"},   // 15:00, before 15:05
      {{"bazi", "2034-01-05", "10"}, "癸丑年 乙丑月 辛酉日 丁酉时\n"},  // 17:00
  };
  for (const auto& c : bazi) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, 0) << Joined(c.arguments);
    EXPECT_EQ(run.out, c.out) << Joined(c.arguments);
  }
  const nlohmann::json morning = JsonOf({"bazi", "2024-02-04", "6"});
  EXPECT_EQ(morning["ganzhi"], "甲辰年 丙寅月 戊戌日");
  EXPECT_EQ(morning["bazi"], "癸卯年 乙丑月 戊戌日 丁巳时");

  const struct {
    std::string time;
    std::string bazi;
  } day[] = {
      {"10:00", "癸卯年 乙丑月 戊戌日 丁巳时"},
      {"16:27:00", "癸卯年 乙丑月 戊戌日 庚申时"},
      {"17:00", "甲辰年 丙寅月 戊戌日 辛酉时"},
  };
  for (const auto& c : day) {
    SCOPED_TRACE(c.time);
    const std::vector<std::string> lines = LinesOf(Nongli({"day", "2024-02-04", "--time", c.time}).out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "八字  " + c.bazi), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "干支  甲辰年 丙寅月 戊戌日"), lines.end());
    const nlohmann::json document = JsonOf({"day", "2024-02-04", "--time", c.time});
    EXPECT_EQ(document["bazi"], c.bazi);
    EXPECT_EQ(document["ganzhi"], "甲辰年 丙寅月 戊戌日");
  }
}

// ----------------------------------------------------------- month names

// 冬月 and 腊月 in every output: the day panel, today's panel under the month,
// JSON, lunar, the year table and the iCalendar file.
TEST(NongliMonthStyle, ElevenAndTwelveAreWinterAndLaMonthsEverywhere) {
  const struct {
    std::string date;
    std::string lunar;
  } cases[] = {
      {"2013-01-20", "壬辰(龙)年腊月初九"},
      {"2012-12-21", "壬辰(龙)年冬月初九"},
      {"2034-01-05", "癸丑(牛)年闰冬月十五"},
      {"1600-01-01", "己亥(猪)年冬月十六"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const std::string day = Nongli({"day", c.date}).out;
    EXPECT_TRUE(Contains(day, "\n农历  " + c.lunar + "\n")) << day;
    EXPECT_EQ(JsonOf({"day", c.date})["lunar"], c.lunar);
    EXPECT_EQ(Nongli({"lunar", c.date}).out, c.lunar + "日\n");
    EXPECT_EQ(JsonOf({"lunar", c.date})["lunar"], c.lunar);
    const std::string today = Nongli({}, {{"NONGLI_TODAY", c.date}}).out;
    EXPECT_TRUE(Contains(today, "\n农历  " + c.lunar + "\n")) << today;
    const std::string table = Nongli({"table", c.date.substr(0, 4)}).out;
    const std::vector<std::string> items = LinesOf(table);
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const std::string& i) { return i.starts_with(c.date); });
    ASSERT_NE(item, items.end());
    EXPECT_TRUE(Contains(*item, c.lunar)) << *item;
    for (const std::string& text : {day, today, table}) {
      EXPECT_FALSE(Contains(text, "十一月") || Contains(text, "十二月")) << text.substr(0, 600);
    }
  }
  const std::string ics = Nongli({"ics", "2012"}).out;
  EXPECT_TRUE(Contains(ics, "SUMMARY:冬月初一\r\n"));
  EXPECT_TRUE(Contains(ics, "SUMMARY:腊月十五\r\n"));
  EXPECT_FALSE(Contains(ics, "十一月") || Contains(ics, "十二月"));
}

// -------------------------------------------------------- public holidays

// A folder of its own for holiday files, removed with its files at the end.
class DataFolder {
 public:
  DataFolder() {
    char name[] = "/tmp/nongli-holidays-XXXXXX";
    root_ = mkdtemp(name) ? name : "";
    std::filesystem::create_directories(Notices());
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  std::string Root() const { return root_; }
  std::string Notices() const { return root_ + "/wannianli/holidays"; }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = Notices() + "/" + name;
    std::ofstream(path) << text;
    return path;
  }

 private:
  std::string root_;
};

// The days off (休) and make-up working days (班) of the notices: in the day
// panel and its JSON, listed by nongli holidays; none where no notice is
// known.
TEST(NongliHolidays, DaysOffAndWorkingDaysOfTheNotices) {
  const struct {
    std::string date;
    std::string line;  // the panel's 假日 line, empty for none
    nlohmann::json holiday;
  } days[] = {
      {"2026-02-14", "假日  春节调休 班", {{"name", "春节"}, {"offDay", false}}},
      {"2026-02-15", "假日  春节 休", {{"name", "春节"}, {"offDay", true}}},
      {"2026-02-23", "假日  春节 休", {{"name", "春节"}, {"offDay", true}}},
      {"2026-02-24", "", nullptr},
      {"2025-09-28", "假日  国庆节、中秋节调休 班", {{"name", "国庆节、中秋节"}, {"offDay", false}}},
      {"2025-10-08", "假日  国庆节、中秋节 休", {{"name", "国庆节、中秋节"}, {"offDay", true}}},
      {"2020-02-02", "假日  春节 休", {{"name", "春节"}, {"offDay", true}}},  // the 2020 extension
      {"2015-09-03",
       "假日  抗日战争暨世界反法西斯战争胜利70周年纪念日 休",
       {{"name", "抗日战争暨世界反法西斯战争胜利70周年纪念日"}, {"offDay", true}}},
      {"2012-05-21", "", nullptr},
      {"2006-10-01", "", nullptr},  // before the first notice built in
      {"2030-10-01", "", nullptr},  // no notice yet
  };
  for (const auto& c : days) {
    SCOPED_TRACE(c.date);
    const Finished run = Nongli({"day", c.date});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = LinesOf(run.out);
    const auto line = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with("假日"); });
    EXPECT_EQ(line == lines.end() ? "" : *line, c.line) << run.out;
    EXPECT_EQ(JsonOf({"day", c.date})["holiday"], c.holiday);
  }
  EXPECT_TRUE(Contains(Nongli({"day", "2025-10-01", "--script=traditional"}).out, "假日  國慶節、中秋節 休\n"));
  EXPECT_TRUE(Contains(Nongli({"day", "2025-09-28", "--script=traditional"}).out, "假日  國慶節、中秋節調休 班\n"));

  // A year's notice, day by day: date, weekday, name, 休 or 班.
  const Finished year = Nongli({"holidays", "2026"});
  EXPECT_EQ(year.status, 0);
  EXPECT_EQ(year.err, "");
  for (const std::string line : {"2026-01-01 四 元旦 休\n", "2026-02-14 六 春节调休 班\n", "2026-02-15 日 春节 休\n",
                                 "2026-02-23 一 春节 休\n", "2026-10-01 四 国庆节 休\n"})
    EXPECT_TRUE(Contains(year.out, line)) << line << year.out;
  EXPECT_EQ(Count(year.out, " 春节 休\n"), 9u) << year.out;
  const nlohmann::json document = JsonOf({"holidays", "2026"});
  EXPECT_EQ(document["known"], true);
  EXPECT_EQ(document["days"][0],
            nlohmann::json(
                {{"date", "2026-01-01"}, {"name", "元旦"}, {"offDay", true}, {"weekday", 4}, {"weekdayName", "四"}}));
  EXPECT_EQ(document["days"].size(), LinesOf(year.out).size() - 1);

  // No notice: said on standard error with where to put a file, status 1.
  const Finished none = Nongli({"holidays", "2030"}, {{"XDG_DATA_HOME", "/home/someone/.data"}});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err,
            "nongli holidays: no notice of days off and working days is known for 2030; put the year's file "
            "2030.json, in the format the holiday-cn project publishes, into /home/someone/.data/wannianli/holidays/ "
            "(see nongli(1))\n");
  const nlohmann::json unknown = JsonOf({"holidays", "2006"}, 1);
  EXPECT_EQ(unknown["known"], false);
  EXPECT_TRUE(unknown["days"].empty());
  EXPECT_TRUE(Contains(unknown["message"].get<std::string>(), "2006.json"));
  EXPECT_EQ(Nongli({"holidays", "1599"}).status, 2);
}

// A year's file in the user's data folder makes its days known or replaces
// the built-in notice; a broken file is reported once, on standard error,
// with its path, line and reason, and changes nothing.
TEST(NongliHolidays, FilesOfTheDataFolders) {
  const DataFolder folder;
  folder.Write("2027.json",
               "{\"year\": 2027, \"papers\": [], \"days\": [\n"
               "  {\"name\": \"国庆节\", \"date\": \"2027-10-01\", \"isOffDay\": true},\n"
               "  {\"name\": \"国庆节\", \"date\": \"2027-09-26\", \"isOffDay\": false}\n]}\n");
  const Environment data = {{"XDG_DATA_HOME", folder.Root()}};
  EXPECT_EQ(Nongli({"holidays", "2027"}, data).out, "2027-09-26 日 国庆节调休 班\n2027-10-01 五 国庆节 休\n");
  EXPECT_TRUE(Contains(Nongli({"day", "2027-10-01"}, data).out, "假日  国庆节 休\n"));
  EXPECT_EQ(Nongli({"holidays", "2027"}).status, 1);  // without the folder

  const std::string broken = folder.Write("2028.json", "{\"year\": 2028,\n \"days\": [\n  {\"name\": }\n]}\n");
  const Finished run = Nongli({"day", "2027-10-01"}, data);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Contains(run.out, "假日  国庆节 休\n"));  // the good file still counts
  EXPECT_TRUE(std::regex_match(run.err, std::regex("nongli: " + broken + ":3: [^\n]+; ignored\n"))) << run.err;
  // Once per run, also where every day of a year is described.
  const Finished view = Nongli({"2026"}, data);
  EXPECT_EQ(view.status, 0);
  EXPECT_EQ(Count(view.err, broken), 1u) << view.err;
  EXPECT_TRUE(Contains(view.out, "休 放假  班 调休上班\n")) << view.out;
  EXPECT_EQ(Nongli({"holidays", "2028"}, data).status, 1);
  // Commands that do not describe days read no file.
  EXPECT_EQ(Nongli({"lunar", "2027-10-01"}, data).err, "");
}

// A file cannot lie about its year, a *.json that is no year's is no notice,
// and a name that would put control characters on the screen or into a
// calendar file makes its file refused: nothing of them reaches any output.
TEST(NongliHolidays, FilesThatCannotBeShownOrLieAboutTheirYear) {
  const DataFolder folder;
  const auto notice = [](int year, const std::string& name) {
    return "{\"year\": " + std::to_string(year) + ", \"days\": [{\"name\": \"" + name + "\", \"date\": \"" +
           std::to_string(year) + "-10-01\", \"isOffDay\": true}]}";
  };
  const std::string lying = folder.Write("2027.json", notice(2026, "国庆节"));
  const std::string notes = folder.Write("notes.json", notice(2026, "国庆节"));
  const std::string escape = folder.Write("2028.json", notice(2028, "\\u001b[31mX\\u202e"));
  const std::string nul = folder.Write("2029.json", notice(2029, "a\\u0000b"));
  const Environment data = {{"XDG_DATA_HOME", folder.Root()}};

  const Finished builtIn = Nongli({"holidays", "2026"});
  const Finished run = Nongli({"holidays", "2026"}, data);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, builtIn.out);  // the built-in notice stays whole
  EXPECT_TRUE(Contains(run.err, "nongli: " + lying +
                                    ":1: \"year\" is 2026 but the file is named 2027.json; name it 2026.json or "
                                    "correct its \"year\"; ignored\n"))
      << run.err;
  EXPECT_TRUE(Contains(run.err, "nongli: " + notes + ": is not named YEAR.json")) << run.err;
  EXPECT_TRUE(Contains(run.err, "nongli: " + escape + ":1: a day's \"name\" holds U+001B")) << run.err;
  EXPECT_TRUE(Contains(run.err, "nongli: " + nul + ":1: a day's \"name\" holds U+0000")) << run.err;
  EXPECT_EQ(Nongli({"holidays", "2027"}, data).status, 1);

  for (const Words& words : std::vector<Words>{{"holidays", "2028"},
                                               {"holidays", "2029", "--json"},
                                               {"day", "2028-10-01"},
                                               {"day", "2029-10-01", "--json"},
                                               {"ics", "2028", "2029"}}) {
    const Finished shown = Nongli(words, data);
    EXPECT_FALSE(Contains(shown.out, "\x1b")) << Joined(words);
    EXPECT_FALSE(Contains(shown.out, std::string(1, '\0'))) << Joined(words);
    EXPECT_FALSE(Contains(shown.out, "u001b") || Contains(shown.out, "u0000")) << Joined(words);
    EXPECT_FALSE(Contains(shown.out, "31mX")) << Joined(words);
  }
}

// ------------------------------------------------------ lunar anniversaries

// The Gregorian days of a lunar month and day year after year, by the
// library's rules for a 30th a year lacks and a leap month it lacks.
TEST(NongliYearly, TheDaysOfALunarDateYearAfterYear) {
  const Expected cases[] = {
      {{"yearly", "三月初五", "--from", "2025", "--to", "2027"},
       0,
       "2025-04-02 三 乙巳(蛇)年三月初五 0\n2026-04-21 二 丙午(马)年三月初五 1\n2027-04-11 日 丁未(羊)年三月初五 2\n",
       ""},
      {{"yearly", "3-5", "--from", "2025", "--to", "2027"},
       0,
       "2025-04-02 三 乙巳(蛇)年三月初五 0\n2026-04-21 二 丙午(马)年三月初五 1\n2027-04-11 日 丁未(羊)年三月初五 2\n",
       ""},
      // A full lunar date: its year is the first.
      {{"yearly", "2025-3-5", "--to", "2026"},
       0,
       "2025-04-02 三 乙巳(蛇)年三月初五 0\n2026-04-21 二 丙午(马)年三月初五 1\n",
       ""},
      {{"yearly", "2025-3-5", "--from", "2026", "--to", "2026"}, 0, "2026-04-21 二 丙午(马)年三月初五 1\n", ""},
      // 八月 has 29 days in both years: the 29th, or 初一 of the next month.
      {{"yearly", "八月三十", "--from", "2025", "--to", "2026"},
       0,
       "2025-10-20 一 乙巳(蛇)年八月廿九 0\n2026-10-09 五 丙午(马)年八月廿九 1\n",
       ""},
      {{"yearly", "八月三十", "--from", "2025", "--to", "2026", "--next-day"},
       0,
       "2025-10-21 二 乙巳(蛇)年九月初一 0\n2026-10-10 六 丙午(马)年九月初一 1\n",
       ""},
      // 闰二月 in 2023, none in 2024.
      {{"yearly", "二月初五", "--leap", "--from", "2023", "--to", "2024"},
       0,
       "2023-03-26 日 癸卯(兔)年闰二月初五 0\n2024-03-14 四 甲辰(龙)年二月初五 1\n",
       ""},
      {{"yearly", "闰二月初五", "--from", "2023", "--to", "2024"},
       0,
       "2023-03-26 日 癸卯(兔)年闰二月初五 0\n2024-03-14 四 甲辰(龙)年二月初五 1\n",
       ""},
      // Bad input.
      {{"yearly", "三月三十一"},
       2,
       "",
       "nongli yearly: '三月三十一' is not a lunar month and day; write it as 三月初五, 闰二月初五, 八月三十 or 3-5 "
       "(month 1 to 12, day 1 to 30; --leap for a leap month), or as a lunar date 2025-3-5 whose year is the first\n"},
      {{"yearly", "3-5", "--from", "2027", "--to", "2025"},
       2,
       "",
       "nongli yearly: --to 2025 comes before the first year 2027; give --to on or after it\n"},
      {{"yearly", "3-5", "--from", "1500"}, 2, "", "nongli yearly: --from '1500' is not a year from 1600 to 9999\n"},
      {{"yearly", "2025-3-5", "--from", "2024"},
       2,
       "",
       "nongli yearly: --from 2024 comes before 2025, the year of the date; give a later --from or the month and day "
       "alone\n"},
      {{"yearly", "3-5", "--ics"},
       2,
       "",
       "nongli yearly: --ics needs --summary TEXT, the title of every event (e.g. --summary 妈妈生日)\n"},
      {{"yearly", "3-5", "--summary", "x"},
       2,
       "",
       "nongli yearly: --summary gives the title of the events of --ics; give --ics too\n"},
      {{"yearly", "3-5", "--ics", "--summary", "x", "--json"},
       2,
       "",
       "nongli yearly: --ics and --json are two forms of the output; give one of them\n"},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << Joined(c.arguments);
    EXPECT_EQ(run.out, c.out) << Joined(c.arguments);
    EXPECT_EQ(run.err, c.err) << Joined(c.arguments);
  }
  // By default this year (the clock's) and the next 20.
  const std::vector<std::string> lines = LinesOf(Nongli({"yearly", "正月十五"}).out);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines.front(), "2012-02-06 一 壬辰(龙)年正月十五 0");
  EXPECT_TRUE(lines[20].starts_with("2032-") && lines[20].ends_with(" 20")) << lines[20];

  const nlohmann::json document = JsonOf({"yearly", "八月三十", "--from", "2025", "--to", "2026"});
  EXPECT_EQ(document["monthDay"], "八月三十");
  EXPECT_EQ(document["firstYear"], 2025);
  EXPECT_EQ(document["anniversaries"][1]["date"], "2026-10-09");
  EXPECT_EQ(document["anniversaries"][1]["age"], 1);
  EXPECT_EQ(document["anniversaries"][1]["lunarDay"], 29);
}

// One all-day event per year, whose UID stays the same from one run to the
// next (importing again updates), differs with the summary and the year.
TEST(NongliYearly, CalendarFileWithStableUids) {
  const Words words = {"yearly", "三月初五", "--from", "2025", "--to", "2027", "--ics", "--summary", "妈妈生日"};
  const Finished run = Nongli(words);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Nongli(words).out);
  EXPECT_EQ(Count(run.out, "BEGIN:VEVENT\r\n"), 3u);
  for (const std::string line : {"DTSTART;VALUE=DATE:20250402\r\n", "DTSTART;VALUE=DATE:20260421\r\n",
                                 "DTSTART;VALUE=DATE:20270411\r\n", "SUMMARY:妈妈生日\r\n"})
    EXPECT_TRUE(Contains(run.out, line)) << line;
  std::vector<std::string> uids;
  for (const std::string& line : LinesOf(run.out))
    if (line.starts_with("UID:")) uids.push_back(line);
  ASSERT_EQ(uids.size(), 3u);
  EXPECT_NE(uids[0], uids[1]);
  // A later range holds the same UID for the same year.
  EXPECT_TRUE(Contains(
      Nongli({"yearly", "三月初五", "--from", "2026", "--to", "2026", "--ics", "--summary", "妈妈生日"}).out, uids[1]));
  EXPECT_FALSE(Contains(
      Nongli({"yearly", "三月初五", "--from", "2026", "--to", "2026", "--ics", "--summary", "爸爸生日"}).out, uids[1]));
}

// ------------------------------------------------------------- festivals

// The festivals of each day in the iCalendar file: date (yyyymmdd) → names.
std::map<std::string, std::vector<std::string>> IcsFestivals(const std::string& ics) {
  const auto value = [](const std::string& event, const std::string& name) {
    const size_t start = event.find("\r\n" + name + ":");
    if (start == std::string::npos) return std::string();
    const size_t begin = start + 3 + name.size();
    return event.substr(begin, event.find("\r\n", begin) - begin);
  };
  std::map<std::string, std::vector<std::string>> festivals;
  for (size_t at = ics.find("BEGIN:VEVENT"); at != std::string::npos;) {
    const size_t next = ics.find("BEGIN:VEVENT", at + 1);
    const std::string event = ics.substr(at, next == std::string::npos ? std::string::npos : next - at);
    if (value(event, "CATEGORIES") == "节日")
      festivals[value(event, "DTSTART;VALUE=DATE")].push_back(value(event, "SUMMARY"));
    at = next;
  }
  return festivals;
}

// 元旦 from 1912, 劳动节 and 国庆节 from 1950, as the calendar keeps them: in
// the day panel, its JSON and the iCalendar file alike.
TEST(NongliFestivals, OnlyInTheYearsTheyWereKept) {
  const struct {
    std::string date;
    std::vector<std::string> festivals;
  } cases[] = {
      {"1600-01-01", {}},
      {"1800-05-01", {}},
      {"1700-10-01", {}},
      {"1911-01-01", {}},
      {"1912-01-01", {"元旦"}},
      {"1949-05-01", {}},
      {"1949-10-01", {}},
      {"1950-05-01", {"劳动节"}},
      {"1950-10-01", {"国庆节"}},
      {"2012-01-01", {"腊八", "元旦"}},
      {"2020-10-01", {"中秋", "国庆节"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    std::string line;
    for (const std::string& name : c.festivals) line += (line.empty() ? "节日  " : " ") + name;
    const std::vector<std::string> lines = LinesOf(Nongli({"day", c.date}).out);
    const auto found =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("节日"); });
    EXPECT_EQ(found == lines.end() ? "" : *found, line);
    EXPECT_EQ(JsonOf({"day", c.date})["festivals"], nlohmann::json(c.festivals));
    const auto ics = IcsFestivals(Nongli({"ics", c.date.substr(0, 4)}).out);
    const std::string key = c.date.substr(0, 4) + c.date.substr(5, 2) + c.date.substr(8, 2);
    EXPECT_EQ(ics.contains(key) ? ics.at(key) : std::vector<std::string>{}, c.festivals);
  }
}

// ------------------------------------------------------- one-line commands

TEST(NongliCommands, PrintTheTextOfTheConversion) {
  const struct {
    Words arguments;
    int status;
    std::string out;
  } cases[] = {
      {{"lunar", "2012-4-1"}, 0, "壬辰(龙)年三月十一日\n"},
      {{"lunar", "1600-01-01"}, 0, "己亥(猪)年冬月十六日\n"},
      {{"lunar", "2012年05月21日"}, 0, "壬辰(龙)年闰四月初一日\n"},
      {{"lunar", "2012-01-20"}, 0, "辛卯(兔)年腊月廿七日\n"},
      {{"lunar", " 2012-4-1\u3000"}, 0, "壬辰(龙)年三月十一日\n"},
      {{"solar", "2012-4-1"}, 0, "2012-04-21\n"},
      {{"solar", "2012-4-1", "--leap"}, 0, "2012-05-21\n"},
      {{"solar", "2011-12-20"}, 0, "2012-01-13\n"},
      {{"solar", "1651-1-1", "--leap"}, 0, "1651-02-20\n"},
      {{"solar", "1651-1-1"}, 0, "1651-01-21\n"},
      {{"bazi", "2012-12-21"}, 0, "壬辰年 壬子月 丙辰日\n"},
      {{"bazi", "2012-12-21", "1"}, 0, "壬辰年 壬子月 丙辰日 戊子时\n"},
      {{"bazi", "2012-12-21", "12"}, 0, "壬辰年 壬子月 丙辰日 己亥时\n"},
      {{"bazi", "2012-2-4"}, 0, "壬辰年 壬寅月 乙未日\n"},
      {{"hours", "2012-12-19"}, 0, "甲子 乙丑 丙寅 丁卯 戊辰 己巳 庚午 辛未 壬申 癸酉 甲戌 乙亥\n"},  // a 甲 day
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << Joined(c.arguments);
    EXPECT_EQ(run.out, c.out) << Joined(c.arguments);
    EXPECT_EQ(run.err, "");
  }
}

TEST(NongliCommands, ALunarDateWithoutADaySaysWhy) {
  const Expected cases[] = {
      {{"solar", "2024-1-30"}, 1, "", "nongli solar: 甲辰年正月只有二十九天\n"},
      {{"solar", "2012年2月30日"}, 1, "", "nongli solar: 壬辰年二月只有二十九天\n"},
      {{"solar", "2023-2-30", "--leap"}, 1, "", "nongli solar: 癸卯年闰二月只有二十九天\n"},
      {{"solar", "2024-4-1", "--leap"}, 1, "", "nongli solar: 甲辰年没有闰四月\n"},
      {{"solar", "2013-4-1", "--leap"}, 1, "", "nongli solar: 癸巳年没有闰四月\n"},
      // The lunar year 1599 from 1600-01-01 on, the lunar year 9999 up to 9999-12-31.
      {{"solar", "1599-11-16"}, 0, "1600-01-01\n", ""},
      {{"solar", "1599-12-30"}, 0, "1600-02-14\n", ""},
      {{"solar", "9999-11-30"}, 0, "9999-12-31\n", ""},
      {{"solar", "1599-11-15"}, 2, "", "nongli solar: 己亥年冬月十五 falls before 1600-01-01, the first day covered; "},
      {{"solar", "1599-3-1"}, 2, "", "nongli solar: 己亥年三月初一 falls before 1600-01-01"},
      {{"solar", "9999-12-1"}, 2, "", "nongli solar: 己亥年腊月初一 falls after 9999-12-31, the last day covered; "},
      {{"solar", "1598-12-1"}, 2, "", "nongli solar: '1598-12-1' is not a lunar date; "},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << Joined(c.arguments);
    EXPECT_EQ(run.out, c.out) << Joined(c.arguments);
    EXPECT_TRUE(run.err.starts_with(c.err)) << Joined(c.arguments) << ": " << run.err;
    EXPECT_EQ(Count(run.err, "\n"), c.err.empty() ? 0u : 1u) << run.err;
  }
}

TEST(NongliCommands, TableAndTerms) {
  const Finished table = Nongli({"table", "2012"});
  ASSERT_EQ(table.status, 0);
  const std::vector<std::string> items = Split(table.out, '\n', true);
  ASSERT_EQ(items.size(), 366u);
  EXPECT_EQ(items.front(), "2012-01-01日辛卯(兔)年腊月初八空空");
  EXPECT_EQ(items[141], "2012-05-21一壬辰(龙)年闰四月初一空空");
  EXPECT_EQ(items[34], "2012-02-04六壬辰(龙)年正月十三立春");
  EXPECT_EQ(Count(Nongli({"table", "2013"}).out, "\n"), 365u);
  // For scripts: the same parts, a tab apart, the term empty on most days.
  const std::vector<std::string> tsv = Split(Nongli({"table", "2012", "--tsv"}).out, '\n', true);
  ASSERT_EQ(tsv.size(), 366u);
  EXPECT_EQ(tsv.front(), "2012-01-01\t日\t辛卯(兔)年腊月初八\t");
  EXPECT_EQ(tsv[34], "2012-02-04\t六\t壬辰(龙)年正月十三\t立春");
  EXPECT_EQ(Nongli({"table", "2012", "--tsv", "--json"}).status, 2);

  const Finished terms = Nongli({"terms", "2012"});
  ASSERT_EQ(terms.status, 0);
  const std::vector<std::string> lines = Split(terms.out, '\n', true);
  ASSERT_EQ(lines.size(), 24u);
  const std::regex form(
      "([0-9]+)\\t(\\S+)\\t([0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2})\\t([0-9]+\\.[0-9]{6})");
  for (size_t i = 0; i < 24; ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[i], match, form)) << lines[i];
    EXPECT_EQ(std::stoul(match[1]), i);
  }
  EXPECT_TRUE(lines[2].starts_with("2\t立春\t2012-02-04 18:2"));
  // The Julian Day is the instant's, as the JSON gives it.
  const nlohmann::json termsJson = JsonOf({"terms", "2012"})["terms"];
  for (size_t i = 0; i < 24; ++i) {
    char julianDay[64];
    std::snprintf(julianDay, sizeof julianDay, "%.6f", termsJson[i]["julianDay"].get<double>());
    EXPECT_TRUE(lines[i].ends_with(std::string("\t") + julianDay)) << lines[i];
  }
  EXPECT_TRUE(lines[23].starts_with("23\t冬至\t2012-12-21 19:1"));
  // Each term falls on the day that the year table gives it.
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = Split(line, '\t');
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](const std::string& i) { return i.starts_with(fields[2].substr(0, 10)); });
    ASSERT_NE(item, items.end());
    EXPECT_TRUE(item->ends_with(fields[1])) << line;
  }
}

// The found dates one per line (ISO 8601), then how many in which range.
// Without --from and --to the range is 1600-01-01 to 2100-12-31; --from
// alone reaches 500 years on, or to the last day covered.
TEST(NongliCommands, SearchListsFoundDatesThenTheMessage) {
  const std::string all = "1713-01-03\n1772-12-19\n2012-12-21\n2072-12-06\n";
  const std::string allFound = "nongli search: 找到 4 个日期（1600-01-01 至 2100-12-31）\n";
  const Expected cases[] = {
      {{"search", "壬辰年 壬子月 丙辰日"}, 0, all, allFound},
      {{"search", "壬辰年 壬子月 丙辰日 戊子时"}, 0, all, allFound},
      {{"search", "壬辰\u3000壬子\u3000丙辰 戊子"}, 0, all, allFound},
      {{"search", "壬辰年，壬子月、丙辰日。"}, 0, all, allFound},  // as an input method types it
      {{"search", "壬辰壬子丙辰", "--from", "2000-1-1", "--to=2020-1-1"},
       0,
       "2012-12-21\n",
       "nongli search: 找到 1 个日期（2000-01-01 至 2020-01-01）\n"},
      // Days of January before 立春 still carry the previous year's name.
      {{"search", "壬辰年 癸丑月 丙戌日", "--from", "2013-1-1", "--to", "2013-2-3"},
       0,
       "2013-01-20\n",
       "nongli search: 找到 1 个日期（2013-01-01 至 2013-02-03）\n"},
      {{"search", "壬辰年 甲子月 丙辰日"}, 1, "", "nongli search: 没有找到日期（1600-01-01 至 2100-12-31）\n"},
      {{"search", "壬辰年 壬子月 丙辰日", "--from", "1600-1-1", "--to", "1650-1-1"},
       1,
       "",
       "nongli search: 没有找到日期（1600-01-01 至 1650-01-01）\n"},
      // --from alone: 500 years, the 29th of February to the 28th.
      {{"search", "壬辰年 壬子月 丙辰日", "--from", "2000-1-1"},
       0,
       "2012-12-21\n2072-12-06\n2252-12-23\n2312-12-09\n2492-12-24\n",
       "nongli search: 找到 5 个日期（2000-01-01 至 2499-12-31）\n"},
      {{"search", "甲子丙子甲子", "--from", "2000-2-29"},
       0,
       "2104-12-27\n2164-12-12\n2344-12-29\n2404-12-14\n",
       "nongli search: 找到 4 个日期（2000-02-29 至 2500-02-28）\n"},
      {{"search", "甲子丙子甲子", "--from", "9800-1-1"},
       0,
       "9844-12-10\n",
       "nongli search: 找到 1 个日期（9800-01-01 至 9999-12-31）\n"},
      {{"search", "甲子丙子甲子", "--from", "9999-12-31"},
       1,
       "",
       "nongli search: 没有找到日期（9999-12-31 至 9999-12-31）\n"},
      // --to alone keeps the first day covered as the start.
      {{"search", "甲子丙子甲子", "--to", "1930-1-1"},
       0,
       "1624-12-23\n1684-12-08\n1864-12-25\n1924-12-11\n",
       "nongli search: 找到 4 个日期（1600-01-01 至 1930-01-01）\n"},
      // Options before the command as after it.
      {{"--from", "1900-1-1", "search", "甲子丙子甲子", "--to", "2100-12-31"},
       0,
       "1924-12-11\n",
       "nongli search: 找到 1 个日期（1900-01-01 至 2100-12-31）\n"},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << Joined(c.arguments);
    EXPECT_EQ(run.out, c.out) << Joined(c.arguments);
    EXPECT_EQ(run.err, c.err) << Joined(c.arguments);
  }
}

// -------------------------------------------------------------------- JSON

TEST(NongliJson, EveryCommandGivesOneDocument) {
  const nlohmann::json table = JsonOf({"table", "2012"});
  EXPECT_EQ(table["year"], 2012);
  const nlohmann::json& days = table["days"];
  ASSERT_EQ(days.size(), 366u);
  EXPECT_EQ(days[0]["item"], "2012-01-01日辛卯(兔)年腊月初八空空");
  EXPECT_EQ(days[0]["weekday"], 0);
  EXPECT_EQ(days[0]["weekdayName"], "日");
  EXPECT_EQ(days[34]["term"]["name"], "立春");
  EXPECT_EQ(days[34]["term"], JsonOf({"terms", "2012"})["terms"][2]);
  EXPECT_TRUE(days[0]["term"].is_null());
  // Every lunar date as the same members: in words and as numbers.
  EXPECT_EQ(days[141]["lunar"], "壬辰(龙)年闰四月初一");
  EXPECT_EQ(days[141]["lunarYear"], 2012);
  EXPECT_EQ(days[141]["lunarMonth"], 4);
  EXPECT_EQ(days[141]["leap"], true);
  EXPECT_EQ(days[141]["lunarDay"], 1);
  EXPECT_EQ(days[141]["weekday"], 1);
  EXPECT_EQ(days[141]["weekdayName"], "一");
  EXPECT_EQ(days[146]["weekday"], 6);

  const nlohmann::json terms = JsonOf({"terms", "2012"})["terms"];
  ASSERT_EQ(terms.size(), 24u);
  EXPECT_EQ(terms[2]["name"], "立春");
  // 18:23:14 in UTC+8 is 10:23:14 UTC: the Julian Day is that of the instant.
  EXPECT_EQ(terms[2]["local"], "2012-02-04T18:23:14+08:00");
  EXPECT_NEAR(terms[2]["julianDay"].get<double>(), 2455961.5 + (10 * 3600 + 23 * 60 + 14.5) / 86400, 0.6 / 86400);

  const nlohmann::json lunar = JsonOf({"lunar", "2012-5-21"});
  EXPECT_EQ(lunar["lunar"], "壬辰(龙)年闰四月初一");
  EXPECT_EQ(lunar["lunarYear"], 2012);
  EXPECT_EQ(lunar["lunarMonth"], 4);
  EXPECT_EQ(lunar["leap"], true);
  EXPECT_EQ(lunar["lunarDay"], 1);
  const nlohmann::json solar = JsonOf({"solar", "2012-4-1", "--leap"});
  EXPECT_EQ(solar["date"], "2012-05-21");
  EXPECT_EQ(solar["leap"], true);
  EXPECT_EQ(solar["found"], true);
  EXPECT_EQ(solar["lunar"], "壬辰(龙)年闰四月初一");
  const nlohmann::json missing = JsonOf({"solar", "2024-4-1", "--leap"}, 1);
  EXPECT_EQ(missing["found"], false);
  EXPECT_TRUE(missing["date"].is_null());
  EXPECT_EQ(missing["reason"], "甲辰年没有闰四月");
  const nlohmann::json bazi = JsonOf({"bazi", "2012-1-20", "3"});
  EXPECT_EQ(bazi["ganzhi"], "辛卯年 辛丑月 庚辰日");
  EXPECT_EQ(bazi["bazi"], "辛卯年 辛丑月 庚辰日 戊寅时");
  EXPECT_EQ(bazi["nayin"], "松柏木");
  EXPECT_TRUE(JsonOf({"bazi", "2012-1-20"})["bazi"].is_null());
  const nlohmann::json hours = JsonOf({"hours", "2012-12-19"})["hours"];
  ASSERT_EQ(hours.size(), 12u);
  EXPECT_EQ(hours[0], "甲子");
  const nlohmann::json search = JsonOf({"search", "壬辰年 壬子月 丙辰日"});
  EXPECT_EQ(search["found"], true);
  EXPECT_EQ(search["dates"], nlohmann::json({"1713-01-03", "1772-12-19", "2012-12-21", "2072-12-06"}));
  EXPECT_EQ(search["message"], "找到 4 个日期（1600-01-01 至 2100-12-31）");
  const nlohmann::json none = JsonOf({"search", "壬辰年 甲子月 丙辰日"}, 1);
  EXPECT_EQ(none["found"], false);
  EXPECT_EQ(none["dates"].size(), 0u);
  const nlohmann::json day = JsonOf({"day", "2034-01-05", "--time", "12:00:00"});
  EXPECT_EQ(day["lunar"], "癸丑(牛)年闰冬月十五");
  EXPECT_EQ(day["lunarMonth"], 11);
  EXPECT_EQ(day["leap"], true);
  EXPECT_EQ(day["hours"].size(), 12u);
  EXPECT_EQ(day["festivals"], nlohmann::json::array());
  EXPECT_EQ(day["weekday"], 4);
  EXPECT_EQ(day["weekdayName"], "四");
  for (const Words& command :
       {Words{"table", "2012"}, Words{"terms", "1600"}, Words{"lunar", "2012-4-1"}, Words{"bazi", "2012-1-1"},
        Words{"hours", "2012-1-1"}, Words{"day", "2012-1-1"}, Words{"search", "壬辰年 壬子月 丙辰日"}}) {
    EXPECT_EQ(JsonOf(command)["version"], 1) << Joined(command);
  }
  EXPECT_EQ(JsonOf({"day", "2020-10-01"})["festivals"], nlohmann::json({"中秋", "国庆节"}));
}

// One shape: the same key for the same thing in every command, dates ISO.
TEST(NongliJson, TheKeysOfEachCommand) {
  const struct {
    Words arguments;
    int status;
    std::vector<std::string> keys;
  } cases[] = {
      {{"table", "2012"}, 0, {"days", "version", "year"}},
      {{"terms", "2012"}, 0, {"terms", "version", "year"}},
      {{"lunar", "2012-4-1"}, 0, {"date", "leap", "lunar", "lunarDay", "lunarMonth", "lunarYear", "version"}},
      {{"solar", "2012-4-1"}, 0, {"date", "found", "leap", "lunar", "lunarDay", "lunarMonth", "lunarYear", "version"}},
      {{"solar", "2024-1-30"},
       1,
       {"date", "found", "leap", "lunar", "lunarDay", "lunarMonth", "lunarYear", "reason", "version"}},
      {{"bazi", "2012-4-1", "2"}, 0, {"bazi", "date", "ganzhi", "hour", "nayin", "version"}},
      {{"hours", "2012-4-1"}, 0, {"date", "hours", "version"}},
      {{"search", "壬辰壬子丙辰"}, 0, {"dates", "found", "from", "message", "query", "to", "version"}},
      {{"day", "2012-4-1"},
       0,
       {"almanac", "bazi", "computedLunar", "date", "festivals", "ganzhi", "holiday", "hours", "leap", "lunar",
        "lunarDay", "lunarMonth", "lunarYear", "nayin", "term", "today", "version", "weekday", "weekdayName"}},
      {{"moon", "2026"}, 0, {"phases", "version", "year"}},
      {{"moon", "2026", "3"}, 0, {"month", "phases", "version", "year"}},
  };
  const std::regex isoDate("[0-9]{4}-[0-9]{2}-[0-9]{2}");
  for (const auto& c : cases) {
    const nlohmann::json document = JsonOf(c.arguments, c.status);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) {
      keys.push_back(key);
      if ((key == "date" || key == "from" || key == "to") && value.is_string()) {
        EXPECT_TRUE(std::regex_match(value.get<std::string>(), isoDate)) << key << " " << value;
      }
    }
    EXPECT_EQ(keys, c.keys) << Joined(c.arguments);
  }
  std::vector<std::string> dayKeys;
  const nlohmann::json table = JsonOf({"table", "2012"});
  for (const auto& [key, value] : table["days"][0].items()) dayKeys.push_back(key);
  EXPECT_EQ(dayKeys, (std::vector<std::string>{"date", "item", "leap", "lunar", "lunarDay", "lunarMonth", "lunarYear",
                                               "term", "weekday", "weekdayName"}));
  const nlohmann::json term = JsonOf({"terms", "2012"})["terms"][2];
  EXPECT_EQ(term["date"], "2012-02-04");
  EXPECT_TRUE(term["local"].get<std::string>().starts_with("2012-02-04T"));

  // The numbers of lunar --json lead back with solar, also in the lunar year 1599.
  for (const std::string date : {"1600-01-01", "1600-02-14", "2012-05-21", "2034-01-05", "9999-12-31"}) {
    const nlohmann::json lunar = JsonOf({"lunar", date});
    Words back = {"solar", std::to_string(lunar["lunarYear"].get<int>()) + "-" +
                               std::to_string(lunar["lunarMonth"].get<int>()) + "-" +
                               std::to_string(lunar["lunarDay"].get<int>())};
    if (lunar["leap"].get<bool>()) back.push_back("--leap");
    EXPECT_EQ(JsonOf(back)["date"], date);
  }
}

TEST(NongliJson, KeysSortedFourBlanksEmptyArraysOnTwoLines) {
  EXPECT_EQ(Nongli({"lunar", "2012-4-1", "--json"}).out,
            "{\n    \"date\": \"2012-04-01\",\n    \"leap\": false,\n    \"lunar\": \"壬辰(龙)年三月十一\",\n"
            "    \"lunarDay\": 11,\n    \"lunarMonth\": 3,\n    \"lunarYear\": 2012,\n    \"version\": 1\n}\n");
  const std::string empty = Nongli({"search", "壬辰年 甲子月 丙辰日", "--json"}).out;
  EXPECT_TRUE(Contains(empty, "    \"dates\": [\n    ],\n")) << empty;
  // A Julian day with all the digits that tell the double apart, no exponent.
  const std::string terms = Nongli({"terms", "1600", "--json"}).out;
  EXPECT_TRUE(Contains(terms, "            \"julianDay\": 2305452.4221107336,\n")) << terms.substr(0, 200);
}

// ----------------------------------------------------------------- bad input

TEST(NongliBadInput, OneLineOnStandardErrorStatusTwoNothingOnStandardOutput) {
  const struct {
    Words arguments;
    std::string mentions;  // what the message must name
  } cases[] = {
      {{"table", "1599"}, "1600 to 9999"},
      {{"table", "10000"}, "1600 to 9999"},
      {{"table", "abc"}, "1600 to 9999"},
      {{"table", "2012.5"}, "1600 to 9999"},
      {{"table"}, "usage: nongli table YEAR"},
      {{"table", "2012", "2013"}, "'2013'"},
      {{"terms", "-5"}, "unknown option"},
      {{"terms", ""}, "1600 to 9999"},
      {{"lunar", "2012-13-1"}, "2012年4月1日"},
      {{"lunar", "2012_4_1"}, "2012-04-01"},
      {{"lunar", "1599-12-31"}, "1600 to 9999"},
      {{"lunar", "2012-2-30"}, "2012-4-1"},
      {{"solar", "2012-13-1"}, "month 1 to 12"},
      {{"solar", "2012-4-31"}, "day 1 to 30"},
      {{"solar", "2012-4-1", "--leap=yes"}, "takes no value"},
      {{"bazi", "2012-1-1", "0"}, "1 to 12"},
      {{"bazi", "2012-1-1", "13"}, "1 to 12"},
      {{"bazi", "2012-1-1", "子"}, "1 to 12"},
      {{"hours", "tomorrow"}, "2012-4-1"},
      {{"search", "壬辰年 壬子月 丙辰日", "--from", "2100-1-1", "--to", "2000-1-1"},
       "the start 2100-01-01 is after the end 2000-01-01; give --from on or before --to"},
      {{"search", "壬辰年 壬子月 丙辰日", "--to", "1700-1-1", "--from", "1800-1-1"}, "after the end 1700-01-01"},
      {{"search", "abcdefgh"}, "壬辰年 壬子月 丙辰日"},
      {{"search", "壬辰年 壬子月 丙辰日", "--from", "2012-13-1"}, "start date"},
      {{"search", "壬辰年 壬子月 丙辰日", "--to"}, "needs a value"},
      {{"day", "2012-2-30"}, "2012-4-1"},
      {{"day", "2012-2-3", "--time", "24:00:00"}, "HH:MM:SS"},
      {{"ics", "2013", "2012"}, "YEAR2 >= YEAR"},
      {{"moon", "2026", "0"}, "1 to 12"},
      {{"moon", "2026", "March"}, "1 to 12"},
      {{"moon", "10000", "1"}, "1600 to 9999"},
      {{"moon", "2026", "--time", "10:00"}, "--time goes with day"},
      {{"ics", "1599"}, "1600 to 9999"},
      {{"2012", "13"}, "1 to 12"},
      {{"2012", "0"}, "1 to 12"},
      {{"12345"}, "1600 to 9999"},
      {{"2012", "5", "6"}, "usage"},
      {{"2012", "5", "--color=rainbow"}, "--color=always"},
      {{"frobnicate"}, "commands"},
      {{"--bogus"}, "unknown option"},
      {{"help", "nothing"}, "commands"},
      {{"lunar", "--json=1", "2012-1-1"}, "takes no value"},
      {{"--script=klingon", "2012"}, "give --script=traditional or --script=simplified"},
      {{"day", "2012-1-1", "--script=Traditional"}, "'Traditional' is not a script"},
      {{"day", "2012-1-1", "--script"}, "needs a value"},
      {{"ics", "2012", "--ut", "--script="}, "'' is not a script"},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    const std::string what = Joined(c.arguments);
    EXPECT_EQ(run.status, 2) << what;
    EXPECT_TRUE(run.out.empty()) << what;
    EXPECT_TRUE(run.err.starts_with("nongli")) << what;
    EXPECT_EQ(Count(run.err, "\n"), 1u) << what << ": " << run.err;
    EXPECT_TRUE(run.err.ends_with("\n"));
    EXPECT_TRUE(Contains(run.err, c.mentions)) << what << ": " << run.err;
  }
  // Exact messages of the argument reader.
  const struct {
    Words arguments;
    std::string err;
  } exact[] = {
      {{"--version", "extra"}, "nongli: unexpected argument 'extra'; usage: nongli --version\n"},
      {{"lunar", std::string(60, '9')},
       "nongli lunar: '" + std::string(40, '9') +
           "…' is not a date; write it as 2012-4-1, 2012-04-01 or "
           "2012年4月1日, years 1600 to 9999\n"},
      {{"search", "壬辰壬子丙辰", "--to", "2012-13-1"},
       "nongli search: '2012-13-1' is not an end date; write it as 2012-4-1, 2012-04-01 or 2012年4月1日, years 1600 "
       "to 9999\n"},
      {{"--json"},
       "nongli: '--json' is not available for the month and year views; --json goes with table, terms, "
       "lunar, solar, bazi, hours, search, day, holidays, yearly and moon\n"},
      {{"--color=always", "frobnicate"},
       "nongli: no command 'frobnicate'; commands: table, terms, lunar, solar, bazi, "
       "hours, search, day, ics, holidays, yearly, moon, or YEAR [MONTH]; see "
       "nongli --help\n"},
      {{"moon", "2026", "13"}, "nongli moon: '13' is not a month; give a month from 1 to 12\n"},
      {{"moon", "1599"}, "nongli moon: '1599' is not a year from 1600 to 9999\n"},
      {{"moon"}, "nongli moon: missing argument; usage: nongli moon YEAR [MONTH] [--json]\n"},
      {{"moon", "2026", "3", "4"}, "nongli moon: unexpected argument '4'; usage: nongli moon YEAR [MONTH] [--json]\n"},
      {{"table", "2012", "--color=rainbow"},
       "nongli table: 'rainbow' is not a colour choice; give --color=auto, --color=always or --color=never\n"},
  };
  for (const auto& c : exact) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, 2) << Joined(c.arguments);
    EXPECT_EQ(run.err, c.err);
  }
  for (const char* clock : {"yesterday", "", "2012-05-21T25:00:00", "10000-01-01"}) {
    const Finished badClock = Nongli({}, {{"NONGLI_TODAY", clock}});
    EXPECT_EQ(badClock.status, 2) << clock;
    EXPECT_TRUE(badClock.out.empty());
    EXPECT_TRUE(Contains(badClock.err, "NONGLI_TODAY")) << clock;
  }
  const Finished badToday = Nongli({}, {{"NONGLI_TODAY", std::nullopt}, {"WANNIANLI_TODAY", "yesterday"}});
  EXPECT_EQ(badToday.status, 2);
  EXPECT_EQ(badToday.err,
            "nongli: WANNIANLI_TODAY='yesterday' is not a date and time; write it as yyyy-mm-dd or "
            "yyyy-mm-ddThh:mm:ss\n");
}

// WANNIANLI_TODAY stands nongli's clock as it stands the window's: on a day,
// at a moment when it gives a time.  NONGLI_TODAY, nongli's own, wins over it
// and stands at 12:00:00 when it gives no time.
TEST(NongliToday, TheVariablesThatFixToday) {
  // The eight characters of 2012-05-21 at the time nongli takes for now, and
  // the line of the month view that names today.
  const auto now = [](const Environment& clocks) {
    Environment environment = clocks;
    environment.try_emplace("NONGLI_TODAY", std::nullopt);
    const nlohmann::json day = nlohmann::json::parse(Nongli({"day", "2012-05-21", "--json"}, environment).out);
    return day["bazi"].get<std::string>();
  };
  const auto today = [](const Environment& clocks) {
    Environment environment = clocks;
    environment.try_emplace("NONGLI_TODAY", std::nullopt);
    const std::string view = Nongli({}, environment).out;
    const size_t line = view.find("日期  ");
    return line == std::string::npos ? view : view.substr(line, view.find('\n', line) - line);
  };
  EXPECT_EQ(now({{"NONGLI_TODAY", "2012-05-21T10:00:00"}}), "壬辰年 乙巳月 壬午日 乙巳时");
  EXPECT_EQ(now({{"WANNIANLI_TODAY", "2012-05-21T10:00:00"}}), "壬辰年 乙巳月 壬午日 乙巳时");
  EXPECT_EQ(now({{"WANNIANLI_TODAY", "2012-05-21 14:00:00"}}), "壬辰年 乙巳月 壬午日 丁未时");
  EXPECT_EQ(now({{"NONGLI_TODAY", "2012-05-21"}}), "壬辰年 乙巳月 壬午日 丙午时");
  EXPECT_EQ(now({{"NONGLI_TODAY", "2012-05-21T10:00:00"}, {"WANNIANLI_TODAY", "2012-05-21T14:00:00"}}),
            "壬辰年 乙巳月 壬午日 乙巳时");
  EXPECT_EQ(today({{"WANNIANLI_TODAY", "2012-05-21"}}), "日期  2012-05-21  今天");
  EXPECT_EQ(today({{"NONGLI_TODAY", "2030-01-01"}, {"WANNIANLI_TODAY", "2012-05-21"}}), "日期  2030-01-01  今天");
  EXPECT_EQ(today({{"WANNIANLI_TODAY", ""}}), today({}));  // set but empty: the system clock
}

TEST(NongliBadInput, SearchQueryReadStrictlyQuotingWhatCannotBeRead) {
  const struct {
    std::string query;
    std::string message;  // the start of the line after "nongli search: "
  } cases[] = {
      {"壬辰壬子丙辰XYZ", "cannot read 'XYZ' in '壬辰壬子丙辰XYZ'; "},
      {"壬辰年壬子月丙辰日 garbage", "cannot read 'garbage' in '壬辰年壬子月丙辰日 garbage'; "},
      {"壬辰壬子丙辰甲丑", "'甲丑' in '壬辰壬子丙辰甲丑' is no stem-branch pair"},
      {"甲丑甲子甲子", "'甲丑' in '甲丑甲子甲子' is no stem-branch pair"},
      {"甲子甲子甲子甲", "cannot read '甲' in '甲子甲子甲子甲'; "},
      {"壬辰月 壬子年 丙辰日", "cannot read '月 壬子年 丙辰日' in '壬辰月 壬子年 丙辰日'; "},
      {"壬辰年 壬子月 丙辰日 庚子时", "'庚子时' is no double-hour of a 丙辰 day (its 子 hour is 戊子时); "},
      {"壬辰壬子", "'壬辰壬子' names no day; "},
      {"壬辰壬子丙", "cannot read '丙' in '壬辰壬子丙'; "},
      {"", "the query '' names nothing; "},
      {"abcdefgh", "cannot read 'abcdefgh' in 'abcdefgh'; "},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli({"search", c.query});
    EXPECT_EQ(run.status, 2) << c.query;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("nongli search: " + c.message)) << run.err;
    EXPECT_TRUE(Contains(run.err, "e.g. \"壬辰年 壬子月 丙辰日\"")) << run.err;
  }
}

// ------------------------------------------------------------ write errors

TEST(NongliWriteErrors, AFullDiskOrAClosedOutputIsAFailureWithTheReason) {
  const Words commands[] = {
      {},
      {"2012"},
      {"2012", "5"},
      {"table", "2012"},
      {"table", "2012", "--json"},
      {"terms", "2012"},
      {"lunar", "2012-4-1"},
      {"solar", "2012-4-1", "--json"},
      {"bazi", "2012-12-21", "1"},
      {"hours", "2012-12-21"},
      {"search", "壬辰年 壬子月 丙辰日"},
      {"day", "2012-12-21"},
      {"moon", "2026"},
      {"ics", "2025"},
      {"ics", "1600", "9999"},  // stops at the first failed write
      {"--help"},
      {"--version"},
  };
  for (const Words& arguments : commands) {
    const Finished full = Nongli(arguments, {}, "/dev/full");
    EXPECT_EQ(full.status, 1) << Joined(arguments);
    EXPECT_EQ(full.err, "nongli: write error: No space left on device\n") << Joined(arguments);
  }
  for (const Words& arguments : {Words{"ics", "2025"}, Words{"lunar", "2012-4-1"}}) {
    const Finished closed = Nongli(arguments, {}, "-");
    EXPECT_EQ(closed.status, 1) << Joined(arguments);
    EXPECT_EQ(closed.err, "nongli: write error: Bad file descriptor\n") << Joined(arguments);
  }
  // Bad input writes nothing, so it stays bad input with its own message,
  // whatever standard output is; so does a run that finds nothing and
  // writes nothing.
  const Expected nothingWritten[] = {
      {{"table", "1599"}, 2, "", "nongli table: '1599' is not a year from 1600 to 9999\n"},
      {{"lunar", "bad"}, 2, "", "nongli lunar: 'bad' is not a date; "},
      {{"ics", "2024", "--json"}, 2, "", "nongli ics: '--json' is not available for ics; "},
      {{"solar", "2024-1-30"}, 1, "", "nongli solar: 甲辰年正月只有二十九天\n"},
  };
  for (const auto& c : nothingWritten) {
    for (const char* output : {"/dev/full", "-"}) {
      const Finished run = Nongli(c.arguments, {}, output);
      EXPECT_EQ(run.status, c.status) << Joined(c.arguments) << " > " << output;
      EXPECT_TRUE(run.err.starts_with(c.err)) << Joined(c.arguments) << " > " << output << ": " << run.err;
    }
  }
}

TEST(NongliOptions, JsonAndColorBeforeOrAfterTheCommand) {
  EXPECT_EQ(Nongli({"--json", "day", "2024-1-1"}).out, Nongli({"day", "2024-1-1", "--json"}).out);
  EXPECT_EQ(Nongli({"--color", "never", "lunar", "2012-4-1"}).out, "壬辰(龙)年三月十一日\n");
  const Finished colored = Nongli({"2012", "5", "--color", "always"});
  EXPECT_EQ(colored.out, Nongli({"--color=always", "2012", "5"}).out);
  EXPECT_TRUE(Contains(colored.out, "\x1b[31m"));
  // TERM=dumb turns the colours of a terminal off, as NO_COLOR does.
  EXPECT_FALSE(Contains(NongliOnTerminal({}, {{"TERM", "dumb"}}), "\x1b"));
  EXPECT_TRUE(Contains(NongliOnTerminal({}, {{"TERM", "xterm"}}), "\x1b[7m"));
}

// Every option of a command may stand anywhere: before the command's name,
// between its arguments, after them.
TEST(NongliOptions, EveryOptionAnywhere) {
  const struct {
    Words arguments;
    Words same;
  } cases[] = {
      {{"--leap", "solar", "2012-4-1"}, {"solar", "2012-4-1", "--leap"}},
      {{"--from", "2000-1-1", "search", "甲子丙子甲子"}, {"search", "甲子丙子甲子", "--from", "2000-1-1"}},
      {{"--to=2000-1-1", "search", "--from", "1900-1-1", "甲子丙子甲子"},
       {"search", "甲子丙子甲子", "--from", "1900-1-1", "--to", "2000-1-1"}},
      {{"--time", "23:30:00", "day", "2012-12-12"}, {"day", "2012-12-12", "--time", "23:30:00"}},
      {{"bazi", "--json", "2012-12-21", "--ut", "1"}, {"--ut", "--json", "bazi", "2012-12-21", "1"}},
      {{"--script", "traditional", "ics", "2024"}, {"ics", "2024", "--script=traditional"}},
      {{"--monday", "2012", "5"}, {"2012", "-m", "5"}},
      // "--" ends the options: a query may begin with a dash.
      {{"search", "--", "甲子丙子甲子"}, {"search", "甲子丙子甲子"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const Finished run = Nongli(c.arguments);
    const Finished same = Nongli(c.same);
    EXPECT_EQ(run.status, same.status) << run.err;
    EXPECT_NE(run.status, 2) << run.err;
    EXPECT_EQ(run.out, same.out);
    EXPECT_EQ(run.err, same.err);
  }

  // An option that a command does not have: which command does not take it,
  // and which ones do.
  const struct {
    Words arguments;
    std::string err;
  } refused[] = {
      {{"ics", "2024", "--json"},
       "nongli ics: '--json' is not available for ics; --json goes with table, terms, lunar, solar, bazi, hours, "
       "search, day, holidays, yearly and moon\n"},
      {{"--leap", "lunar", "2012-4-1"},
       "nongli lunar: '--leap' is not available for lunar; --leap goes with solar and yearly\n"},
      {{"day", "2012-1-1", "--from", "2012-1-1"},
       "nongli day: '--from' is not available for day; --from goes with search and yearly\n"},
      {{"bazi", "2012-1-1", "--time=10:00"}, "nongli bazi: '--time' is not available for bazi; --time goes with day\n"},
      {{"table", "2012", "-3"},
       "nongli table: '-3' is not available for table; -3 goes with the month and year views\n"},
      {{"-m", "day", "2012-1-1"}, "nongli day: '-m' is not available for day; -m goes with the month and year views\n"},
      {{"terms", "2012", "--monday"},
       "nongli terms: '--monday' is not available for terms; --monday goes with the month and year views\n"},
      {{"2012", "--leap"},
       "nongli: '--leap' is not available for the month and year views; --leap goes with solar and yearly\n"},
      {{"lunar", "2012-1-1", "-x"}, "nongli lunar: unknown option '-x'; usage: nongli lunar DATE [--json]\n"},
      {{"-3x"},
       "nongli: unknown option '-3x'; usage: nongli [-1 | -3 | -y] [-A N] [-B N] [-m | -M] [-j] [YEAR [MONTH] | "
       "MONTH YEAR] [--color[=WHEN]]\n"},
      {{"search", "甲子丙子甲子", "--from"},
       "nongli search: --from needs a value; usage: nongli search QUERY "
       "[--from DATE] [--to DATE] [--json]\n"},
      {{"2012-4-1", "lunar"},
       "nongli: the command 'lunar' must come before its arguments; usage: nongli lunar DATE "
       "[--json]\n"},
  };
  for (const auto& c : refused) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, 2) << Joined(c.arguments);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// Whatever the arguments hold, a message is one line of visible text:
// control characters and bytes that are no UTF-8 are written as escapes.
TEST(NongliBadInput, ControlCharactersAndInvalidUtf8ShownEscaped) {
  const struct {
    Words arguments;
    Environment environment;
    std::string err;
  } cases[] = {
      {{"lunar", "\x1b[31mX"}, {}, "nongli lunar: '\\x1b[31mX' is not a date; "},
      {{"lunar", "2012\n4-1"}, {}, "nongli lunar: '2012\\n4-1' is not a date; "},
      {{"table", "20\t12\r"}, {}, "nongli table: '20\\t12\\r' is not a year"},
      {{"lunar", "\xff\xfe\xe4\xb8"}, {}, "nongli lunar: '\\xff\\xfe\\xe4\\xb8' is not a date; "},
      {{"lunar",
        "a\xc2\x9b"
        "31m\u202eb"},
       {},
       "nongli lunar: 'a\\u009b31m\\u202eb' is not a date; "},
      {{"search", "壬辰\x07壬子丙辰"}, {}, "nongli search: cannot read '\\x07壬子丙辰' in '壬辰\\x07壬子丙辰'; "},
      {{"--bo\x1bgus"}, {}, "nongli: unknown option '--bo\\x1bgus'; "},
      {{"fr\x7fob"}, {}, "nongli: no command 'fr\\x7fob'; "},
      {{}, {{"NONGLI_TODAY", "\x1b]0;title\x07"}}, "nongli: NONGLI_TODAY='\\x1b]0;title\\x07' is not a date"},
      {{"ics", "2024"}, {{"SOURCE_DATE_EPOCH", "12\n3"}}, "nongli ics: SOURCE_DATE_EPOCH='12\\n3' is not a time stamp"},
      // Characters that take no room are shown by their number.
      {{"lunar", "\ufeff2024-1-1"}, {}, "nongli lunar: '\\ufeff2024-1-1' is not a date; "},
      {{"lunar", "2024-1\u200b-1"}, {}, "nongli lunar: '2024-1\\u200b-1' is not a date; "},
      // A calendar file cannot carry control characters or bytes that are no
      // UTF-8: the title of its events is refused, never written.
      {{"yearly", "三月初五", "--ics", "--summary", "\x1b[31mX", "--to", "2026"},
       {},
       "nongli yearly: --summary '\\x1b[31mX' holds \\x1b, which a calendar file cannot carry; "},
      {{"yearly", "三月初五", "--ics", "--summary", "\x01\x7f"},
       {},
       "nongli yearly: --summary '\\x01\\x7f' holds \\x01, "},
      {{"yearly", "三月初五", "--ics", "--summary", "a\rb"}, {}, "nongli yearly: --summary 'a\\rb' holds \\r, "},
      {{"yearly", "三月初五", "--ics", "--summary", "\xff\xfe"},
       {},
       "nongli yearly: --summary '\\xff\\xfe' holds \\xff, "},
      {{"yearly", "三月初五", "--ics", "--summary", "生日\xc2\x85"},
       {},
       "nongli yearly: --summary '生日\\u0085' holds \\u0085, "},
      // Readable text stays as it is, quotes and backslashes too.
      {{"lunar", "农历\"2012\\4\""}, {}, "nongli lunar: '农历\"2012\\4\"' is not a date; "},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments, c.environment);
    EXPECT_EQ(run.status, 2) << Joined(c.arguments);
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    EXPECT_EQ(Count(run.err, "\n"), 1u) << run.err;
    EXPECT_TRUE(run.err.ends_with("\n"));
    for (const char c : run.err.substr(0, run.err.size() - 1))
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << run.err;
  }
}

// Numbers typed with a Chinese input method read as the same numbers
// wherever a number is read; a word meant as a number that is none is told
// so, not taken for a command.
TEST(NongliNumbers, EitherWidthWhereverANumberIsReadAndMessagesAboutTheNumber) {
  const std::pair<Words, Words> same[] = {
      {{"table", "２０２６"}, {"table", "2026"}},
      {{"2026", "１２"}, {"2026", "12"}},
      {{"１２", "２０２６"}, {"12", "2026"}},
      {{"bazi", "2024-1-1", "１"}, {"bazi", "2024-1-1", "1"}},
      {{"day", "2024-1-1", "--time", "１２：３０：００"}, {"day", "2024-1-1", "--time", "12:30:00"}},
      {{"yearly", "三月初五", "--from", "２０２６", "--to", "２０２７"},
       {"yearly", "三月初五", "--from", "2026", "--to", "2027"}},
      {{"moon", "２０２６", "３"}, {"moon", "2026", "3"}},
      {{"ics", "２０２６"}, {"ics", "2026"}},
  };
  for (const auto& [fullWidth, ascii] : same) {
    const Finished typed = Nongli(fullWidth), plain = Nongli(ascii);
    EXPECT_EQ(typed.status, 0) << Joined(fullWidth) << ": " << typed.err;
    EXPECT_EQ(typed.out, plain.out) << Joined(fullWidth);
  }
  const Expected refused[] = {
      {{"99999999999999999999"}, 2, "", "nongli: '99999999999999999999' is not a year from 1600 to 9999\n"},
      {{"+2026"}, 2, "", "nongli: '+2026' is not a year from 1600 to 9999; write it with digits only\n"},
      {{"2026.0"}, 2, "", "nongli: '2026.0' is not a year from 1600 to 9999; write it with digits only\n"},
      {{"2026", "3.0"}, 2, "", "nongli: '3.0' is not a month; give a month from 1 to 12; write it with digits only\n"},
      {{"table", "1e4"}, 2, "", "nongli table: '1e4' is not a year from 1600 to 9999; write it with digits only\n"},
      {{"13", "2026"}, 2, "", "nongli: '13' is not a month; give a month from 1 to 12\n"},
      {{"０", "2026"}, 2, "", "nongli: '０' is not a month; give a month from 1 to 12\n"},
  };
  for (const auto& c : refused) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << Joined(c.arguments);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// The iCalendar file is the same whenever it is made: its time stamp is
// SOURCE_DATE_EPOCH or the start of its first year.
TEST(NongliIcs, TheSameYearsGiveTheSameFile) {
  const std::string first = Nongli({"ics", "2024"}).out;
  EXPECT_EQ(Nongli({"ics", "2024"}, {{"NONGLI_TODAY", "2030-01-01"}}).out, first);
  EXPECT_EQ(Count(first, "\r\nDTSTAMP:20240101T000000Z\r\n"), Count(first, "BEGIN:VEVENT"));
  const std::string stamped = Nongli({"ics", "2024"}, {{"SOURCE_DATE_EPOCH", "1700000000"}}).out;
  EXPECT_EQ(Count(stamped, "\r\nDTSTAMP:20231114T221320Z\r\n"), Count(first, "BEGIN:VEVENT"));
  EXPECT_EQ(Nongli({"ics", "2024"}, {{"SOURCE_DATE_EPOCH", ""}}).out, first);
  for (const char* epoch : {"-1", "1.5", "abc", "253402300800", "99999999999999999999"}) {
    const Finished bad = Nongli({"ics", "2024"}, {{"SOURCE_DATE_EPOCH", epoch}});
    EXPECT_EQ(bad.status, 2) << epoch;
    EXPECT_EQ(bad.out, "");
    EXPECT_TRUE(bad.err.starts_with("nongli ics: SOURCE_DATE_EPOCH=")) << bad.err;
  }
  // Term times with the civil time they are given in, read with the folded
  // lines joined.
  const auto unfolded = [](std::string text) {
    for (size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
    return text;
  };
  EXPECT_TRUE(std::regex_search(
      unfolded(first), std::regex("\r\nDESCRIPTION:交节时刻 2024-12-21 17:21:[0-9]{2} UTC\\+8（北京时间）\r\n")));
  EXPECT_TRUE(std::regex_search(
      unfolded(Nongli({"ics", "1900"}).out),
      std::regex("\r\nDESCRIPTION:交节时刻 1900-12-22 14:27:[0-9]{2} UTC\\+7:45:40（北京地方平时）\r\n")));
  EXPECT_TRUE(Contains(unfolded(Nongli({"ics", "2024"}, {{"LANG", "zh_TW.UTF-8"}}).out), " UTC+8（北京時間）\r\n"));
  // The twelve full moons of 2024, each on its day with its time.
  EXPECT_EQ(Count(first, "\r\nSUMMARY:望\r\n"), 12u);
  EXPECT_TRUE(std::regex_search(
      first,
      std::regex("\r\nUID:lunar2023-12-fullmoon@nongli.wannianli\r\n[^\r]+\r\nDTSTART;VALUE=DATE:20240126\r\n")));
  EXPECT_TRUE(
      std::regex_search(unfolded(first), std::regex("\r\nDESCRIPTION:望 2024-01-26 01:5[0-9] UTC\\+8（北京时间）\r\n"
                                                    "CATEGORIES:月相\r\n")));
}

// An event keeps its UID whichever day a reckoning puts it on, so that
// importing the files of two reckonings leaves one event each.
TEST(NongliIcs, AnEventHasTheSameUidInEveryReckoning) {
  // The UID and the first day of each event of a file.
  const auto events = [](const Words& words) {
    std::map<std::string, std::string> days;
    const std::string text = Nongli(words).out;
    static const std::regex kEvent("\r\nUID:([^\r]+)\r\nDTSTAMP:[^\r]+\r\nDTSTART;VALUE=DATE:([0-9]{8})\r\n");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kEvent); it != std::sregex_iterator(); ++it)
      days[(*it)[1]] = (*it)[2];
    return days;
  };
  const auto byDefault = events({"ics", "2021"}), universal = events({"ics", "2021", "--ut"});
  const struct {
    std::string uid, day, universalDay;
  } cases[] = {
      {"2021-term23@nongli.wannianli", "20211222", "20211221"},  // 冬至
      {"2021-term0@nongli.wannianli", "20210105", "20210105"},   // 小寒
      {"lunar2021-zhongqiu@nongli.wannianli", "20210921", "20210921"},
      {"2021-qingming@nongli.wannianli", "20210404", "20210404"},
      {"lunar2021-chunjie@nongli.wannianli", "20210212", "20210212"},
      {"lunar2021-11-01@nongli.wannianli", "20211204", "20211204"},
      {"lunar2021-08-fullmoon@nongli.wannianli", "20210921", "20210921"},
      {"20211001-holiday@nongli.wannianli", "20211001", "20211001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(byDefault.contains(c.uid) ? byDefault.at(c.uid) : "", c.day) << c.uid;
    EXPECT_EQ(universal.contains(c.uid) ? universal.at(c.uid) : "", c.universalDay) << c.uid;
  }
  EXPECT_EQ(byDefault.size(), universal.size());
  // A leap month names itself: the first of 闰二月 2023 and its full moon.
  const auto leap = events({"ics", "2023"});
  EXPECT_TRUE(leap.contains("lunar2023-leap02-01@nongli.wannianli"));
  EXPECT_TRUE(leap.contains("lunar2023-leap02-fullmoon@nongli.wannianli"));
}

// ------------------------------------------------------------- time scale

// Where the two scales put a term or a new moon on different days: the text
// that the default (dynamical time) prints and the text with --ut.
TEST(NongliTimeScale, UniversalTimeInEveryCommandBeforeOrAfterIt) {
  const struct {
    Words arguments;
    std::string dynamical, universal;  // a part of the output
  } cases[] = {
      {{"terms", "2021"}, "23\t冬至\t2021-12-22 00:00:", "23\t冬至\t2021-12-21 23:59:"},
      {{"terms", "2021", "--json"}, "\"date\": \"2021-12-22\"", "\"date\": \"2021-12-21\""},
      {{"table", "2051"}, "2051-03-21二辛未(羊)年二月初九春分", "2051-03-20一辛未(羊)年二月初八春分"},
      {{"lunar", "2089-09-04"}, "己酉(鸡)年七月三十日\n", "己酉(鸡)年八月初一日\n"},
      {{"solar", "2089-8-1"}, "2089-09-05\n", "2089-09-04\n"},
      // The year pillar changes at 立春, the month pillar with it.
      {{"bazi", "2083-02-03"}, "壬寅年 癸丑月 丁未日\n", "癸卯年 甲寅月 丁未日\n"},
      {{"day", "2089-09-04"}, "农历  己酉(鸡)年七月三十", "农历  己酉(鸡)年八月初一"},
      {{"day", "2089-09-04", "--json"}, "\"lunarDay\": 30,", "\"lunarDay\": 1,"},
      {{"2089", "9"}, "农历:己酉(鸡)年八月小5日始", "农历:己酉(鸡)年八月大4日始"},
      {{"2089"}, "八月小5日始", "八月大4日始"},
      {{"ics", "2021"},
       "DTSTART;VALUE=DATE:20211222\r\nDTEND;VALUE=DATE:20211223\r\nSUMMARY:冬至",
       "DTSTART;VALUE=DATE:20211221\r\nDTEND;VALUE=DATE:20211222\r\nSUMMARY:冬至"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const Finished dynamical = Nongli(c.arguments);
    ASSERT_EQ(dynamical.status, 0) << dynamical.err;
    EXPECT_TRUE(Contains(dynamical.out, c.dynamical)) << dynamical.out.substr(0, 2000);
    Words before = {"--ut"}, after = c.arguments;
    before.insert(before.end(), c.arguments.begin(), c.arguments.end());
    after.push_back("--ut");
    const Finished universal = Nongli(before);
    ASSERT_EQ(universal.status, 0) << universal.err;
    EXPECT_TRUE(Contains(universal.out, c.universal)) << universal.out.substr(0, 2000);
    EXPECT_EQ(Nongli(after).out, universal.out);
  }
  // The search and today's view follow the scale too.
  const Words search = {"search", "癸卯年 甲寅月 丁未日", "--from", "2083-1-1", "--to", "2083-2-28"};
  EXPECT_EQ(Nongli(search).status, 1);
  Words searchByUt = search;
  searchByUt.push_back("--ut");
  EXPECT_EQ(Nongli(searchByUt).out, "2083-02-03\n");
  const Finished today = Nongli({"--ut"}, {{"NONGLI_TODAY", "2089-09-04T12:00:00"}});
  EXPECT_TRUE(Contains(today.out, "农历  己酉(鸡)年八月初一")) << today.out;
  EXPECT_TRUE(Contains(Nongli({}, {{"NONGLI_TODAY", "2089-09-04T12:00:00"}}).out, "农历  己酉(鸡)年七月三十"));

  const Finished valued = Nongli({"terms", "2021", "--ut=yes"});
  EXPECT_EQ(valued.status, 2);
  EXPECT_TRUE(Contains(valued.err, "--ut takes no value")) << valued.err;
}

// ----------------------------------------------------------------- scripts

TEST(NongliScript, TheLocaleChoosesTheScript) {
  const Words day = {"day", "2024-02-10"};
  const std::string simplified = Nongli(day).out;
  const std::string traditional = Nongli({"--script=traditional", "day", "2024-02-10"}).out;
  ASSERT_NE(simplified, traditional);

  // The forms of a locale's name, each the only locale variable set.
  const struct {
    std::string locale;
    bool traditional;
  } locales[] = {
      {"zh_TW.UTF-8", true},  {"zh_HK.Big5-HKSCS", true},
      {"zh_MO", true},        {"zh_Hant", true},
      {"zh-Hant-SG", true},   {"zh_TW@radical", true},
      {"zh_CN.UTF-8", false}, {"zh_SG.GB2312", false},
      {"zh_Hans_HK", false},  {"zh", false},
      {"C", false},           {"POSIX", false},
      {"en_HK.UTF-8", false}, {"zhx_TW", false},
  };
  for (const auto& c : locales) {
    EXPECT_EQ(Nongli(day, {{"LANG", c.locale}}).out, c.traditional ? traditional : simplified) << c.locale;
  }

  // LC_ALL, then LC_MESSAGES, then LANG, the first set and not empty; --script
  // decides over all of them.
  const struct {
    Environment environment;
    Words options;
    bool traditional;
  } runs[] = {
      {{{"LANG", "C"}}, {}, false},
      {{{"LANG", "zh_CN.UTF-8"}}, {}, false},
      {{{"LANG", "zh_TW.UTF-8"}}, {}, true},
      {{{"LANG", "zh_TW.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, {}, false},
      {{{"LANG", "zh_TW.UTF-8"}, {"LC_ALL", ""}}, {}, true},
      {{{"LANG", "C"}, {"LC_MESSAGES", "zh_HK.UTF-8"}}, {}, true},
      {{{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "zh_TW.UTF-8"}}, {}, false},
      {{{"LC_ALL", "zh_MO.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, {}, true},
      {{{"LANG", "zh_TW.UTF-8"}}, {"--script=simplified"}, false},
      {{{"LANG", "zh_CN.UTF-8"}}, {"--script", "traditional"}, true},
  };
  for (const auto& run : runs) {
    Words arguments = day;
    arguments.insert(arguments.end(), run.options.begin(), run.options.end());
    const Finished result = Nongli(arguments, run.environment);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, run.traditional ? traditional : simplified) << Joined(run.options);
  }
}

// The traditional forms of nongli's own texts, and the library's names in
// them; the simplified ones stay as the tests above have them.
TEST(NongliScript, TraditionalTexts) {
  const Environment taiwan = {{"LANG", "zh_TW.UTF-8"}};
  EXPECT_EQ(Nongli({"day", "2024-02-10", "--time", "10:00:00"}, taiwan).out,
            "日期  2024-02-10\n農曆  甲辰(龍)年正月初一\n干支  甲辰年 丙寅月 甲辰日\n納音  覆燈火\n"
            "時辰  甲子 乙丑 丙寅 丁卯 戊辰 己巳 庚午 辛未 壬申 癸酉 甲戌 乙亥\n八字  甲辰年 丙寅月 甲辰日 己巳時\n"
            "節日  春節\n假日  春節 休\n建除  滿\n值神  金匱 黃道\n沖煞  沖狗（戊戌） 煞南\n星宿  氐土貉 凶\n"
            "彭祖  甲不開倉財物耗散 辰不哭泣必主重喪\n物候  蟄蟲始振\n數九  六九第6天\n月相  新月  朔 07:00\n");
  EXPECT_TRUE(Contains(Nongli({"day", "2012-01-20"}, taiwan).out, "農曆  辛卯(兔)年臘月廿七\n"));
  EXPECT_TRUE(Contains(Nongli({"day", "2012-12-21"}, taiwan).out, "\n節氣  冬至 19:12\n"));
  EXPECT_EQ(Nongli({"--json", "day", "2020-10-01"}, taiwan).out.find("\"國慶節\"") != std::string::npos, true);
  EXPECT_EQ(Nongli({}, taiwan).out.substr(Nongli({}, taiwan).out.find("日期")),
            "日期  2012-05-21  今天\n農曆  壬辰(龍)年閏四月初一\n干支  壬辰年 乙巳月 壬午日\n納音  長流水\n");

  const struct {
    Words arguments;
    int status;
    std::string out, err;
  } cases[] = {
      {{"lunar", "2012-4-1"}, 0, "壬辰(龍)年三月十一日\n", ""},
      {{"bazi", "2012-12-21", "1"}, 0, "壬辰年 壬子月 丙辰日 戊子時\n", ""},
      {{"solar", "2024-1-30"}, 1, "", "nongli solar: 甲辰年正月只有二十九天\n"},
      {{"solar", "2024-4-1", "--leap"}, 1, "", "nongli solar: 甲辰年沒有閏四月\n"},
      {{"solar", "9999-12-1"}, 2, "", "nongli solar: 己亥年臘月初一 falls after 9999-12-31"},
      {{"search", "壬辰壬子丙辰", "--from", "2000-1-1", "--to", "2020-1-1"},
       0,
       "2012-12-21\n",
       "nongli search: 找到 1 個日期（2000-01-01 至 2020-01-01）\n"},
      {{"search", "壬辰年 甲子月 丙辰日"}, 1, "", "nongli search: 沒有找到日期（1600-01-01 至 2100-12-31）\n"},
      {{"search", "壬辰年 壬子月 丙辰日 庚子時"},
       2,
       "",
       "nongli search: '庚子時' is no double-hour of a 丙辰 day (its 子 hour is 戊子時); "},
      {{"table", "2012"}, 0, "2012-01-01日辛卯(兔)年臘月初八空空\n", ""},
      {{"terms", "2012"}, 0, "0\t小寒\t2012-01-06 ", ""},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments, taiwan);
    EXPECT_EQ(run.status, c.status) << Joined(c.arguments);
    EXPECT_TRUE(run.out.starts_with(c.out)) << Joined(c.arguments) << ": " << run.out.substr(0, 300);
    EXPECT_TRUE(run.err.starts_with(c.err)) << Joined(c.arguments) << ": " << run.err;
  }
  // The hour of a query is read with either character, in either script.
  const std::string found = "1713-01-03\n1772-12-19\n2012-12-21\n2072-12-06\n";
  for (const std::string hour : {"戊子时", "戊子時"}) {
    EXPECT_EQ(Nongli({"search", "壬辰年 壬子月 丙辰日 " + hour}).out, found);
    EXPECT_EQ(Nongli({"search", "壬辰年 壬子月 丙辰日 " + hour}, taiwan).out, found);
  }

  // The month view: the lunar months over the grid, the grid's texts.
  const struct {
    int year, month;
    std::string header;
    std::map<int, std::string> grid;
  } months[] = {
      {2012, 5, "農曆:壬辰(龍)年閏四月小21日始", {{20, "小滿"}, {21, "閏四月"}, {5, "立夏"}}},
      {2014, 1, "農曆:癸巳(蛇)年臘月大1日始", {{1, "臘月"}, {31, "春節"}}},
      {2033, 12, "農曆:癸丑(牛)年閏冬月小22日始", {{22, "閏冬月"}, {21, "冬至"}}},
      {2023, 3, "農曆:癸卯(兔)年閏二月小22日始", {{22, "閏二月"}, {6, "驚蟄"}}},
      {1651, 2, "農曆:辛卯(兔)年閏一月小20日始", {{4, "立春"}, {20, "閏正月"}}},
  };
  for (const auto& m : months) {
    const Finished run = Nongli({std::to_string(m.year), std::to_string(m.month)}, taiwan);
    EXPECT_TRUE(Contains(run.out, m.header)) << run.out;
    const ReadGrid grid = ReadMonth(LinesOf(run.out));
    EXPECT_TRUE(grid.aligned) << run.out;
    for (const auto& [day, text] : m.grid) EXPECT_EQ(grid.days.at(day).first, text) << m.year << "-" << m.month;
  }
  EXPECT_TRUE(Contains(Nongli({"--color=always", "2014", "1"}, taiwan).out, "\x1b[31m春節\x1b[0m"));
}

// No character of the simplified forms that differ is left in any traditional
// output: nongli's texts and the library's names (terms, months, animals,
// festivals, 纳音).
TEST(NongliScript, NoSimplifiedFormLeftInTraditionalOutput) {
  const std::u32string kSimplifiedOnly =
      U"农历纳时节闰龙马鸡猪腊惊蛰满种处没个气间阳庆劳国头灯剑锋涧墙杨驿钗钏炉雳冲黄数难鱼负";
  const Words commands[] = {
      {"2033"},  // every term, month name and 春节 in the grid, 闰 in the lunar-months lines
      {"table", "2033", "--json"},
      {"terms", "2012", "--json"},
      {"ics", "2020"},
      {"day", "2020-10-01"},
      {"day", "2024-02-09"},
      {"day", "2025-04-04"},
      {"day", "2025-05-01", "--json"},
      {"day", "2026-02-17"},
      {"day", "2026-03-03", "--json"},
      {"moon", "2026", "3"},
      {"search", "壬辰年 甲子月 丙辰日"},
      {"search", "壬辰年 壬子月 丙辰日", "--json"},
      {"search", "壬辰壬子丙辰", "--from", "1600-1-1", "--to", "1650-1-1"},
      {"search", "壬辰壬子丙辰", "--from", "2100-1-1", "--to", "2000-1-1"},
      {"solar", "2024-4-1", "--leap"},
      {"lunar", "2012-06-01"},
      {"lunar", "2014-06-01"},
      {"lunar", "2017-06-01"},
      {"lunar", "2019-06-01"},
  };
  // The 纳音 of every year of a cycle, with the eight characters at noon.
  std::vector<Words> all(std::begin(commands), std::end(commands));
  for (int year = 1984; year < 2044; ++year) all.push_back({"bazi", std::to_string(year) + "-06-01", "1", "--json"});
  std::string simplifiedOutput;
  for (const Words& arguments : all) {
    const Finished traditional = Nongli(arguments, {{"LC_ALL", "zh_HK.UTF-8"}});
    const std::u32string text = CodePoints(traditional.out + traditional.err);
    const auto left = std::find_first_of(text.begin(), text.end(), kSimplifiedOnly.begin(), kSimplifiedOnly.end());
    EXPECT_EQ(left, text.end()) << Joined(arguments) << ": " << traditional.out.substr(0, 500) << traditional.err;
    const Finished simplified = Nongli(arguments);
    simplifiedOutput += simplified.out + simplified.err;
  }
  // The table covers what the simplified output holds.
  const std::u32string simplified = CodePoints(simplifiedOutput);
  for (const char32_t c : kSimplifiedOnly) EXPECT_NE(simplified.find(c), std::u32string::npos) << uint32_t(c);
}

// ---------------------------------------------------------- help, version

TEST(NongliHelp, ShortUsageWithExamplesForEachCommand) {
  const Finished help = Nongli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(Contains(help.out, "Examples:"));
  EXPECT_TRUE(Contains(help.out, "--ut ") && Contains(help.out, "--script=SCRIPT")) << help.out;
  for (const std::string command :
       {"table", "terms", "lunar", "solar", "bazi", "hours", "search", "day", "ics", "holidays", "yearly", "moon"}) {
    EXPECT_TRUE(Contains(help.out, "nongli " + command)) << command;
    for (const Words& arguments : {Words{command, "--help"}, Words{"help", command}, Words{command, "2012", "-h"}}) {
      const Finished run = Nongli(arguments);
      EXPECT_EQ(run.status, 0) << Joined(arguments);
      EXPECT_TRUE(run.out.starts_with("Usage: nongli " + command)) << run.out;
      EXPECT_TRUE(Contains(run.out, "Example")) << command;
    }
  }
  const Finished version = Nongli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("nongli [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

// ------------------------------------------------- iCalendar line folding

TEST(NongliIcsFolding, FoldsAtSeventyFiveOctetsBetweenCharacters) {
  std::string chinese;
  for (int i = 0; i < 40; ++i) chinese += "中秋";  // 3 octets each
  const struct {
    std::string line;
    size_t physicalLines;
  } cases[] = {
      {"SUMMARY:" + std::string(200, 'a'), 3},  // 75 + 74 + 59 octets after the blanks
      {"DESCRIPTION:" + chinese, 4},            // 21 characters, then 24, 24 and 11
      {std::string(75, 'x'), 1},
      {std::string(76, 'x'), 2},
      {"", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 20));
    const std::string folded = icalendar::FoldContentLine(c.line);
    ASSERT_TRUE(folded.ends_with("\r\n"));
    const std::vector<std::string> physical = Split(folded.substr(0, folded.size() - 2), '\n');
    EXPECT_EQ(physical.size(), c.physicalLines);
    std::string unfolded;
    for (size_t i = 0; i < physical.size(); ++i) {
      std::string part = physical[i];
      if (i + 1 < physical.size()) {
        ASSERT_TRUE(part.ends_with('\r'));
        part.pop_back();
      }
      EXPECT_LE(part.size(), 75u);
      if (i > 0) {
        ASSERT_TRUE(part.starts_with(' '));
        part.erase(0, 1);
      }
      // Every part begins with the first octet of a character.
      EXPECT_TRUE(part.empty() || (static_cast<unsigned char>(part[0]) & 0xC0) != 0x80) << "a character was split";
      unfolded += part;
    }
    EXPECT_EQ(unfolded, c.line);
  }
  EXPECT_EQ(icalendar::EscapeText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
}

}  // namespace

// --historical: the printed calendars to 1928 in every command, their term
// days without a time, the computed lunar date beside a printed one that
// differs; not together with --ut.
TEST(NongliHistorical, ThePrintedCalendarsInEveryCommand) {
  const struct {
    Words arguments;
    std::string part;
  } cases[] = {
      {{"day", "1645-07-23"}, "农历  乙酉(鸡)年闰六月初一（历书），本历法推算为六月初一\n"},
      {{"day", "1645-07-23"}, "节气  大暑 时刻不详\n"},
      {{"day", "1645-07-23", "--json"}, "\"computedLunar\": {"},
      {{"day", "1645-07-23", "--json"}, "\"local\": null"},
      {{"lunar", "1906-04-24"}, "丙午(马)年四月初一日\n"},
      {{"solar", "1645-6-1", "--leap"}, "1645-07-23\n"},
      {{"solar", "1662-1-1"}, "1662-02-18\n"},
      {{"terms", "1645"}, "0\t小寒\t1645-01-05 时刻不详\t-\n"},
      {{"ics", "1700"}, "DESCRIPTION:交节时刻 时刻不详（历书）"},
      {{"terms", "1929"}, "0\t小寒\t1929-01-06 03:21:52\t"},  // from 1929 with times, by universal time
      {{"day", "2021-12-21", "--json"}, "\"computedLunar\": null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    Words words = c.arguments;
    words.push_back("--historical");
    const Finished historical = Nongli(words);
    ASSERT_EQ(historical.status, 0) << historical.err;
    EXPECT_TRUE(Contains(historical.out, c.part)) << historical.out.substr(0, 2000);
  }
  EXPECT_FALSE(Contains(Nongli({"terms", "1929", "--historical"}).out, "时刻不详"));
  EXPECT_TRUE(Contains(Nongli({"lunar", "1906-04-24"}).out, "丙午(马)年四月初二日"));  // computed: a day earlier
  const Finished both = Nongli({"--ut", "day", "2000-1-1", "--historical"});
  EXPECT_EQ(both.status, 2);
  EXPECT_TRUE(Contains(both.err, "--ut and --historical")) << both.err;
  EXPECT_TRUE(Contains(Nongli({"day", "1645-07-23", "--historical", "--script=traditional"}).out, "時刻不詳"));
}
