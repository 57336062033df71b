#include "year_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "calendar_sheet_painter.h"
#include "calendar_text.h"
#include "day_texts.h"
#include "form_dravik.h"
#include "sheet_output.h"
#include "window_script.h"

using namespace std::chrono;

namespace {

void InstallYearAccessibility();

}  // namespace

// ---------------------------------------------------------------------------
// YearCanvas

YearCanvas::YearCanvas(QWidget* parent) : QWidget(parent) {
  InstallYearAccessibility();
  setObjectName(QStringLiteral("YearCanvas"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(800, 600);
}

void YearCanvas::SetSheet(CalendarSheet sheet, wannianli::Script script) {
  sheet_ = std::move(sheet);
  script_ = script;
  update();
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void YearCanvas::SetMarks(std::optional<sys_days> today, std::optional<sys_days> selected, bool holidayMarks) {
  const bool moved = selected != selected_;
  today_ = today;
  selected_ = selected;
  holidayMarks_ = holidayMarks;
  update();
  if (moved) AnnounceSelection();
}

int YearCanvas::DayCount() const {
  int count = 0;
  for (const SheetMonth& month : sheet_.months) count += int(month.days.size());
  return count;
}

const SheetDay* YearCanvas::DayAtIndex(int index) const {
  if (index < 0) return nullptr;
  for (const SheetMonth& month : sheet_.months) {
    if (index < int(month.days.size())) return &month.days[size_t(index)];
    index -= int(month.days.size());
  }
  return nullptr;
}

int YearCanvas::IndexOf(sys_days day) const {
  int before = 0;
  for (const SheetMonth& month : sheet_.months) {
    if (!month.days.empty() && day >= month.days.front().date && day <= month.days.back().date)
      return before + int((day - month.days.front().date).count());
    before += int(month.days.size());
  }
  return -1;
}

QRectF YearCanvas::Area() const { return QRectF(rect()).adjusted(12, 8, -12, -6); }

QRect YearCanvas::DayRect(sys_days day) const {
  return CalendarSheetPainter(sheet_, Area(), script_).DayRect(day).toAlignedRect();
}

QString YearCanvas::DayName(int index) const {
  const SheetDay* day = DayAtIndex(index);
  if (!day) return {};
  return CellAccessibleName(day->name, day->date == today_, day->date == selected_, script_);
}

void YearCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  SheetMarks marks;
  marks.festivalLines = false;  // the lunar texts show the festivals when the grid does
  marks.holidayMarks = holidayMarks_;
  marks.today = today_;
  marks.selected = selected_;
  marks.focusFrame = hasFocus();
  CalendarSheetPainter(sheet_, Area(), script_).Paint(painter, marks);
}

void YearCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  if (const std::optional<sys_days> day = CalendarSheetPainter(sheet_, Area(), script_).DayAt(event->position()))
    emit dayChosen(*day);
}

void YearCanvas::keyPressEvent(QKeyEvent* event) {
  if (sheet_.months.empty() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return QWidget::keyPressEvent(event);
  const sys_days from = selected_ ? *selected_ : sys_days{year{sheet_.year} / January / 1};
  std::optional<sys_days> to;
  switch (event->key()) {
    case Qt::Key_Left:
      to = from - days{1};
      break;
    case Qt::Key_Right:
      to = from + days{1};
      break;
    case Qt::Key_Up:
      to = from - days{7};
      break;
    case Qt::Key_Down:
      to = from + days{7};
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      // A month on, on the same day or the month's last where it is shorter.
      const year_month_day date{from};
      const year_month month = year_month{date.year(), date.month()} + months{event->key() == Qt::Key_PageUp ? -1 : 1};
      to = sys_days{month / std::min(date.day(), (month / last).day())};
      break;
    }
    default:
      return QWidget::keyPressEvent(event);
  }
  event->accept();
  if (wannianli::InRange(*to)) emit dayChosen(*to);
}

void YearCanvas::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  AnnounceSelection();
}

