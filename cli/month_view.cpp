#include "month_view.h"

#include <wannianli/calendar.h>

#include <algorithm>
#include <array>
#include <vector>

#include "output.h"
#include "text_layout.h"
#include "texts.h"

namespace {

using namespace std::chrono;
using wannianli::Script;

constexpr std::string_view kReverse = "\x1b[7m";
constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kYellow = "\x1b[33m";
constexpr std::string_view kDefaultColor = "\x1b[39m";
// The narrowest grid column: room for two Chinese characters.
constexpr int kMinColumnWidth = 4;

// A line of the view and the columns it takes; the text may hold colour
// codes, which take none.
struct Line {
  std::string text;
  int width = 0;
};

// A month: the title lines (the month, the lunar months beginning in it) and
// the grid lines (weekday heads, weeks).  Months side by side align their
// grids even when their titles take different numbers of lines.
struct Block {
  std::vector<Line> title;
  std::vector<Line> grid;
  std::vector<Line> footer;  // festivals, terms, legend: of a month drawn whole only
  int width = 0;
  bool marked = false;  // a day of the month is a day off or working day by notice

  std::vector<Line> Lines() const {
    std::vector<Line> lines = title;
    lines.insert(lines.end(), grid.begin(), grid.end());
    lines.insert(lines.end(), footer.begin(), footer.end());
    return lines;
  }
};

Line Plain(std::string text) {
  const int width = DisplayWidth(text);
  return {std::move(text), width};
}

// One cell's text right-aligned in its column, in colour when asked.
std::string Cell(std::string_view text, int width, bool reverse, bool red) {
  const std::string padding(size_t(std::max(0, width - DisplayWidth(text))), ' ');
  std::string cell;
  if (reverse) cell += kReverse;
  cell += padding;
  if (red) cell += kRed;
  cell += text;
  if (reverse || red) cell += kReset;
  return cell;
}

// A day's number with the mark of a day off (休) or working day (班) after
// it, right-aligned in its column; the mark in colour when asked.
std::string NumberCell(const std::string& number, const std::optional<wannianli::Holiday>& holiday, int width,
                       bool reverse, bool color) {
  const std::string mark = holiday ? (holiday->offDay ? "休" : "班") : "";
  const std::string padding(size_t(std::max(0, width - DisplayWidth(number) - DisplayWidth(mark))), ' ');
  std::string cell;
  if (reverse) cell += kReverse;
  cell += padding + number;
  if (!mark.empty() && color) {
    cell.append(holiday->offDay ? kGreen : kYellow).append(mark).append(kDefaultColor);
  } else {
    cell += mark;
  }
  if (reverse) cell += kReset;
  return cell;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma; (comma = text.find(separator, start)) != std::string::npos; start = comma + 1)
    if (comma > start) parts.push_back(text.substr(start, comma - start));
  if (start < text.size()) parts.push_back(text.substr(start));
  return parts;
}

// The days of the Gregorian months of a view as the calendar describes
// them, computed once for all its months, in the scale and script of the
// view.
class ViewDays {
 public:
  ViewDays(sys_days first, sys_days last, const ViewStyle& style) : script_(style.script) {
    days_.reserve(size_t((last - first).count() + 1));
    for (sys_days day = first; day <= last; day += std::chrono::days{1})
      if (std::optional<wannianli::DayInfo> info = style.holidays
                                                       ? wannianli::Describe(day, *style.holidays, style.scale)
                                                       : wannianli::Describe(day, style.scale))
        days_.push_back(std::move(*info));
  }
  const wannianli::DayInfo& At(sys_days day) const { return days_[size_t((day - days_.front().date).count())]; }
  Script GetScript() const { return script_; }

 private:
  std::vector<wannianli::DayInfo> days_;
  Script script_;
};

// What the marks after a day's number mean.
Line Legend(Script script) { return Plain(std::string(texts::Say("休 放假  班 调休上班", script))); }

