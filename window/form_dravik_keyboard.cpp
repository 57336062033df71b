// The window as people use it beyond the mouse: the grid's keyboard layer and
// focus, accessible names and tab order, tooltips of the cells, copying, the
// go-to-date box, the grid's context menu with the time scale, help and
// about, the footer's link, and the settings kept between runs.  The texts
// come from the headless logic.
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

#include "anniversary_dialog.h"
#include "calendar_grid.h"
#include "credits.h"
#include "date_input.h"
#include "date_text.h"
#include "day_texts.h"
#include "drop_down_list.h"
#include "form_dravik.h"
#include "window_script.h"
#include "year_view.h"

namespace {

// Keys of the settings.
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kStartKey = QStringLiteral("search/start");
const QString kEndKey = QStringLiteral("search/end");
const QString kQueryKey = QStringLiteral("search/query");
const QString kReckoningKey = QStringLiteral("calendar/reckoning");  // see kTimeScaleChoices
// Earlier versions kept only whether universal time was chosen; read once and
// replaced by kReckoningKey.
const QString kUniversalKey = QStringLiteral("calendar/universalTime");
const QString kHolidayMarksKey = QStringLiteral("calendar/holidayMarks");
const QString kFestivalsKey = QStringLiteral("calendar/festivalsInGrid");
const QString kScriptKey = QStringLiteral("window/script");  // "simplified" or "traditional"

bool OpenWithDesktop(const QUrl& address) { return QDesktopServices::openUrl(address); }

FormDravik::OpenUrlFunction& UrlOpener() {
  static FormDravik::OpenUrlFunction open = OpenWithDesktop;
  return open;
}

// The reckonings the grid's menu offers, in the order of the menu: one
// checkable item each, kept in a group so that exactly one is checked
// (unchecking one goes back to the calendar's own rule, the default).
struct TimeScaleChoice {
  wannianli::TimeScale scale;
  const char* text;     // a window text
  const char* setting;  // its value under kReckoningKey
};
constexpr TimeScaleChoice kTimeScaleChoices[] = {
    {wannianli::TimeScale::Dynamical, "按本历法推算", "dynamical"},
    {wannianli::TimeScale::Universal, "按世界时（ΔT）推算", "universal"},
    {wannianli::TimeScale::Historical, "按历史历书", "historical"},
};

// The reckoning a setting names; nothing for any other text.
std::optional<wannianli::TimeScale> ReckoningOfSetting(const QString& text) {
  for (const TimeScaleChoice& choice : kTimeScaleChoices)
    if (text == QLatin1String(choice.setting)) return choice.scale;
  return std::nullopt;
}

QString SettingOfReckoning(wannianli::TimeScale scale) {
  for (const TimeScaleChoice& choice : kTimeScaleChoices)
    if (choice.scale == scale) return QLatin1String(choice.setting);
  return QLatin1String(kTimeScaleChoices[0].setting);
}

}  // namespace

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------

void FormDravik::SetOpenUrlFunction(OpenUrlFunction open) {
  UrlOpener() = open ? std::move(open) : OpenUrlFunction(OpenWithDesktop);
}

void FormDravik::CreateKeyboardAndMenus() {
  SetAccessibleRoles();
  CreateGrid();
  ConnectFocusAndTabOrder();
  CreateGridActions();
  CreateMenuChoices();
  CreateGridMenu();
}

void FormDravik::SetAccessibleRoles() {
  // Before anything creates their accessible interfaces: the roles of the
  // labels that act as a button and a link.
  InstallCalendarAccessibility();
  LabelTDY->setProperty(kAccessibleRole, int(QAccessible::Button));
  Label4->setProperty(kAccessibleRole, int(QAccessible::Link));
  // A text set while a control was built has already made Qt create (and
  // keep) its plain interface; these get theirs anew from the factory.
  for (QObject* control :
       {static_cast<QObject*>(LabelTDY), static_cast<QObject*>(Label4), static_cast<QObject*>(Picture1)})
    if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(control))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
}

