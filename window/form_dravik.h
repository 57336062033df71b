// The calendar window: the month grid with its lunar texts, the selectors of
// year and month, the selected-day panel, the clock, the footer and the
// controls of the stems-and-branches search.  Its state (the month shown, the
// selected day, the clock, the time scale and the script) is that of one
// headless CalendarView, which also holds the one year table: the window
// forwards its events to the view and lays out what the view computes.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "calendar_panel.h"
#include "calendar_view.h"
#include "conversions.h"
#include "date_search.h"
#include "day_panel.h"
#include "wannianli/calendar.h"
#include "year_table.h"

class CalendarGrid;
class QAction;
class QActionGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QUrl;
class DropDownList;

// The window's conversions (公历转为农历, 农历转为公历, 获取公历的干支六字,
// 获取公历的干支八字, 获取公历的时辰顺序) are those of DateConversions, in the
// window's time scale and script.
class FormDravik : public QWidget, public DateConversions {
  Q_OBJECT
 public:
  explicit FormDravik(QWidget* parent = nullptr);

  // Start-up steps and navigation, each handed to the view and laid out:
  // today's month with today selected; the shown month again from its 1st
  // (as a choice in the selectors); the month of the caller's texts ("2012",
  // "4") with no day selected, the selectors following (texts that name no
  // month of the calendar change nothing and are reported by qWarning); the
  // day of cell c (0 .. 41; a cell outside the month changes nothing).
  void PrepareWindow();
  void GoToToday();
  void RefreshMonthView();
  void FillMonthGrid(const QString& yearText, const QString& monthText);
  void SelectDay(int16_t c);

  // Shows the month of date and selects it (keyboard navigation); dates
  // outside the years of the year box are ignored.
  void ShowDate(QDate date);

  // The clock: one tick of TimerNow.  When the clock passes midnight, today's
  // mark moves (with the month, if today was shown and selected); when it
  // passes into another double-hour, the panel's current hour follows.
  void TickClock();

  // The keyboard focus goes to the grid, where the arrows, PageUp/PageDown,
  // Home and End (with Ctrl: the month's first and last day) act on the
  // selected day.
  void FocusGrid();
  // A key of the grid that moves the selected day: the arrows by a day or a
  // week, PageUp and PageDown by a month, Home to today, Ctrl+Home and End to
  // the month's first and last day.
  void MoveSelection(int key, Qt::KeyboardModifiers modifiers);

  // Ctrl+C on the grid: the selected day's description; on the list of found
  // dates: the selected dates, one a line.
  void CopySelectedDay();
  void CopyFoundDates();

  // Ctrl+G: opens the go-to-date box (GoToDateBox), which asks for a date
  // (ReadGoToDate: a Gregorian date, a month alone or a lunar date) and shows
  // it.  A text that names no day of the calendar keeps the box open, with
  // the text and what is wrong with it.
  void AskAndGoToDate();
  QDialog* GoToDateBox() const { return goToDate_; }

  // Enter on the grid and 详情… in its menu: the details view of the selected
  // day (DetailsBox), a tool window beside the window holding the day's text
  // (CalendarView::DetailsText), which follows the selection, the month, the
  // time scale and the script while it is open.  Opening it leaves the focus
  // where it was, so that the keys go on moving the day; when it is open
  // already, the focus goes into its text.  Esc or 关闭 closes it and the
  // focus returns to the grid.  A double-click on a day opens it too, or
  // raises it, and leaves the focus in the grid.
  void ShowDetails();
  QDialog* DetailsBox() const { return details_; }

  // F1: the keys and the menu items; 关于: the version, the licence and where
  // the data come from.  Both through the message function.
  void ShowHelp();
  void ShowAbout();

  // The footer's link: opens the web page; when that fails, the address is
  // copied to the clipboard and a message says so.
  void OpenWebPage();

  // The time scale everything the window computes is reckoned in; remember
  // stores the choice for the next start.
  void SetTimeScale(wannianli::TimeScale scale, bool remember);
  wannianli::TimeScale Scale() const override { return view_.Scale(); }