// The weekday in a column 0 .. 6 of the grid.
weekday WeekdayOfColumn(int column, const ViewStyle& style) {
  return weekday{unsigned(style.mondayFirst ? (column + 1) % 7 : column)};
}

// What the cells of a month's grid show, cell 0 the first column of its
// first week; and the lines of festivals and terms under it.
struct MonthCells {
  int firstColumn = 0;  // the cell of the 1st
  int dayCount = 0;
  std::array<wannianli::CellText, 42> texts{};
  std::array<std::string, 42> numbers{};
  std::array<std::optional<wannianli::Holiday>, 42> holidays{};
  std::vector<std::string> festivals, terms;  // "1日元旦", "7日大雪"
  bool Marked() const {
    return std::any_of(holidays.begin(), holidays.end(), [](const auto& h) { return h.has_value(); });
  }
};

MonthCells CellsOf(const ViewDays& days, year_month yearMonth, const ViewStyle& style) {
  const sys_days first{yearMonth / 1};
  MonthCells cells;
  cells.dayCount = int(unsigned((yearMonth / last).day()));
  cells.firstColumn = int((weekday{first} - WeekdayOfColumn(0, style)).count());
  const Script script = days.GetScript();
  for (int d = 0; d < cells.dayCount; ++d) {
    const wannianli::DayInfo& info = days.At(first + std::chrono::days{d});
    const size_t c = size_t(cells.firstColumn + d);
    cells.texts[c] = wannianli::CellTextOf(info, kMonthStyle, script);
    cells.numbers[c] = std::to_string(
        style.dayOfYear ? int((first - sys_days{yearMonth.year() / January / 1}).count()) + d + 1 : d + 1);
    cells.holidays[c] = info.holiday;
    const std::string dayText = std::to_string(d + 1) + std::string(texts::Say("日", script));
    for (const wannianli::Festival festival : info.festivals)
      cells.festivals.push_back(dayText + std::string(wannianli::FestivalName(festival, script)));
    if (info.term) cells.terms.push_back(dayText + std::string(wannianli::SolarTermName(info.term->index, script)));
  }
  return cells;
}

// The widths of the grid's columns: each as wide as its own texts need, so
// that a long text (闰二月) widens its column only.
std::array<int, 7> ColumnWidths(const MonthCells& cells) {
  std::array<int, 7> widths{};
  widths.fill(kMinColumnWidth);
  for (size_t c = 0; c < 42; ++c) {
    int& w = widths[c % 7];
    w = std::max({w, DisplayWidth(cells.numbers[c]) + (cells.holidays[c] ? 2 : 0), DisplayWidth(cells.texts[c].text)});
  }
  return widths;
}

// The heads of the columns, then two lines a week (day numbers, lunar texts)
// for the weeks that hold days of the month; today in reverse video when in
// colour.
std::vector<Line> GridLines(const MonthCells& cells, const std::array<int, 7>& widths, int gridWidth,
                            year_month yearMonth, const ViewStyle& style) {
  std::string heads;
  for (size_t c = 0; c < 7; ++c) {
    if (c > 0) heads += ' ';
    heads += PadLeft(wannianli::WeekdayName(WeekdayOfColumn(int(c), style), style.script), widths[c]);
  }
  std::vector<Line> lines = {Plain(heads)};
  const int todayCell = style.color && style.today && year_month_day{*style.today}.year() == yearMonth.year() &&
                                year_month_day{*style.today}.month() == yearMonth.month()
                            ? cells.firstColumn + int(unsigned(year_month_day{*style.today}.day())) - 1
                            : -1;
  const int lastCell = cells.firstColumn + cells.dayCount - 1;
  for (int row = 0; row * 7 <= lastCell; ++row) {
    std::string dayLine, lunarLine;
    for (int column = 0; column < 7; ++column) {
      const size_t c = size_t(row * 7 + column);
      const int w = widths[size_t(column)];
      const bool today = int(c) == todayCell;
      if (column > 0) {
        dayLine += ' ';
        lunarLine += ' ';
      }
      dayLine += NumberCell(cells.numbers[c], cells.holidays[c], w, today, style.color);
      lunarLine += Cell(cells.texts[c].text, w, today, style.color && cells.texts[c].marked);
    }
    lines.push_back({std::move(dayLine), gridWidth});
    lines.push_back({std::move(lunarLine), gridWidth});
  }
  return lines;
}