void YearCanvas::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void YearCanvas::AnnounceSelection() {
  if (!QAccessible::isActive() || !selected_) return;
  const int index = IndexOf(*selected_);
  if (index < 0) return;
  QAccessibleEvent selection(this, QAccessible::SelectionAdd);
  selection.setChild(index);
  QAccessible::updateAccessibility(&selection);
  if (!hasFocus()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(index);
  QAccessible::updateAccessibility(&focus);
}

// ---------------------------------------------------------------------------
// YearView

YearView::YearView(FormDravik* form) : QWidget(form, Qt::Window), form_(form) {
  setObjectName(QStringLiteral("YearView"));
  Canvas = new YearCanvas(this);
  PrintButton = new QPushButton(this);
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  PdfButton = new QPushButton(this);
  PdfButton->setObjectName(QStringLiteral("PdfButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(PrintButton);
  buttons->addWidget(PdfButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(Canvas, 1);
  layout->addLayout(buttons);
  setTabOrder(Canvas, PrintButton);
  setTabOrder(PrintButton, PdfButton);

  connect(Canvas, &YearCanvas::dayChosen, this, [this](sys_days day) { form_->ShowDate(ToQDate(day)); });
  connect(PrintButton, &QPushButton::clicked, this, &YearView::PrintYear);
  connect(PdfButton, &QPushButton::clicked, this, &YearView::SaveYear);
  auto* print = new QAction(this);
  print->setShortcut(QKeySequence::Print);
  print->setShortcutContext(Qt::WindowShortcut);
  addAction(print);
  connect(print, &QAction::triggered, this, &YearView::PrintYear);
  auto* close = new QAction(this);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  close->setShortcutContext(Qt::WindowShortcut);
  addAction(close);
  connect(close, &QAction::triggered, this, &QWidget::close);
}

void YearView::Follow(const CalendarView& view, bool holidayMarks) {
  const Key key{int(view.ShownMonth().year()), view.Scale(), view.Script(), view.FestivalsInGrid()};
  const wannianli::Script script = view.Script();
  if (shown_ != key) {
    shown_ = key;
    Canvas->SetSheet(YearSheet(key.year, SheetChoices{key.scale, script, key.festivals}, FormDravik::LoadedHolidays()),
                     script);
    setWindowTitle(WindowText("年历", script) + QStringLiteral(" — ") + Canvas->Sheet().title);
    Canvas->setAccessibleName(WindowText("年历", script) + u' ' + Canvas->Sheet().title);
    Canvas->setAccessibleDescription(
        WindowText("←→ 前一日、后一日　↑↓ 前一周、后一周　PageUp/PageDown 上月、下月　Ctrl+P 打印　Esc 关闭", script));
    PrintButton->setText(WindowText("打印…", script));
    PdfButton->setText(WindowText("存为PDF…", script));
  }
  Canvas->SetMarks(view.Today(), view.Selected(), holidayMarks);
}

void YearView::PrintYear() {
  if (!shown_) return;
  SheetRequest request;
  request.year = shown_->year;
  request.choices = SheetChoices{shown_->scale, shown_->script, false};
  PrintSheets(this, request, FormDravik::LoadedHolidays());
}

void YearView::SaveYear() {
  if (!shown_) return;
  SheetRequest request;
  request.year = shown_->year;
  request.choices = SheetChoices{shown_->scale, shown_->script, false};
  SaveSheetPdf(this, request, FormDravik::LoadedHolidays());
}

// ---------------------------------------------------------------------------
// The window's items

void AddYearAndPaperActions(FormDravik& form) {
  auto* yearView = new QPointer<YearView>;
  auto* open = new QAction(&form);
  open->setObjectName(QStringLiteral("YearViewAction"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  open->setShortcutContext(Qt::WindowShortcut);
  form.addAction(open);
  QObject::connect(open, &QAction::triggered, &form, [&form, yearView] {
    if (!*yearView) {
      *yearView = new YearView(&form);
      (*yearView)->Follow(form.View(), form.HolidayMarksAction->isChecked());
      // As large as it asks to be where the screen allows (Qt would make a
      // new window no more than two thirds of the screen).
      if (const QScreen* screen = form.screen())
        (*yearView)->resize((*yearView)->sizeHint().boundedTo(screen->availableGeometry().size() * 0.95));
    }
    (*yearView)->show();
    (*yearView)->raise();
    (*yearView)->activateWindow();
    (*yearView)->Canvas->setFocus(Qt::OtherFocusReason);
  });
  QObject::connect(&form, &QObject::destroyed, [yearView] { delete yearView; });

  // The shown month on paper.
  auto monthRequest = [&form] {
    SheetRequest request;
    request.year = int(form.View().ShownMonth().year());
    request.form = SheetRequest::Form::Month;
    request.month = unsigned(form.View().ShownMonth().month());
    request.choices = SheetChoices{form.Scale(), form.Script(), false};
    return request;
  };
  auto* print = new QAction(&form);
  print->setObjectName(QStringLiteral("PrintMonthAction"));
  print->setShortcut(QKeySequence::Print);
  print->setShortcutContext(Qt::WindowShortcut);
  form.addAction(print);
  QObject::connect(print, &QAction::triggered, &form,
                   [&form, monthRequest] { PrintSheets(&form, monthRequest(), FormDravik::LoadedHolidays()); });
  auto* pdf = new QAction(&form);
  pdf->setObjectName(QStringLiteral("SaveMonthPdfAction"));
  QObject::connect(pdf, &QAction::triggered, &form,
                   [&form, monthRequest] { SaveSheetPdf(&form, monthRequest(), FormDravik::LoadedHolidays()); });

  form.GridMenu->insertActions(form.AboutAction, {open, print, pdf});
  form.GridMenu->insertSeparator(form.AboutAction);

  // The texts in the window's script, and the year view on the window's
  // year and day, whenever the window lays out its view.
  QObject::connect(&form, &FormDravik::viewShown, &form, [&form, open, print, pdf, yearView] {
    const wannianli::Script script = form.Script();
    open->setText(WindowText("年历…", script));
    print->setText(WindowText("打印本月…", script));
    pdf->setText(WindowText("本月存为PDF…", script));
    if (*yearView) (*yearView)->Follow(form.View(), form.HolidayMarksAction->isChecked());
  });
}

// ---------------------------------------------------------------------------
// Accessibility: the canvas as a table of the year's days, one row a day.

namespace {

class YearDayAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  YearDayAccessible(YearCanvas* canvas, int index) : canvas_(canvas), index_(index) {}

  bool isValid() const override { return !canvas_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return canvas_ && t == QAccessible::Name ? canvas_->DayName(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!canvas_) return {};
    const SheetDay* day = canvas_->DayAtIndex(index_);
    if (!day) return {};
    const QRect local = canvas_->DayRect(day->date);
    return QRect(canvas_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const SheetDay* day = canvas_ ? canvas_->DayAtIndex(index_) : nullptr;
    if (!day) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.selected = canvas_->Selected() == day->date;
    s.focused = s.selected && canvas_->hasFocus();
    s.invisible = !canvas_->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  // Pressing a day chooses it, as a click does.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (!canvas_ || name != pressAction()) return;
    if (const SheetDay* day = canvas_->DayAtIndex(index_)) emit canvas_->dayChosen(day->date);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<YearCanvas> canvas_;
  int index_;
};

class YearCanvasAccessible : public QAccessibleWidget {
 public:
  explicit YearCanvasAccessible(YearCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::List) {}
  ~YearCanvasAccessible() override {
    for (const QAccessible::Id id : ids_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
  YearCanvas* canvas() const { return static_cast<YearCanvas*>(widget()); }

  int childCount() const override { return canvas()->DayCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= 366) return nullptr;
    if (index >= canvas()->DayCount()) return nullptr;
    QAccessible::Id& id = ids_[size_t(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new YearDayAccessible(canvas(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < ids_.size(); ++i)
      if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child) return int(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = canvas()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < canvas()->DayCount(); ++i)
      if (const SheetDay* day = canvas()->DayAtIndex(i); day && canvas()->DayRect(day->date).contains(local))
        return child(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const std::optional<sys_days> selected = canvas()->Selected();
    return canvas()->hasFocus() && selected ? child(canvas()->IndexOf(*selected)) : nullptr;
  }

 private:
  mutable std::array<QAccessible::Id, 366> ids_{};
};

QAccessibleInterface* YearAccessibleFactory(const QString& className, QObject* object) {
  if (className == u"YearCanvas" && object && object->isWidgetType())
    return new YearCanvasAccessible(static_cast<YearCanvas*>(object));
  return nullptr;
}

void InstallYearAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(YearAccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace
