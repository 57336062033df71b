#include "month_view.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "month_grid.h"
#include "month_summary.h"
#include "text_layout.h"

namespace {

const QString kReverse = QStringLiteral("\x1b[7m");
const QString kRed = QStringLiteral("\x1b[31m");
const QString kReset = QStringLiteral("\x1b[0m");
const QStringList kWeekdayHeads = {"日", "一", "二", "三", "四", "五", "六"};
// Blanks between two months side by side.
constexpr int kGap = 3;
// The narrowest grid column: room for two Chinese characters.
constexpr int kMinColumnWidth = 4;

// A line of the view and the columns it takes; the text may hold colour
// codes, which take none.
struct Line {
  QString text;
  int width = 0;
};

// A month: the title lines (the month, the lunar months beginning in it) and
// the grid lines (weekday heads, weeks).  Months side by side align their
// grids even when their titles take different numbers of lines.
struct Block {
  std::vector<Line> title;
  std::vector<Line> grid;
  int width = 0;

  std::vector<Line> Lines() const {
    std::vector<Line> lines = title;
    lines.insert(lines.end(), grid.begin(), grid.end());
    return lines;
  }
};

Line Plain(const QString& text) { return {text, DisplayWidth(text)}; }

// The lunar months that begin in the month, as the month summary names them,
// e.g. 农历:壬辰(龙)年闰四月小21日始; one entry per line when they do not fit
// on one line of `width` columns.
QStringList LunarMonthsLines(int year, int month, int width) {
  std::vector<std::string> summary;
  ModuleQuenboXelmar::MonthSummary(year, month, summary);
  if (summary.empty()) return {};
  const QString header = QString::fromStdString(summary.front()).trimmed();
  if (DisplayWidth(header) <= width) return {header};
  return header.split(u',', Qt::SkipEmptyParts);
}

// One cell's text right-aligned in its column, in colour when asked.
QString Cell(const QString& text, int width, bool reverse, bool red) {
  const QString padding(qMax(0, width - DisplayWidth(text)), u' ');
  if (!reverse && !red) return padding + text;
  if (!reverse) return padding + kRed + text + kReset;
  return kReverse + padding + (red ? kRed : QString()) + text + kReset;
}

// The month as a block of lines.  compact: each grid column as wide as its own
// texts need (so that three months fit side by side); otherwise all columns
// as wide as the widest text of the month.
Block MonthBlock(YearTable& table, int year, int month, const ViewStyle& style, bool compact) {
  table.EnsureYear(year);
  const MonthGrid grid = FillMonthGrid(table, QString::number(year), QString::number(month));

  std::array<int, 7> widths{};
  widths.fill(kMinColumnWidth);
  for (int c = 0; c < 42; ++c) {
    const MonthGridCell& cell = grid.cells[size_t(c)];
    int& w = widths[size_t(c % 7)];
    w = std::max({w, DisplayWidth(cell.dayText), DisplayWidth(cell.lunarText)});
  }
  if (!compact) widths.fill(*std::max_element(widths.begin(), widths.end()));
  int gridWidth = 6;
  for (int w : widths) gridWidth += w;

  const QString title = QStringLiteral("%1年%2月").arg(year).arg(month);
  const QStringList lunarMonths = LunarMonthsLines(year, month, gridWidth);
  int width = std::max(gridWidth, DisplayWidth(title));
  for (const QString& line : lunarMonths) width = std::max(width, DisplayWidth(line));

  Block block;
  block.width = width;
  block.title.push_back(Plain(Center(title, width)));
  for (const QString& line : lunarMonths) block.title.push_back(Plain(Center(line, width)));

  QStringList heads;
  for (int c = 0; c < 7; ++c) heads << PadLeft(kWeekdayHeads[c], widths[size_t(c)]);
  block.grid.push_back(Plain(heads.join(u' ')));

  // Only the weeks that hold days of the month.
  const int lastCell = grid.firstColumn + grid.dayCount - 1;
  for (int row = 0; row * 7 <= lastCell && grid.dayCount > 0; ++row) {
    QStringList days, lunar;
    for (int column = 0; column < 7; ++column) {
      const MonthGridCell& cell = grid.cells[size_t(row * 7 + column)];
      const int w = widths[size_t(column)];
      const bool today = style.color && style.today.isValid() && style.today.year() == year &&
                         style.today.month() == month && cell.dayText == QString::number(style.today.day());
      days << Cell(cell.dayText, w, today, false);
      lunar << Cell(cell.lunarText, w, today, style.color && cell.red);
    }
    block.grid.push_back({days.join(u' '), gridWidth});
    block.grid.push_back({lunar.join(u' '), gridWidth});
  }
  return block;
}

// Lines end without trailing blanks.
QString Joined(const std::vector<Line>& lines) {
  QString text;
  for (const Line& line : lines) {
    QString t = line.text;
    while (t.endsWith(u' ')) t.chop(1);
    text += t + u'\n';
  }
  return text;
}

}  // namespace

QString MonthView(YearTable& table, int year, int month, const ViewStyle& style) {
  return Joined(MonthBlock(table, year, month, style, false).Lines());
}

QString YearView(YearTable& table, int year, int columns, const ViewStyle& style) {
  const bool threeAcross = columns >= kThreeAcrossColumns;
  std::vector<Block> months;
  for (int month = 1; month <= 12; ++month) months.push_back(MonthBlock(table, year, month, style, threeAcross));

  std::vector<Line> lines;
  const QString title = QStringLiteral("%1年").arg(year);
  if (!threeAcross) {
    int width = 0;
    for (const Block& block : months) width = std::max(width, block.width);
    lines.push_back({Center(title, width), width});
    for (const Block& block : months) {
      lines.push_back({});
      const std::vector<Line> monthLines = block.Lines();
      lines.insert(lines.end(), monthLines.begin(), monthLines.end());
    }
    return Joined(lines);
  }

  int totalWidth = 0;
  for (int first = 0; first < 12; first += 3) {
    int rowWidth = 2 * kGap;
    for (int m = first; m < first + 3; ++m) rowWidth += months[size_t(m)].width;
    totalWidth = std::max(totalWidth, rowWidth);
  }
  lines.push_back({Center(title, totalWidth), totalWidth});
  for (int first = 0; first < 12; first += 3) {
    lines.push_back({});
    // The title parts, then the grid parts, each as high as the highest.
    for (auto part : {&Block::title, &Block::grid}) {
      size_t height = 0;
      for (int m = first; m < first + 3; ++m) height = std::max(height, (months[size_t(m)].*part).size());
      for (size_t i = 0; i < height; ++i) {
        Line row;
        for (int m = first; m < first + 3; ++m) {
          const Block& block = months[size_t(m)];
          const std::vector<Line>& blockLines = block.*part;
          const Line piece = i < blockLines.size() ? blockLines[i] : Line{};
          if (m > first) row.text += QString(kGap, u' ');
          row.text += piece.text + QString(block.width - piece.width, u' ');
        }
        lines.push_back(row);
      }
    }
  }
  return Joined(lines);
}