// The month as a block of lines.  compact: without the footer, for months
// side by side.
Block MonthBlock(const ViewDays& days, year_month yearMonth, const ViewStyle& style, bool compact) {
  const MonthCells cells = CellsOf(days, yearMonth, style);
  const std::array<int, 7> widths = ColumnWidths(cells);
  int gridWidth = 6;
  for (int w : widths) gridWidth += w;

  const std::string title =
      std::to_string(int(yearMonth.year())) + "年" + std::to_string(unsigned(yearMonth.month())) + "月";
  std::vector<std::string> lunarMonths;
  if (std::string header = wannianli::LunarMonthsLine(yearMonth, style.scale, style.script);
      DisplayWidth(header) <= gridWidth)
    lunarMonths.push_back(std::move(header));
  else
    lunarMonths = Split(header, ',');
  int width = std::max(gridWidth, DisplayWidth(title));
  for (const std::string& line : lunarMonths) width = std::max(width, DisplayWidth(line));

  Block block;
  block.width = width;
  block.title.push_back(Plain(Center(title, width)));
  for (const std::string& line : lunarMonths) block.title.push_back(Plain(Center(line, width)));
  block.grid = GridLines(cells, widths, gridWidth, yearMonth, style);
  block.marked = cells.Marked();
  if (!compact) {
    const Script script = days.GetScript();
    if (!cells.festivals.empty())
      block.footer.push_back(Plain(std::string(texts::Say("节日", script)) + "  " + ::Joined(cells.festivals, " ")));
    if (!cells.terms.empty())
      block.footer.push_back(Plain(std::string(texts::Say("节气", script)) + "  " + ::Joined(cells.terms, " ")));
    if (block.marked) block.footer.push_back(Legend(script));
  }
  return block;
}

// Under months side by side: the legend, when one of them has a mark.
void AddLegend(std::vector<Line>& lines, const std::vector<Block>& months, Script script) {
  if (std::any_of(months.begin(), months.end(), [](const Block& block) { return block.marked; })) {
    lines.push_back({});
    lines.push_back(Legend(script));
  }
}

// Lines end without trailing blanks.
std::string Joined(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) {
    const size_t end = line.text.find_last_not_of(' ');
    text.append(line.text, 0, end == std::string::npos ? 0 : end + 1);
    text += '\n';
  }
  return text;
}

// Months one under another, each drawn as the month view draws it, a blank
// line between two.
std::vector<Line> OneUnderAnother(const std::vector<Block>& months) {
  std::vector<Line> lines;
  for (const Block& block : months) {
    if (!lines.empty()) lines.push_back({});
    const std::vector<Line> monthLines = block.Lines();
    lines.insert(lines.end(), monthLines.begin(), monthLines.end());
  }
  return lines;
}

// The width of every month side by side: that of the widest.
int CommonWidth(const std::vector<Block>& months) {
  int width = 0;
  for (const Block& block : months) width = std::max(width, block.width);
  return width;
}

// How many months of `width` columns fit side by side in `columns`, kGap
// apart: at least one, at most `most`.
size_t Across(int width, int columns, size_t most) {
  return std::clamp(size_t(std::max(0, (columns + kGap) / (width + kGap))), size_t{1}, most);
}