void FormDravik::CreateGrid() {
  // The grid takes the focus in place of the panel around it.
  const QRect cells(LBDay(0)->x(), LBDay(0)->y(), LBDay(0)->width() * CalendarGrid::kColumns,
                    (LBDay(0)->height() + LBDayNL(0)->height()) * CalendarGrid::kRows);
  Grid = new CalendarGrid(Picture1, cells);
  Grid->SetScript(view_.Script());
  Grid->show();
  Picture1->setFocusPolicy(Qt::NoFocus);
  connect(Grid, &CalendarGrid::cellPressed, this, [this](int c) {
    SelectDay(int16_t(c));
    FocusGrid();
  });
  connect(Grid, &CalendarGrid::menuRequested, this, &FormDravik::ShowGridMenuAtSelection);
  connect(Grid, &CalendarGrid::moveRequested, this, &FormDravik::MoveSelection);
}

void FormDravik::ConnectFocusAndTabOrder() {
  // Focus back to the grid after a choice in a list, 今, a found date, a click on a day.
  for (DropDownList* box : {ComboNian, ComboYue})
    connect(box, &DropDownList::chosenFromList, this, &FormDravik::FocusGrid);
  connect(LabelTDY, &ClickLabel::clicked, this, &FormDravik::FocusGrid);
  connect(List1, &QListWidget::itemClicked, this, &FormDravik::FocusGrid);

  // A drop-down list is named by the label it belongs to (its own name is
  // its value on Linux): 年 and 月 beside the boxes.
  for (const auto& [caption, box] : {std::pair{"Label98(8)", ComboNian}, std::pair{"Label98(9)", ComboYue}})
    if (auto* label = findChild<QLabel*>(QString::fromUtf8(caption))) label->setBuddy(box);
  LabelTDY->setFocusPolicy(Qt::StrongFocus);
  List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(List1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    ShowFoundDate(item->text());
    FocusGrid();
  });
  Label4->setFocusPolicy(Qt::StrongFocus);

  // Reading order: year, month, 今, the grid, then the search side top to bottom.
  const QList<QWidget*> order{ComboNian, ComboYue, LabelTDY, Grid, Text3, Text4, Text2, Command1, List1, Label4};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FormDravik::CreateGridActions() {
  // The grid's actions: in its context menu and as its keys.
  CreateDetailsAction();
  CopyAction = new QAction(this);
  CopyAction->setShortcut(QKeySequence::Copy);
  CopyAction->setShortcutContext(Qt::WidgetShortcut);
  Grid->addAction(CopyAction);
  connect(CopyAction, &QAction::triggered, this, &FormDravik::CopySelectedDay);

  GoToDateAction = new QAction(this);
  GoToDateAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  GoToDateAction->setShortcutContext(Qt::WindowShortcut);
  addAction(GoToDateAction);
  connect(GoToDateAction, &QAction::triggered, this, &FormDravik::AskAndGoToDate);

  TodayAction = new QAction(this);
  TodayAction->setShortcut(QKeySequence(Qt::Key_Home));
  TodayAction->setShortcutContext(Qt::WidgetShortcut);
  Grid->addAction(TodayAction);
  connect(TodayAction, &QAction::triggered, this, [this] {
    GoToToday();
    FocusGrid();
  });
}