  // The script the window writes in: its own texts and the calendar's names.
  // At start the one remembered from the context menu, else the one of the
  // locale (traditional for zh_TW, zh_HK, zh_MO and zh_Hant); remember
  // stores the choice for the next start.
  void SetScript(wannianli::Script script, bool remember);
  wannianli::Script Script() const override { return view_.Script(); }

  // The grid's context menu at a global position; at the selected cell (the
  // grid's middle when none is), as the keys open it.
  void ShowGridMenu(QPoint globalPosition);
  void ShowGridMenuAtSelection();

  // The stems-and-branches search: fills List1 as dates are found, then
  // tells the outcome in a message box.  Returns the found dates.
  QString 干支六字转公历日期(const QString& query, QDate startDate, QDate endDate);

  // Command1: the search with the texts of Text2, Text3 and Text4.  A box
  // that holds no date stops it with a message naming the box.
  void RunSearch();

  // A click on a found date ("yyyy年mm月dd日"): shows its month and selects it.
  void ShowFoundDate(const QString& item);

  // Every message box of the window goes through this function; tests
  // replace it so that no modal box waits for a click.
  using MessageFunction = std::function<void(QWidget* parent, const QString& title, const QString& text, MessageIcon)>;
  static void SetMessageFunction(MessageFunction show);

  // The go-to-date box asks through this function (a text, or nothing when
  // cancelled); tests replace it so that no modal box waits for typing.
  // The link opens its address through this function (QDesktopServices by
  // default), which says whether a browser took it; tests replace it.
  using OpenUrlFunction = std::function<bool(const QUrl& address)>;
  static void SetOpenUrlFunction(OpenUrlFunction open);

  // The notices of days off and working days: the built-in ones and the
  // files of the data directories (wannianli/holidays/*.json), read once for
  // the program; a file with a problem is ignored and named on standard
  // error, and in a message of the first window once it is shown.
  static const wannianli::Holidays& LoadedHolidays();

  // Whether the grid marks days off and working days (the menu item
  // 显示休班); remember stores the choice for the next start.
  void SetHolidayMarksShown(bool shown, bool remember);
  bool HolidayMarksShown() const;
  // Whether the grid shows a day's festival in place of its lunar day (the
  // menu item 在月历中显示节日, off at first); remember as above.
  void SetFestivalsShown(bool shown, bool remember);
  // 农历周年…: the anniversaries of the selected day's lunar date in a dialog.
  void ShowAnniversaries();

  const YearTable& yearTable() const { return view_.Table(); }
  const CalendarView& View() const { return view_; }
  ClickLabel* LBDay(int c) const { return LBDay_[size_t(c)]; }
  ClickLabel* LBDayNL(int c) const { return LBDayNL_[size_t(c)]; }
  int SelectedCell() const { return view_.SelectedCell(); }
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
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QLineEdit* Text干支 = nullptr;
  QLabel* Lb选定日 = nullptr;
  QLabel* Lb年代 = nullptr;
  QLabel* Lb年月日 = nullptr;
  QLabel* Lb纳音 = nullptr;
  QLabel* Lb时辰顺序 = nullptr;
  QTimer* TimerNow = nullptr;

  // The keyboard face of the grid and its context menu.
  CalendarGrid* Grid = nullptr;
  QMenu* GridMenu = nullptr;
  QAction* DetailsAction = nullptr;  // 详情…, Enter
  QAction* CopyAction = nullptr;
  QAction* GoToDateAction = nullptr;
  QAction* TodayAction = nullptr;
  // The reckonings the menu offers beside the calendar's own rule, one
  // checkable item each, at most one checked (none: the calendar's own rule).
  QActionGroup* TimeScaleActions = nullptr;
  // The reckonings, one of them checked: 按本历法推算, 按世界时（ΔT）推算, 按历史历书.
  QAction* DynamicalTimeAction = nullptr;
  QAction* UniversalTimeAction = nullptr;
  QAction* HistoricalAction = nullptr;
  QAction* TimeScaleStatusAction = nullptr;
  QAction* HolidayMarksAction = nullptr;  // checked: 显示休班
  QAction* FestivalsAction = nullptr;     // checked: 在月历中显示节日
  QAction* AnniversaryAction = nullptr;   // 农历周年…
  QAction* SimplifiedAction = nullptr;    // 简体字, checked in the simplified script
  QAction* TraditionalAction = nullptr;   // 繁體字, checked in the traditional script
  QAction* AboutAction = nullptr;         // 关于

 signals:
  // The window has laid out its view anew (month, selection, clock, marks,
  // reckoning or script): the year view follows it.
  void viewShown();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void UseDesignPalette();         // the palette the design's colours read on, whatever the desktop's
  void CreateControls();           // the controls of the layout, found by name and connected:
  void FindControls();             // the members that name them
  void ConnectControls();          // their defaults, the panel's frame, and their signals
  void CreateCells();              // grid cells 1 .. 41 as copies of cell 0, in their places
  void ConnectCells();             // a click selects the cell's day, a double-click opens its details, the wheel turns
  void CreateKeyboardAndMenus();   // the grid layer, names, tab order, shortcuts, menu, in this order:
  void SetAccessibleRoles();       // the roles of 今 and the link, before their interfaces exist
  void CreateGrid();               // the grid's layer over the cells, which takes the focus
  void ConnectFocusAndTabOrder();  // focus back to the grid after a choice; the reading order
  void CreateGridActions();        // 详情…, copy, go to a date, today: the grid's keys
  void CreateMenuChoices();        // the reckonings, holiday marks, festivals, anniversaries, script, 关于
  void CreateGridMenu();           // the context menu of them, F1, and the right button over the grid
  // OK in the go-to-date box: shows the date typed, or says in the box what
  // is wrong with the text and keeps it open.
  void GoToTypedDate(QDialog* dialog, QLineEdit* text, QLabel* problem);
  void ShowWindowTexts();                 // the fixed texts, names and menu in the window's script
  void ShowAccessibleTexts();             // the accessible names and descriptions, the menu's texts
  wannianli::Script StartScript() const;  // remembered from the menu, else the locale's
  QString Tr(const char* source) const;   // a window text in the window's script
  QString HolidaySource() const;          // where the days off and working days come from, for 关于
  void RestoreSettings();
  void KeepOnScreen();        // a window restored off the screens comes back onto the nearest
  void ReportHolidayFiles();  // the holiday files with a problem, once for the program
  void SaveSearchBoxes() const;
  void ChooseMonth(std::chrono::year_month month);  // a choice in a selector: the month from its 1st
  void ShowView();         // lays out the view's state: the selectors, the grid, the selection, the panel
  void LayOutGrid();       // the cells' texts, tooltips and accessible names
  void LayOutSelection();  // the cells' colours, today's and the selected cell, the panel
  void ShowPanel(const DayPanel& panel);
  void LayOutPanel();  // the panel's texts on their lines, clear of each other
  void ShowClock();    // the clock's text, and its accessible name once a minute
  void ShowMessage(const QString& text, MessageIcon icon,
                   const QString& title = {});  // titled as the window by default
  // The details view: its action (Enter, 详情…); the view shown, placed
  // beside the window when it opens, the focus left where it is; its texts,
  // those of the selected day.
  void CreateDetailsAction();
  void OpenDetails();
  void PlaceDetails();
  QRect CalendarOnScreen() const;  // the calendar's panel in global coordinates
  void LayOutDetails();

  CalendarView view_;
  int laidOutGrid_ = -1;        // the view's grid revision the cells show
  bool laidOutMarks_ = true;    // the cells' names say 休 and 班
  bool keptOnScreen_ = false;   // checked once the window manager's frame is known
  bool clockShown_ = false;     // LBNow shows the time (it shows its caption until the first tick)
  QPointer<QDialog> goToDate_;  // the go-to-date box while it is open
  QPointer<QDialog> details_;   // the details view, made when first opened
  std::array<ClickLabel*, 42> LBDay_{};
  std::array<ClickLabel*, 42> LBDayNL_{};
};
