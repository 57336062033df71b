// The calendar window: the month grid with its lunar texts, the selectors of
// year and month, the selected-day panel, the clock, the footer and the
// controls of the stems-and-branches search.  The window only shows what the
// headless logic (year table, month grid, day panel) computes and handles the
// events; it owns the one year table.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>

#include "day_panel.h"
#include "year_table.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class DropDownList;

// A label that reports a click (press and release inside it).
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

// The drawing panel Picture1: holds the calendar and draws the grid lines
// LineH(0) .. LineH(17) above its children.
class CalendarPanel : public QWidget {
  Q_OBJECT
 public:
  explicit CalendarPanel(QWidget* parent = nullptr);
  void RaiseLines();  // keeps the lines above controls added later
  void WatchWheel(QWidget* cell);  // the wheel over a grid cell turns the month too

 signals:
  void wheelTurned(int steps);  // whole notches over the grid, positive away from the user

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TurnWheel(QPoint position, int angle);  // true when over the grid
  QWidget* lines_;
  int wheelRemainder_ = 0;
};

class FormDravik : public QWidget {
  Q_OBJECT
 public:
  explicit FormDravik(QWidget* parent = nullptr);

  // Start-up steps and navigation.
  void PrepareWindow();
  void GoToToday();
  void RefreshMonthView();
  void FillMonthGrid(const QString& yearText, const QString& monthText);
  void SelectDay(int16_t c);

  // Shows the month of date and selects it (keyboard navigation); dates
  // outside the years of the year box are ignored.
  void ShowDate(QDate date);

  // The clock: one tick of TimerNow.
  void TickClock();

  const YearTable& yearTable() const { return table_; }
  ClickLabel* LBDay(int c) const { return LBDay_[size_t(c)]; }
  ClickLabel* LBDayNL(int c) const { return LBDayNL_[size_t(c)]; }
  int SelectedCell() const { return selected_; }
  QDate SelectedDate() const;

  // The controls the events are wired to.
  CalendarPanel* Picture1 = nullptr;
  DropDownList* ComboNian = nullptr;
  DropDownList* ComboYue = nullptr;
  QLabel* LBNow = nullptr;
  ClickLabel* LabelTDY = nullptr;
  ClickLabel* Label4 = nullptr;
  QPushButton* Command1 = nullptr;
  QListWidget* List1 = nullptr;
  QLineEdit* Text干支 = nullptr;
  QTimer* TimerNow = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void ShowPanel(const DayPanel& panel);
  void ShowMonth(QDate firstOfMonth);

  YearTable table_;
  DayPanel shown_;
  int selected_ = -1;
  std::array<ClickLabel*, 42> LBDay_{};
  std::array<ClickLabel*, 42> LBDayNL_{};
};
