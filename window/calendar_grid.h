// The keyboard and screen-reader face of the month grid.  The 42 cells of
// Picture1 are pairs of labels (day number above lunar text) that the design
// places one by one; this layer lies over them, lets clicks and tooltips pass
// through to the labels, takes the keyboard focus for the grid, draws the
// focus frame on the selected cell's border (around the whole grid when no
// day is selected) and today's mark in the corner of today's cell, opens
// the grid's menu from the keys, and presents the grid to assistive
// technology as one table of 6 × 7 cells, each named by its whole day.
#pragma once

#include <QWidget>
#include <array>

#include "wannianli/calendar.h"

// Dynamic property of a ClickLabel that acts as a button or a link: its
// QAccessible::Role, with a press action.
inline constexpr char kAccessibleRole[] = "accessibleRole";

class CalendarGrid : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kRows = 6, kColumns = 7, kCells = kRows * kColumns;

  // The layer covers `area` of its parent; cells are equal boxes of it.
  CalendarGrid(QWidget* parent, QRect area);

  // The day names of the cells (empty for cells outside the month), the
  // cell of the clock's date and the selected cell (−1 for none).
  void SetCells(const std::array<QString, kCells>& dayNames, int today, int selected);
  void SetToday(int cell);
  void SetSelected(int cell);
  // The colour of today's mark, one that stands out on today's cell.
  void SetTodayMarkColour(QRgb colour);
  // The small 休 or 班 of each cell (empty for none) and its colour, one that
  // reads on the cell (4.5:1).
  struct HolidayMark {
    QString text;
    QRgb colour = 0;
    friend bool operator==(const HolidayMark&, const HolidayMark&) = default;
  };
  void SetHolidayMarks(const std::array<HolidayMark, kCells>& marks);
  const std::array<HolidayMark, kCells>& HolidayMarks() const { return holidayMarks_; }
  // The script of the words the layer adds to the day names (今天, 已选, the
  // weeks); the day names come written in it.
  void SetScript(wannianli::Script script) { script_ = script; }
  wannianli::Script Script() const { return script_; }

  int Today() const { return today_; }
  int Selected() const { return selected_; }
  // The day name with 今天 and 已选 where they apply; empty outside the month.
  QString CellName(int cell) const;
  bool HasDay(int cell) const;
  // The cell's box in the layer's coordinates.
  QRect CellRect(int cell) const;

  // Colour of the focus frame, kept apart from every colour of the grid.
  static constexpr QRgb kFocusFrame = 0x000080;
  // Today's mark in a cell: a triangle filling its top left corner, clear of
  // the day's number and of the focus frame.
  static QPolygonF TodayMark(QRect cell);
  // The box of the 休 or 班 of a cell: its top right corner, beside the day's
  // number and inside the focus frame (today's mark has the other corner).
  static QRect HolidayMarkBox(QRect cell);

 signals:
  // Assistive technology asked to select a cell (its press action).
  void cellPressed(int cell);
  // The menu key, Shift+F10 or the system's keyboard request for a context
  // menu, while the grid has the focus.
  void menuRequested();
  // Enter (Return, or Enter on the keypad) while the grid has the focus.
  void detailsRequested();
  // A key that moves the selected day (the arrows, PageUp, PageDown, Home and
  // End, with or without Ctrl) while the grid has the focus; no other control
  // passes these keys on to the calendar.
  void moveRequested(int key, Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The selected cell is where a keyboard context menu opens.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  void AnnounceSelection();  // tells assistive technology which cell has the focus

  std::array<QString, kCells> names_;
  int today_ = -1;
  int selected_ = -1;
  QRgb todayMark_ = 0xC00000;
  std::array<HolidayMark, kCells> holidayMarks_;
  wannianli::Script script_ = wannianli::Script::Simplified;
};

// Makes Qt's accessibility use the grid table above, the press action of the
// window's clickable labels, and a calendar panel whose children are the grid
// instead of its 84 cell labels.  Safe to call more than once.
void InstallCalendarAccessibility();
