// The year view: the twelve months of the year the window shows, each day
// with its number, its lunar text and its mark of 休 or 班, today and the
// selected day marked as in the grid.  A click or the keys choose a day,
// which the window then shows and selects; the view follows the window's
// year, selection, reckoning and script.  It prints the year or saves it as
// a PDF through the same drawing as paper (CalendarSheetPainter).
#pragma once

#include <QWidget>
#include <chrono>
#include <optional>

#include "calendar_sheet.h"

class CalendarView;
class FormDravik;
class QPushButton;

// The months of the year drawn on screen, one focusable widget that a
// screen reader reads as a table of days (each named by its whole day).
class YearCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit YearCanvas(QWidget* parent = nullptr);

  void SetSheet(CalendarSheet sheet, wannianli::Script script);
  void SetMarks(std::optional<std::chrono::sys_days> today, std::optional<std::chrono::sys_days> selected,
                bool holidayMarks);
  const CalendarSheet& Sheet() const { return sheet_; }
  wannianli::Script Script() const { return script_; }
  std::optional<std::chrono::sys_days> Selected() const { return selected_; }

  // The days of the sheet in order, January 1st first; a day's index in
  // them, −1 for a day the sheet lacks.
  int DayCount() const;
  const SheetDay* DayAtIndex(int index) const;
  int IndexOf(std::chrono::sys_days day) const;
  // The day's cell in the widget's coordinates.
  QRect DayRect(std::chrono::sys_days day) const;
  // The whole day as a screen reader reads it, with 今天 and 已选 where they
  // apply; empty for an index outside the sheet.
  QString DayName(int index) const;

  QSize sizeHint() const override { return {1280, 940}; }

 signals:
  // A day was clicked, or the keys moved to it (it may lie in another year).
  void dayChosen(std::chrono::sys_days day);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QRectF Area() const;  // the sheet's rectangle inside the widget's margins
  void AnnounceSelection();

  CalendarSheet sheet_;
  wannianli::Script script_ = wannianli::Script::Simplified;
  std::optional<std::chrono::sys_days> today_, selected_;
  bool holidayMarks_ = true;
};

class YearView : public QWidget {
  Q_OBJECT
 public:
  explicit YearView(FormDravik* form);

  // Shows the year of the window's view with its marks; the sheet is made
  // anew only for another year, reckoning, script or festival choice.
  void Follow(const CalendarView& view, bool holidayMarks);

  YearCanvas* Canvas = nullptr;
  QPushButton* PrintButton = nullptr;  // 打印…
  QPushButton* PdfButton = nullptr;    // 存为PDF…

 private:
  void PrintYear();
  void SaveYear();

  FormDravik* form_;
  struct Key {
    int year;
    wannianli::TimeScale scale;
    wannianli::Script script;
    bool festivals;
    friend bool operator==(const Key&, const Key&) = default;
  };
  std::optional<Key> shown_;
};

// Adds to the window the items 年历… (Ctrl+Y), 打印本月… (Ctrl+P) and
// 本月存为PDF… to the grid's menu and the window's keys, their texts
// following the window's script.
void AddYearAndPaperActions(FormDravik& form);