void FormDravik::CreateMenuChoices() {
  // The reckoning, at most one of the other two checked.
  TimeScaleActions = new QActionGroup(this);
  TimeScaleActions->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const TimeScaleChoice& choice : kTimeScaleChoices) {
    auto* action = new QAction(TimeScaleActions);
    action->setCheckable(true);
    action->setData(int(choice.scale));
    if (choice.scale == wannianli::TimeScale::Dynamical) DynamicalTimeAction = action;
    if (choice.scale == wannianli::TimeScale::Universal) UniversalTimeAction = action;
    if (choice.scale == wannianli::TimeScale::Historical) HistoricalAction = action;
  }
  connect(TimeScaleActions, &QActionGroup::triggered, this, [this](QAction* action) {
    SetTimeScale(action->isChecked() ? wannianli::TimeScale(action->data().toInt()) : wannianli::TimeScale::Dynamical,
                 true);
  });
  TimeScaleStatusAction = new QAction(this);
  TimeScaleStatusAction->setEnabled(false);

  HolidayMarksAction = new QAction(this);
  HolidayMarksAction->setCheckable(true);
  HolidayMarksAction->setChecked(true);
  connect(HolidayMarksAction, &QAction::triggered, this, [this](bool shown) { SetHolidayMarksShown(shown, true); });
  FestivalsAction = new QAction(this);
  FestivalsAction->setCheckable(true);
  connect(FestivalsAction, &QAction::triggered, this, [this](bool shown) { SetFestivalsShown(shown, true); });

  AnniversaryAction = new QAction(this);
  connect(AnniversaryAction, &QAction::triggered, this, &FormDravik::ShowAnniversaries);

  // The script: each choice written in its own characters, so that a reader
  // finds the one they read whichever is shown.
  SimplifiedAction = new QAction(QStringLiteral("简体字"), this);
  TraditionalAction = new QAction(QStringLiteral("繁體字"), this);
  auto* scripts = new QActionGroup(this);
  for (auto [action, script] : {std::pair{SimplifiedAction, wannianli::Script::Simplified},
                                std::pair{TraditionalAction, wannianli::Script::Traditional}}) {
    action->setCheckable(true);
    action->setChecked(script == view_.Script());
    scripts->addAction(action);
    connect(action, &QAction::triggered, this, [this, script] { SetScript(script, true); });
  }

  AboutAction = new QAction(this);
  connect(AboutAction, &QAction::triggered, this, &FormDravik::ShowAbout);
}

void FormDravik::CreateGridMenu() {
  GridMenu = new QMenu(this);
  GridMenu->setObjectName(QStringLiteral("GridMenu"));
  GridMenu->addActions({DetailsAction, CopyAction, GoToDateAction, TodayAction});
  GridMenu->addSeparator();
  GridMenu->addActions(TimeScaleActions->actions());
  GridMenu->addAction(TimeScaleStatusAction);
  GridMenu->addSeparator();
  GridMenu->addActions({HolidayMarksAction, FestivalsAction});
  GridMenu->addAction(AnniversaryAction);
  GridMenu->addSeparator();
  GridMenu->addActions({SimplifiedAction, TraditionalAction});
  GridMenu->addSeparator();
  GridMenu->addAction(AboutAction);
  AddYearAndPaperActions(*this);  // 年历…, 打印本月…, 本月存为PDF…

  // F1, anywhere in the window: the keys and the menu.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, &FormDravik::ShowHelp);

  // The right button over the grid selects the day under it (its cells are
  // the labels below the grid's layer), then opens the menu there; the keys
  // open it at the selected cell (CalendarGrid::menuRequested).
  Picture1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Picture1, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
    if (!Grid->geometry().contains(at)) return;
    const QPoint inGrid = Grid->mapFrom(Picture1, at);
    for (int c = 0; c < CalendarGrid::kCells; ++c)
      if (Grid->CellRect(c).contains(inGrid)) SelectDay(int16_t(c));  // a cell outside the month changes nothing
    FocusGrid();
    ShowGridMenu(Picture1->mapToGlobal(at));
  });

  // Ctrl+C in the list of found dates copies the dates selected there.
  auto* copyFound = new QShortcut(QKeySequence::Copy, List1, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copyFound, &QShortcut::activated, this, &FormDravik::CopyFoundDates);
}

