/*
 * Lays out and paints a sheet of one or more months into a given rectangle. The constructor splits
 * the rectangle once: a title band at the top, a footer and a legend at the bottom, and between
 * them a box for each month, one for a single month or a grid of them for a year. Each box holds
 * its own title and then a weekday row half as high as the six day rows. Paint draws the title,
 * then each month and its days, then the legend and footer. CellRect places the cells for both
 * painting and DayRect and DayAt, so a day is found where it was drawn.
 */
#include "calendar_sheet_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "window_script.h"

using namespace std::chrono;

namespace {

constexpr int kColumns = 7, kRows = 6;
constexpr qreal kWeekdayRow = 0.5;  // the weekdays' row, in day rows

// The script's own variant comes first and the other variant serves only for characters it lacks.
QStringList FontFamilies(wannianli::Script script, bool paper) {
  // The CJK faces Debian's fonts-noto-cjk installs, in the variant of the
  // script, so that each character has the shape its readers expect.
  QStringList families = script == wannianli::Script::Traditional
                             ? QStringList{QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Noto Sans CJK SC")}
                             : QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC")};
  // On paper Droid Sans Fallback (fonts-droid-fallback) comes first: a PDF
  // maps each glyph of an embedded font back to one character for its text
  // layer, and for a glyph that several characters share Qt takes the
  // lowest, so that with Noto CJK the ideographs 月 and 一 read back as the
  // Kangxi radicals ⽉ and ⼀; Droid has no radicals, and its text layer
  // holds the characters drawn.
  if (paper) families.prepend(QStringLiteral("Droid Sans Fallback"));
  return families;
}

}  // namespace

CalendarSheetPainter::CalendarSheetPainter(const CalendarSheet& sheet, QRectF area, wannianli::Script script,
                                           Medium medium)
    : sheet_(sheet), area_(area), script_(script), medium_(medium) {
  const qreal w = area.width(), h = area.height();
  const bool year = sheet.months.size() > 1;
  // For a height of 1000 the title takes 0..55, the footer 975..1000 and the legend 945..975,
  // leaving 55..945 for the months.
  title_ = QRectF(area.left(), area.top(), w, h * 0.055);
  footer_ = QRectF(area.left(), area.bottom() - h * 0.025, w, h * 0.025);
  legend_ = QRectF(area.left(), footer_.top() - h * 0.03, w, h * 0.03);
  const QRectF months(area.left(), title_.bottom(), w, legend_.top() - title_.bottom());
  // A wide area gets 4 columns and so 3 rows; a tall one gets 3 columns and 4 rows.
  const int columns = year ? (w > h ? 4 : 3) : 1;
  const int rows = year ? 12 / columns : 1;
  // Year boxes are separated by 2.5% of the shorter side; a single month has no gap.
  const qreal gap = std::min(w, h) * (year ? 0.025 : 0.0);
  // For a 1200 × 900 year sheet the gap is 22.5, so each box is (1200 − 67.5) / 4 = 283.125 wide.
  const qreal boxW = (months.width() - gap * (columns - 1)) / columns;
  const qreal boxH = (months.height() - gap * (rows - 1)) / rows;
  for (size_t m = 0; m < sheet.months.size(); ++m) {
    const int column = int(m) % columns, row = int(m) / columns;
    MonthBox box;
    box.box = QRectF(months.left() + column * (boxW + gap), months.top() + row * (boxH + gap), boxW, boxH);
    // The month name takes 10% of a year's box but only 6% of a single month's box.
    box.title = QRectF(box.box.left(), box.box.top(), boxW, boxH * (year ? 0.1 : 0.06));
    box.cells = QRectF(box.box.left(), box.title.bottom(), boxW, box.box.bottom() - box.title.bottom());
    boxes_.push_back(box);
  }
  // All boxes are the same size, so one row height serves every month; cells 650 high give rows of
  // 100 under a weekday row of 50.
  if (!boxes_.empty()) rowHeight_ = boxes_.front().cells.height() / (kRows + kWeekdayRow);
}

QFont CalendarSheetPainter::Font(qreal pixels, bool bold) const {
  QFont font;
  font.setFamilies(FontFamilies(script_, medium_ == Medium::Paper));
  // The size is rounded and kept at least 1 pixel, so even a tiny area still gets a usable font.
  font.setPixelSize(std::max(1, qRound(pixels)));
  font.setBold(bold);
  return font;
}

QFont CalendarSheetPainter::FittingFont(const QString& text, qreal pixels, qreal width, bool bold) const {
  QFont font = Font(pixels, bold);
  const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
  // A text too wide is shrunk once in proportion, without being measured again: an advance of 200
  // in a width of 150 at 20 pixels gives 15. The advance > 0 test guards the division.
  if (advance > width && advance > 0) font = Font(pixels * width / advance, bold);
  return font;
}

QRectF CalendarSheetPainter::CellRect(size_t month, int cell) const {
  const QRectF& cells = boxes_[month].cells;
  const qreal w = cells.width() / kColumns;
  // Cell 9 sits in column 2 of day row 1, with its top 1.5 rows below the top of the cells.
  return QRectF(cells.left() + (cell % kColumns) * w, cells.top() + rowHeight_ * (kWeekdayRow + cell / kColumns), w,
                rowHeight_);
}

QRectF CalendarSheetPainter::DayRect(sys_days day) const {
  for (size_t m = 0; m < sheet_.months.size(); ++m) {
    const SheetMonth& month = sheet_.months[m];
    // Months without days or without this date are passed over, and the first month that holds it
    // is used. With firstColumn 3, the fifth day falls in cell 7, at the start of the second row.
    if (month.days.empty() || day < month.days.front().date || day > month.days.back().date) continue;
    return CellRect(m, month.firstColumn + int((day - month.days.front().date).count()));
  }
  // The rectangle is empty when no month of the sheet holds the day.
  return {};
}

std::optional<sys_days> CalendarSheetPainter::DayAt(QPointF point) const {
  for (size_t m = 0; m < sheet_.months.size(); ++m) {
    const SheetMonth& month = sheet_.months[m];
    // A point outside a month's cells is passed over whole; in the weekday row or in an empty cell
    // before or after the month, no day matches.
    if (!boxes_[m].cells.contains(point)) continue;
    for (size_t d = 0; d < month.days.size(); ++d)
      if (CellRect(m, month.firstColumn + int(d)).contains(point)) return month.days[d].date;
  }
  return std::nullopt;
}

void CalendarSheetPainter::Paint(QPainter& painter, const SheetMarks& marks) const {
  // The painter's state is saved and restored, so the caller's pen, font and hints come back
  // unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.setFont(FittingFont(sheet_.title, title_.height() * 0.62, title_.width(), true));
  painter.drawText(title_, Qt::AlignCenter, sheet_.title);
  for (size_t m = 0; m < sheet_.months.size(); ++m) PaintMonth(painter, m, marks);
  painter.setPen(Qt::black);
  painter.setFont(FittingFont(sheet_.legend, legend_.height() * 0.6, legend_.width()));
  painter.drawText(legend_, Qt::AlignLeft | Qt::AlignVCenter, sheet_.legend);
  painter.setPen(QColor(0x404040));
  painter.setFont(FittingFont(sheet_.footer, footer_.height() * 0.55, footer_.width()));
  painter.drawText(footer_, Qt::AlignLeft | Qt::AlignVCenter, sheet_.footer);
  painter.restore();
}

void CalendarSheetPainter::PaintMonth(QPainter& painter, size_t m, const SheetMarks& marks) const {
  const SheetMonth& month = sheet_.months[m];
  const MonthBox& box = boxes_[m];
  const bool year = sheet_.months.size() > 1;
  // Lines are 0.1% of the shorter side and at least 1 wide, so they grow on a large page: 3000
  // gives 3.
  const qreal line = std::max<qreal>(1.0, std::min(area_.width(), area_.height()) * 0.001);

  // The month's name (on a month's own sheet, the lunar months it holds).
  const QString title = year ? month.title : month.lunarLine;
  painter.setPen(Qt::black);
  // The name is bold only in a year.
  painter.setFont(FittingFont(title, box.title.height() * (year ? 0.7 : 0.5), box.title.width(), year));
  painter.drawText(box.title, Qt::AlignCenter, title);

  // The weekdays, Sunday and Saturday in red.
  const qreal cellW = box.cells.width() / kColumns;
  // Weekday text is capped both by the half-height row and by the column width.
  painter.setFont(Font(std::min(rowHeight_ * kWeekdayRow * 0.7, cellW * 0.6)));
  for (int c = 0; c < kColumns; ++c) {
    const QRectF cell(box.cells.left() + c * cellW, box.cells.top(), cellW, rowHeight_ * kWeekdayRow);
    painter.setPen(c == 0 || c == kColumns - 1 ? QColor::fromRgb(kRed) : QColor(Qt::black));
    painter.drawText(cell, Qt::AlignCenter, sheet_.weekdays.value(c));
  }
  // The lines between the weeks and around the month.
  painter.setPen(QPen(QColor::fromRgb(kLines), line));
  painter.setBrush(Qt::NoBrush);
  // Seven horizontal lines bound the six day rows; no vertical lines are drawn.
  const qreal top = box.cells.top() + rowHeight_ * kWeekdayRow;
  for (int r = 0; r <= kRows; ++r)
    painter.drawLine(QLineF(box.cells.left(), top + r * rowHeight_, box.cells.right(), top + r * rowHeight_));

  // A month's days fill consecutive cells from firstColumn on.
  for (size_t d = 0; d < month.days.size(); ++d)
    PaintDay(painter, month.days[d], CellRect(m, month.firstColumn + int(d)), marks);
}

void CalendarSheetPainter::PaintDay(QPainter& painter, const SheetDay& day, QRectF cell,
                                    const SheetMarks& marks) const {
  const qreal w = cell.width(), h = cell.height();
  const bool selected = marks.selected == day.date;
  // The fill is inset by 1 so the grid lines stay visible.
  if (selected) painter.fillRect(cell.adjusted(1, 1, -1, -1), QColor::fromRgb(kSelected));
  if (marks.today == day.date) {
    // The triangle's legs are 22% of the cell's shorter side, set in 4% from the corner.
    const qreal size = std::min(w, h) * 0.22;
    const QPointF corner = cell.topLeft() + QPointF(std::min(w, h) * 0.04, std::min(w, h) * 0.04);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kToday));
    painter.drawPolygon(QPolygonF({corner, corner + QPointF(size, 0), corner + QPointF(0, size)}));
    painter.setBrush(Qt::NoBrush);
  }
  // A separate festival line is drawn only when the marks ask for one and the day has festivals.
  const bool festivalLine = marks.festivalLines && !day.festivals.isEmpty();
  // The number above, the lunar text below it, the festivals at the foot.
  const QRectF number(cell.left(), cell.top() + h * 0.02, w, h * 0.42);
  const QRectF lunar(cell.left(), number.bottom(), w, festivalLine ? h * 0.28 : h * 0.5);
  painter.setPen(Qt::black);
  // The selected day's number is bold.
  painter.setFont(Font(std::min(h * 0.38, w * 0.42), selected));
  painter.drawText(number, Qt::AlignCenter, day.number);
  painter.setPen(day.red ? QColor::fromRgb(kRed) : QColor(Qt::black));
  painter.setFont(FittingFont(day.lunarText, std::min(h * 0.31, w * 0.32), w * 0.96));
  // Without a festival line the lunar text sits at the top of its taller band.
  painter.drawText(lunar, festivalLine ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop, day.lunarText);
  if (festivalLine) {
    const QRectF festivals(cell.left(), lunar.bottom(), w, cell.bottom() - lunar.bottom());
    painter.setPen(QColor::fromRgb(kRed));
    painter.setFont(FittingFont(day.festivals, std::min(h * 0.2, w * 0.26), w * 0.94));
    painter.drawText(festivals, Qt::AlignCenter, day.festivals);
  }
  if (marks.holidayMarks && day.holiday != HolidayMark::None) {
    const bool off = day.holiday == HolidayMark::OffDay;
    const qreal size = std::min(w, h) * 0.22;
    // The mark's box is the same size as today's triangle but in the top right corner, set in 3%
    // from the edges.
    const QRectF box(cell.right() - size - std::min(w, h) * 0.03, cell.top() + std::min(w, h) * 0.03, size, size);
    painter.setPen(QColor::fromRgb(off ? kOffDay : kWorkDay));
    painter.setFont(Font(size * 0.9, true));
    painter.drawText(box, Qt::AlignCenter, WindowText(off ? "休" : "班", script_));
  }
  // The 2-wide frame with mitred corners is inset like the fill, so it stays inside the cell.
  if (selected && marks.focusFrame) {
    QPen pen(QColor::fromRgb(kFocus), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(cell.adjusted(1, 1, -1, -1));
  }
}