// Months side by side, `across` in a row, each `width` columns wide, kGap
// blanks between them; the rows a blank line apart.  Within a row the title
// parts and the grid parts each take the height of the highest, so that the
// grids stand level.
std::vector<Line> SideBySide(const std::vector<Block>& months, size_t across, int width) {
  std::vector<Line> lines;
  for (size_t first = 0; first < months.size(); first += across) {
    const size_t end = std::min(first + across, months.size());
    if (first > 0) lines.push_back({});
    for (auto part : {&Block::title, &Block::grid}) {
      size_t height = 0;
      for (size_t m = first; m < end; ++m) height = std::max(height, (months[m].*part).size());
      for (size_t i = 0; i < height; ++i) {
        Line row;
        for (size_t m = first; m < end; ++m) {
          const std::vector<Line>& blockLines = months[m].*part;
          const Line piece = i < blockLines.size() ? blockLines[i] : Line{};
          if (m > first) row.text += std::string(kGap, ' ');
          row.text += piece.text + std::string(size_t(std::max(0, width - piece.width)), ' ');
        }
        row.width = int(end - first) * (width + kGap) - kGap;
        lines.push_back(std::move(row));
      }
    }
  }
  return lines;
}

ViewDays DaysOfMonths(year_month first, year_month last, const ViewStyle& style) {
  return ViewDays(sys_days{first / 1}, sys_days{last / std::chrono::last}, style);
}

}  // namespace

std::string MonthView(int year, int month, const ViewStyle& style) {
  const year_month yearMonth{std::chrono::year{year}, std::chrono::month{unsigned(month)}};
  return Joined(MonthBlock(DaysOfMonths(yearMonth, yearMonth, style), yearMonth, style, false).Lines());
}

std::string YearView(int year, int columns, const ViewStyle& style) {
  const std::chrono::year y{year};
  const ViewDays days = DaysOfMonths(y / January, y / December, style);
  std::vector<Block> compact;
  for (unsigned month = 1; month <= 12; ++month)
    compact.push_back(MonthBlock(days, y / std::chrono::month{month}, style, true));
  const int width = CommonWidth(compact);
  const size_t across = Across(width, columns, 12);
  const std::string title = std::to_string(year) + "年";

  if (across == 1) {
    std::vector<Block> months;
    for (unsigned month = 1; month <= 12; ++month)
      months.push_back(MonthBlock(days, y / std::chrono::month{month}, style, false));
    const int widest = CommonWidth(months);
    std::vector<Line> lines = {{Center(title, widest), widest}, {}};
    const std::vector<Line> monthLines = OneUnderAnother(months);
    lines.insert(lines.end(), monthLines.begin(), monthLines.end());
    return Joined(lines);
  }
  const int total = int(across) * (width + kGap) - kGap;
  std::vector<Line> lines = {{Center(title, total), total}, {}};
  const std::vector<Line> rows = SideBySide(compact, across, width);
  lines.insert(lines.end(), rows.begin(), rows.end());
  AddLegend(lines, compact, style.script);
  return Joined(lines);
}

std::string ThreeMonthsView(int year, int month, int columns, const ViewStyle& style) {
  const year_month middle{std::chrono::year{year}, std::chrono::month{unsigned(month)}};
  return MonthsView(middle - months{1}, middle + months{1}, columns, style);
}

std::string MonthsView(year_month first, year_month last, int columns, const ViewStyle& style) {
  std::vector<year_month> shown;
  for (year_month m = first; m <= last; m += months{1})
    if (wannianli::InRange(m.year())) shown.push_back(m);
  const ViewDays days = DaysOfMonths(shown.front(), shown.back(), style);
  std::vector<Block> compact;
  for (const year_month m : shown) compact.push_back(MonthBlock(days, m, style, true));
  const int width = CommonWidth(compact);
  const size_t across = Across(width, columns, shown.size());
  if (across == 1) {
    std::vector<Block> full;
    for (const year_month m : shown) full.push_back(MonthBlock(days, m, style, false));
    return Joined(OneUnderAnother(full));
  }
  std::vector<Line> lines = SideBySide(compact, across, width);
  AddLegend(lines, compact, style.script);
  return Joined(lines);
}