void FormDravik::ShowAccessibleTexts() {
  // Names and descriptions for assistive technology.
  Picture1->setAccessibleName(Tr("万年历"));
  for (const auto& [caption, name] : {std::pair{"Label98(8)", "年份"}, std::pair{"Label98(9)", "月份"}})
    if (auto* label = findChild<QLabel*>(QString::fromUtf8(caption))) label->setAccessibleName(Tr(name));
  ComboNian->setAccessibleName(Tr("年份"));
  ComboNian->setAccessibleDescription(
      Tr("要显示的年份，%1 至 %2").arg(int(wannianli::FirstYear)).arg(int(wannianli::LastYear)));
  ComboYue->setAccessibleName(Tr("月份"));
  ComboYue->setAccessibleDescription(Tr("要显示的月份，1 至 12"));
  LabelTDY->setAccessibleName(Tr("今天"));
  LabelTDY->setAccessibleDescription(Tr("显示今天所在的月份并选中今天（Home）"));
  Grid->setAccessibleName(Tr("月历"));
  Text3->setAccessibleName(Tr("起始日期"));
  Text3->setAccessibleDescription(Tr("干支查询的起始日期，如 1600-1-1"));
  Text4->setAccessibleName(Tr("终止日期"));
  Text4->setAccessibleDescription(Tr("干支查询的终止日期，如 2100-12-31"));
  Text2->setAccessibleName(Tr("查询干支"));
  Text2->setAccessibleDescription(Tr("要查找的年、月、日干支六字，如 壬辰年 壬子月 丙辰日"));
  Command1->setAccessibleName(Tr("干支查询"));
  Command1->setAccessibleDescription(Tr("在起始日期与终止日期之间查找干支相符的日期"));
  List1->setAccessibleName(Tr("查询结果"));
  List1->setAccessibleDescription(Tr("找到的日期；单击或回车显示该日，Ctrl+C 复制所选日期"));
  Text干支->setAccessibleName(Tr("所选日期的时间干支"));
  Label4->setAccessibleDescription(Tr("欢迎下载：在浏览器中打开"));
  for (const char* name : {"Image1", "Image5(2)"})
    if (QWidget* picture = findChild<QWidget*>(QString::fromUtf8(name))) picture->setAccessibleName(picture->toolTip());

  // The grid's menu.
  DetailsAction->setText(Tr("详情…"));
  CopyAction->setText(Tr("复制"));
  GoToDateAction->setText(Tr("转到日期…"));
  TodayAction->setText(Tr("今天"));
  for (QAction* action : TimeScaleActions->actions())
    for (const TimeScaleChoice& choice : kTimeScaleChoices)
      if (action->data().toInt() == int(choice.scale)) action->setText(Tr(choice.text));
  TimeScaleStatusAction->setText(Tr("当前：") + TimeScaleStatus(view_.Scale(), view_.Script()));
  HolidayMarksAction->setText(Tr("显示休班"));
  FestivalsAction->setText(Tr("在月历中显示节日"));
  AnniversaryAction->setText(Tr("农历周年…"));
  AboutAction->setText(Tr("关于"));
}

void FormDravik::FocusGrid() {
  if (Grid) Grid->setFocus(Qt::OtherFocusReason);
}

void FormDravik::CopySelectedDay() {
  const QString text = view_.CopyText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void FormDravik::CopyFoundDates() {
  QStringList dates;
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) dates << List1->item(i)->text();
  if (!dates.isEmpty()) QGuiApplication::clipboard()->setText(dates.join(u'\n'));
}

