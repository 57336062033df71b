// Draws a calendar sheet (a year of twelve months, or one month) into a
// rectangle of any paint device: the year view on screen, a printer's page
// and a PDF file all go through this one class, so that paper shows what the
// screen shows.  Everything is sized from the rectangle: the months are laid
// out four across on a landscape page and three across on a portrait one,
// and each text is as large as its cell allows.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <chrono>
#include <optional>
#include <vector>

#include "calendar_sheet.h"

class QPainter;

struct SheetMarks {
  // A day's festivals on a line of their own under the lunar text (paper),
  // rather than only in the lunar text when the grid is told to show them.
  bool festivalLines = true;
  bool holidayMarks = true;                       // 休 and 班 in the cells' corners
  std::optional<std::chrono::sys_days> today;     // a triangle in the corner of its cell
  std::optional<std::chrono::sys_days> selected;  // a coloured cell
  bool focusFrame = false;                        // a frame around the selected cell
};

class CalendarSheetPainter {
 public:
  // Paper and screen differ only in the fonts' order (see FontFamilies).
  enum class Medium { Screen, Paper };
  CalendarSheetPainter(const CalendarSheet& sheet, QRectF area, wannianli::Script script,
                       Medium medium = Medium::Screen);

  void Paint(QPainter& painter, const SheetMarks& marks) const;

  // The cell of a day of the sheet; an empty rectangle for a day it lacks.
  QRectF DayRect(std::chrono::sys_days day) const;
  // The day whose cell holds a point; nothing between the cells.
  std::optional<std::chrono::sys_days> DayAt(QPointF point) const;

  // The colours of the marks, the same on screen and on paper.
  static constexpr QRgb kRed = 0xD00000, kOffDay = 0x1A7F37, kWorkDay = 0xA0522D, kToday = 0xE06000,
                        kSelected = 0xFFE0A0, kFocus = 0x000080, kLines = 0xA0A0A0;

 private:
  struct MonthBox {
    QRectF box;    // the whole month with its title
    QRectF title;  // its name
    QRectF cells;  // the weekdays' row and six rows of days
  };
  QRectF CellRect(size_t month, int cell) const;  // cell 0 .. 41 from Sunday of the first week
  void PaintMonth(QPainter& painter, size_t month, const SheetMarks& marks) const;
  void PaintDay(QPainter& painter, const SheetDay& day, QRectF cell, const SheetMarks& marks) const;
  QFont Font(qreal pixels, bool bold = false) const;
  // A font for `text` no larger than `pixels` whose text fits `width`.
  QFont FittingFont(const QString& text, qreal pixels, qreal width, bool bold = false) const;

  const CalendarSheet& sheet_;
  QRectF area_;
  wannianli::Script script_;
  Medium medium_;
  QRectF title_, legend_, footer_;
  std::vector<MonthBox> boxes_;
  qreal rowHeight_ = 0;  // of a day's row; the weekdays' row is half as high
};