void FormDravik::AskAndGoToDate() {
  if (goToDate_) {
    goToDate_->activateWindow();
    return;
  }
  // A box of the window's own, open beside it (modal to it) until a date is
  // read or the user cancels: what is wrong with a text is said in the box,
  // under the text, which stays for mending.
  auto* dialog = new QDialog(this);
  dialog->setObjectName(QStringLiteral("GoToDate"));
  dialog->setWindowTitle(Tr("转到日期"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* caption = new QLabel(Tr("公历日期（%1，年份 %2）、月份（2026-12）或农历日期（农历2026年正月十五）：")
                                 .arg(AcceptedDateForms, CalendarYears),
                             dialog);
  caption->setWordWrap(true);
  const QDate selected = SelectedDate();
  auto* text = new QLineEdit(selected.isValid() ? selected.toString(QStringLiteral("yyyy-M-d")) : QString(), dialog);
  text->setObjectName(QStringLiteral("GoToDateText"));
  text->setAccessibleName(Tr("转到日期"));
  caption->setBuddy(text);
  auto* problem = new QLabel(dialog);
  problem->setObjectName(QStringLiteral("GoToDateProblem"));
  problem->setWordWrap(true);
  problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
  problem->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  auto* layout = new QVBoxLayout(dialog);
  for (QWidget* part : {static_cast<QWidget*>(caption), static_cast<QWidget*>(text), static_cast<QWidget*>(problem),
                        static_cast<QWidget*>(buttons)})
    layout->addWidget(part);
  dialog->setMinimumWidth(420);

  connect(buttons, &QDialogButtonBox::accepted, dialog,
          [this, dialog, text, problem] { GoToTypedDate(dialog, text, problem); });
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  goToDate_ = dialog;
  dialog->open();
  text->setFocus();
  text->selectAll();
}

void FormDravik::GoToTypedDate(QDialog* dialog, QLineEdit* text, QLabel* problem) {
  const DateInput input = ReadGoToDate(text->text(), view_.Scale(), view_.Script());
  if (!input.date) {
    problem->setText(input.message);
    problem->show();
    text->setAccessibleDescription(input.message);
    text->setFocus();  // the text stays as typed, for mending
    if (QAccessible::isActive()) {
      QAccessibleEvent alert(problem, QAccessible::Alert);
      QAccessible::updateAccessibility(&alert);
    }
    return;
  }
  ShowDate(*input.date);
  dialog->accept();
  FocusGrid();
}

void FormDravik::ShowHelp() { ShowMessage(view_.GridHelp(), MessageIcon::Information, Tr("按键与菜单")); }

void FormDravik::ShowAbout() {
  ShowMessage(Tr("农历万年历 wannianli %1").arg(QStringLiteral(WANNIANLI_VERSION)) + u'\n' + Tr("许可：MIT 许可证") +
                  QStringLiteral("\n\n") +
                  Tr("数据来源：\n"
                     "节气由太阳历表算出（50 项级数，IAU 1980 章动，IAU 1976 岁差，光行差）；\n"
                     "朔由月相的解析级数算出；\n"
                     "农历月与闰月按规则推定：冬至在十一月，无中气的月份为闰月；\n"
                     "ΔT 取 Espenak 与 Meeus（2006）的多项式；\n"
                     "1901—2100 年与香港天文台公布的农历表核对。") +
                  u'\n' +
                  Tr("按历史历书：1600—1928 年的农历月与节气日取自当年印行的历书"
                     "（大统历、时宪历与民国历书，据 Y. T. Liu 的汇编），"
                     "节气与朔的时刻不详；1929 年起按世界时（ΔT）推算，用东经 120° 的标准时。") +
                  u'\n' + HolidaySource(),
              MessageIcon::Information, Tr("关于"));
}

QString FormDravik::HolidaySource() const {
  // The years whose notices the calendar knows, built in or added.
  const wannianli::Holidays& holidays = LoadedHolidays();
  int first = 0, last = 0;
  for (int year = int(wannianli::FirstYear); year <= int(wannianli::LastYear); ++year)
    if (holidays.Knows(year)) {
      if (first == 0) first = year;
      last = year;
    }
  if (first == 0) return Tr("休班：没有放假安排的资料。");
  return Tr("休班：%1—%2 年国务院办公厅发布的放假安排（据 holiday-cn 项目的整理，MIT 许可）；"
            "以后各年可把同样格式的文件放在数据目录的 wannianli/holidays/ 中。")
      .arg(first)
      .arg(last);
}

void FormDravik::OpenWebPage() {
  if (UrlOpener()(QUrl(Credits::WebAddress))) return;
  // No browser took the address: it goes to the clipboard, and the window says so.
  QGuiApplication::clipboard()->setText(Credits::WebAddress);
  ShowMessage(Tr("无法打开网页 %1，网址已复制到剪贴板。").arg(Credits::WebAddress), MessageIcon::Error);
}

void FormDravik::ShowGridMenuAtSelection() {
  const int c = Grid->Selected();
  ShowGridMenu(Grid->mapToGlobal(c >= 0 ? Grid->CellRect(c).center() : Grid->rect().center()));
  // Opened from the keys, the menu starts on its first item, highlighted as
  // a screen reader is told it has the focus.
  GridMenu->setActiveAction(GridMenu->actions().constFirst());
}

void FormDravik::SetTimeScale(wannianli::TimeScale scale, bool remember) {
  if (remember) {
    QSettings settings;
    settings.setValue(kReckoningKey, SettingOfReckoning(scale));
    settings.remove(kUniversalKey);
  }
  for (QAction* action : TimeScaleActions->actions()) action->setChecked(action->data().toInt() == int(scale));
  TimeScaleStatusAction->setText(Tr("当前：") + TimeScaleStatus(scale, view_.Script()));
  if (scale == view_.Scale()) return;
  // Everything shown is computed again in the new scale, on the same day.
  view_.SetTimeScale(scale);
  ShowView();
}

void FormDravik::SetHolidayMarksShown(bool shown, bool remember) {
  if (remember) QSettings().setValue(kHolidayMarksKey, shown);
  HolidayMarksAction->setChecked(shown);
  ShowView();  // the marks, and the cells' names, which say 休 and 班 only with them
}

bool FormDravik::HolidayMarksShown() const { return HolidayMarksAction && HolidayMarksAction->isChecked(); }

void FormDravik::SetFestivalsShown(bool shown, bool remember) {
  if (remember) QSettings().setValue(kFestivalsKey, shown);
  FestivalsAction->setChecked(shown);
  if (shown == view_.FestivalsInGrid()) return;  // at start, mostly: nothing to lay out again
  view_.SetFestivalsInGrid(shown);
  ShowView();
}

void FormDravik::ShowAnniversaries() {
  const std::optional<std::chrono::sys_days> day = view_.Selected();
  if (!day) return;
  // From this year on, or from the day's own year where that is later.
  const int thisYear = int(std::chrono::year_month_day{view_.Today()}.year());
  auto* dialog = new AnniversaryDialog(*day, thisYear, view_.Scale(), view_.Script(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

namespace {

// The holiday files with a problem, as "path:line: reason", and whether a
// window has told them.
QStringList& HolidayFileProblems() {
  static QStringList problems;
  return problems;
}
bool holidayFilesReported = false;

}  // namespace

const wannianli::Holidays& FormDravik::LoadedHolidays() {
  static const wannianli::Holidays holidays = wannianli::LoadHolidays([](const wannianli::Holidays::Problem& problem) {
    std::fprintf(stderr, "wannianli: %s:%d: %s; ignored\n", problem.path.c_str(), problem.line, problem.reason.c_str());
    HolidayFileProblems() << QStringLiteral("%1:%2: %3")
                                 .arg(QString::fromStdString(problem.path))
                                 .arg(problem.line)
                                 .arg(QString::fromStdString(problem.reason));
  });
  return holidays;
}

void FormDravik::ReportHolidayFiles() {
  if (holidayFilesReported || HolidayFileProblems().isEmpty()) return;
  holidayFilesReported = true;
  ShowMessage(
      Tr("以下放假安排文件有问题，未读入（月历中不标出其中的休班）：") + u'\n' + HolidayFileProblems().join(u'\n'),
      MessageIcon::Error, Tr("放假安排文件"));
}

void FormDravik::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Once shown the window's frame is known: the window comes onto the screen
  // whole, frame included, where its place was restored.
  if (!keptOnScreen_ && QSettings().contains(kGeometryKey)) {
    keptOnScreen_ = true;
    KeepOnScreen();
  }
  // Told once the window is on the screen, by the event loop, so that the
  // message stands beside it.
  if (!holidayFilesReported && !HolidayFileProblems().isEmpty())
    QTimer::singleShot(0, this, &FormDravik::ReportHolidayFiles);
}

void FormDravik::SetScript(wannianli::Script script, bool remember) {
  if (remember) QSettings().setValue(kScriptKey, ScriptName(script));
  SimplifiedAction->setChecked(script == wannianli::Script::Simplified);
  TraditionalAction->setChecked(script == wannianli::Script::Traditional);
  if (script == view_.Script()) return;
  // Every text is written anew in the new script, on the same day.
  view_.SetScript(script);
  Grid->SetScript(script);
  ShowWindowTexts();
  ShowView();
}

wannianli::Script FormDravik::StartScript() const {
  const std::optional<wannianli::Script> chosen = ParseScriptName(QSettings().value(kScriptKey).toString());
  return chosen ? *chosen : ScriptFromEnvironment();
}

void FormDravik::ShowGridMenu(QPoint globalPosition) { GridMenu->popup(globalPosition); }

void FormDravik::RestoreSettings() {
  QSettings settings;
  if (settings.contains(kGeometryKey)) {
    restoreGeometry(settings.value(kGeometryKey).toByteArray());
    KeepOnScreen();
  }
  for (const auto& [key, box] : {std::pair{kStartKey, Text3}, std::pair{kEndKey, Text4}, std::pair{kQueryKey, Text2}})
    if (settings.contains(key)) box->setText(settings.value(key).toString());
  // The reckoning chosen last; from an earlier version's setting, universal
  // time or not, which gives way to the new one.
  std::optional<wannianli::TimeScale> reckoning = ReckoningOfSetting(settings.value(kReckoningKey).toString());
  if (!reckoning && settings.contains(kUniversalKey)) {
    reckoning =
        settings.value(kUniversalKey).toBool() ? wannianli::TimeScale::Universal : wannianli::TimeScale::Dynamical;
    settings.setValue(kReckoningKey, SettingOfReckoning(*reckoning));
    settings.remove(kUniversalKey);
  }
  SetTimeScale(reckoning.value_or(wannianli::TimeScale::Dynamical), false);
  SetHolidayMarksShown(settings.value(kHolidayMarksKey, true).toBool(), false);
  SetFestivalsShown(settings.value(kFestivalsKey, false).toBool(), false);
}

void FormDravik::KeepOnScreen() {
  // The screen the window overlaps most (the primary one when it overlaps
  // none); the window is moved onto it whole where it fits, else to its top
  // left corner.
  const QRect frame = frameGeometry();
  const QScreen* best = QGuiApplication::primaryScreen();
  qint64 most = 0;
  for (const QScreen* candidate : QGuiApplication::screens()) {
    const QRect common = candidate->availableGeometry().intersected(frame);
    if (qint64(common.width()) * common.height() > most) {
      most = qint64(common.width()) * common.height();
      best = candidate;
    }
  }
  if (!best) return;
  const QRect area = best->availableGeometry();
  if (area.contains(frame)) return;
  move(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())),
       qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
}

void FormDravik::SaveSearchBoxes() const {
  QSettings settings;
  settings.setValue(kStartKey, Text3->text());
  settings.setValue(kEndKey, Text4->text());
  settings.setValue(kQueryKey, Text2->text());
}

void FormDravik::closeEvent(QCloseEvent* event) {
  QSettings().setValue(kGeometryKey, saveGeometry());
  SaveSearchBoxes();
  QWidget::closeEvent(event);
}
