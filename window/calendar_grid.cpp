/*
 * Implements CalendarGrid, a transparent overlay on the calendar panel. It draws the today mark,
 * the holiday marks and the focus frame over 6×7 cells, turns keys into signals and keeps screen
 * readers informed, while mouse input passes through to the widgets beneath. SetToday, SetSelected
 * and the mark setters repaint only when their value changes; SetCells always repaints. The
 * accessibility classes present the grid as a table whose cells are created on demand and named
 * from names_, hide the panel's cell labels from the tree, and show clickable labels as buttons or
 * links. InstallCalendarAccessibility registers their factory once.
 */
#include "calendar_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "calendar_panel.h"
#include "calendar_text.h"
#include "day_texts.h"
#include "window_script.h"

CalendarGrid::CalendarGrid(QWidget* parent, QRect area) : QWidget(parent) {
  setObjectName(QStringLiteral("Grid"));
  setGeometry(area);
  // Clicks reach the labels underneath. The grid only takes keyboard focus, which is why
  // contextMenuEvent sees only keyboard requests.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
}

void CalendarGrid::SetCells(const std::array<QString, kCells>& dayNames, int today, int selected) {
  // The old names are kept so that NameChanged is sent only for the cells whose text changed.
  const std::array<QString, kCells> before = names_;
  names_ = dayNames;
  today_ = today;
  selected_ = selected;
  update();
  // Without an active accessibility client, the per-cell events are skipped.
  if (!QAccessible::isActive()) return;
  for (int c = 0; c < kCells; ++c) {
    if (names_[size_t(c)] == before[size_t(c)]) continue;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(c);
    QAccessible::updateAccessibility(&event);
  }
  // The selection is announced even when the cell number is unchanged, because the day in that
  // cell may be different.
  AnnounceSelection();
}

void CalendarGrid::SetToday(int cell) {
  if (cell == today_) return;
  today_ = cell;
  update();
}

void CalendarGrid::SetTodayMarkColour(QRgb colour) {
  if (colour == todayMark_) return;
  todayMark_ = colour;
  update();
}

// A right triangle with 11-pixel legs, its corner 2 pixels inside the cell's top left. A cell at
// (0,0) gives the points (2,2), (13,2) and (2,13).
QPolygonF CalendarGrid::TodayMark(QRect cell) {
  // Two digits of the day's number take the middle 34 pixels of the 60.
  const QPointF corner(cell.left() + 2, cell.top() + 2);
  return QPolygonF({corner, corner + QPointF(11, 0), corner + QPointF(0, 11)});
}

void CalendarGrid::SetHolidayMarks(const std::array<HolidayMark, kCells>& marks) {
  if (marks == holidayMarks_) return;
  holidayMarks_ = marks;
  update();
}

// A cell from x 0 to 59 gives a box covering x 47..58 and y 2..14, which leaves pixel 59 for the
// focus frame.
QRect CalendarGrid::HolidayMarkBox(QRect cell) {
  // Two digits of the day's number take the middle 34 pixels of the 60,
  // leaving 13 on either side; the focus frame takes the outer pixel.
  return QRect(cell.right() - 12, cell.top() + 2, 12, 13);
}

// Nothing is repainted or announced when the same cell is selected again.
void CalendarGrid::SetSelected(int cell) {
  if (cell == selected_) return;
  selected_ = cell;
  update();
  AnnounceSelection();
}

QString CalendarGrid::CellName(int cell) const {
  // Out-of-range cells and cells without a day have no name.
  if (!HasDay(cell)) return {};
  return CellAccessibleName(names_[size_t(cell)], cell == today_, cell == selected_, script_);
}

bool CalendarGrid::HasDay(int cell) const { return cell >= 0 && cell < kCells && !names_[size_t(cell)].isEmpty(); }

QRect CalendarGrid::CellRect(int cell) const {
  // Uses integer division. A width of 420 gives w = 60, so cell 9 sits at column 2, row 1, at x
  // 120. Pixels left over when the size does not divide evenly belong to no cell.
  const int w = width() / kColumns, h = height() / kRows;
  return QRect((cell % kColumns) * w, (cell / kColumns) * h, w, h);
}

void CalendarGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Today is marked by a shape, selected or not: a mark that is no colour
  // alone.
  if (today_ >= 0) {
    // Drawn only while today lies in the shown month, that is, while today_ is not negative.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(todayMark_));
    painter.drawPolygon(TodayMark(CellRect(today_)));
    painter.setBrush(Qt::NoBrush);
  }
  QFont markFont = font();
  // The holiday marks share one bold 13-pixel font, set once before the loop.
  markFont.setPixelSize(13);  // as large as the corner holds: its ink 12 pixels high at 1×
  markFont.setBold(true);
  painter.setFont(markFont);
  for (int c = 0; c < kCells; ++c) {
    const HolidayMark& mark = holidayMarks_[size_t(c)];
    if (mark.text.isEmpty()) continue;
    painter.setPen(QColor::fromRgb(mark.colour));
    painter.drawText(HolidayMarkBox(CellRect(c)), Qt::AlignCenter, mark.text);
  }
  // The focus frame appears only while the grid has keyboard focus; focusInEvent and focusOutEvent
  // repaint to add or remove it.
  if (!hasFocus()) return;
  // The frame lies on the cell's border lines, half inside the cell and half
  // in its neighbours' margins, where no text reaches; with no day selected
  // it runs inside the grid's border.
  QPen pen(QColor::fromRgb(kFocusFrame), 2);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // A 2-pixel pen is centred on the rectangle's edges, so one pixel falls on each side. Inset by
  // 1, the frame for no selection stays inside the widget.
  painter.drawRect(selected_ >= 0 ? QRectF(CellRect(selected_)) : QRectF(rect()).adjusted(1, 1, -1, -1));
}

void CalendarGrid::keyPressEvent(QKeyEvent* event) {
  // The Menu key and Shift+F10 both ask for the context menu.
  if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
    event->accept();
    emit menuRequested();
    return;
  }
  // Enter on the keypad carries KeypadModifier, so that modifier is ignored. Return with any other
  // modifier falls through to the default case.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    emit detailsRequested();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      event->accept();
      // The grid does not move selected_ itself. The receiver decides where to go from the key and
      // modifiers, then calls SetSelected.
      emit moveRequested(event->key(), event->modifiers());
      return;
    default:
      // Other keys go to QWidget, which passes them on to the parent.
      QWidget::keyPressEvent(event);
  }
}

void CalendarGrid::contextMenuEvent(QContextMenuEvent* event) {
  // Only the keyboard's requests come here: the mouse's go to the cells.
  event->accept();
  emit menuRequested();
}

QVariant CalendarGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Input-method popups are placed over the selected cell; with no selection, QWidget's answer is
  // used.
  if (query == Qt::ImCursorRectangle && selected_ >= 0) return CellRect(selected_);
  return QWidget::inputMethodQuery(query);
}

void CalendarGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  AnnounceSelection();
}

void CalendarGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
  // The selected cell is no longer focused.
  if (!QAccessible::isActive() || selected_ < 0) return;
  QAccessible::State focused;
  focused.focused = true;
  QAccessibleStateChangeEvent change(this, focused);
  change.setChild(selected_);
  QAccessible::updateAccessibility(&change);
}

void CalendarGrid::AnnounceSelection() {
  // SelectionAdd is always sent; Focus is sent only while the grid holds focus, matching the
  // focused flag in the cell's state().
  if (!QAccessible::isActive() || selected_ < 0) return;
  QAccessibleEvent selection(this, QAccessible::SelectionAdd);
  selection.setChild(selected_);
  QAccessible::updateAccessibility(&selection);
  if (!hasFocus()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(selected_);
  QAccessible::updateAccessibility(&focus);
}

// ---------------------------------------------------------------------------
// Accessibility.

namespace {

// One cell of the grid: no widget of its own, named by its whole day.
class GridCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
 public:
  // The QPointer lets the cell report itself invalid once the grid is destroyed, instead of
  // pointing at a dead widget.
  GridCellAccessible(CalendarGrid* grid, int cell) : grid_(grid), cell_(cell) {}

  bool isValid() const override { return !grid_.isNull(); }
  // A cell has no QObject of its own; its text, rect and state all come from the grid.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!grid_) return {};
    if (t == QAccessible::Name) return grid_->CellName(cell_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  // CellRect is in grid coordinates; accessibility clients expect screen coordinates.
  QRect rect() const override {
    if (!grid_) return {};
    const QRect local = grid_->CellRect(cell_);
    return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!grid_) {
      s.invalid = true;
      return s;
    }
    const bool day = grid_->HasDay(cell_);
    s.focusable = day;
    s.selectable = day;
    s.selected = grid_->Selected() == cell_;
    // Focused only when the cell is selected and the grid has focus, the same condition
    // AnnounceSelection uses for its Focus event.
    s.focused = s.selected && grid_->hasFocus();
    s.invisible = !grid_->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // Table cell.
  bool isSelected() const override { return grid_ && grid_->Selected() == cell_; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cell_ % CalendarGrid::kColumns; }
  int rowIndex() const override { return cell_ / CalendarGrid::kColumns; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // Pressing a cell selects its day, as a click does.
  QStringList actionNames() const override {
    return grid_ && grid_->HasDay(cell_) ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    // Emits the same cellPressed signal a click produces, and only for cells that hold a day.
    if (grid_ && name == pressAction() && grid_->HasDay(cell_)) emit grid_->cellPressed(cell_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<CalendarGrid> grid_;
  int cell_;
};

// The grid as a table of 6 rows (weeks) and 7 columns (Sunday first).
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // An id of 0 marks a cell whose interface has not been created yet.
  explicit GridAccessible(CalendarGrid* grid) : QAccessibleWidget(grid, QAccessible::Table), ids_{} {}
  // The grid's interface owns every cell interface it registered and removes them with it.
  ~GridAccessible() override {
    for (const QAccessible::Id id : ids_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  CalendarGrid* grid() const { return static_cast<CalendarGrid*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return CalendarGrid::kCells; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= CalendarGrid::kCells) return nullptr;
    QAccessible::Id& id = ids_[size_t(index)];
    // Each cell's interface is created and registered on first request; later calls return the
    // same one.
    if (id == 0) id = QAccessible::registerAccessibleInterface(new GridCellAccessible(grid(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < CalendarGrid::kCells; ++i)
      if (ids_[size_t(i)] != 0 && QAccessible::accessibleInterface(ids_[size_t(i)]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Screen coordinates are mapped into the grid. Points in the margins left by CellRect's
    // rounding find no cell and give null.
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < CalendarGrid::kCells; ++i)
      if (grid()->CellRect(i).contains(local)) return child(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return grid()->hasFocus() && grid()->Selected() >= 0 ? child(grid()->Selected()) : nullptr;
  }

  // Table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= CalendarGrid::kRows || column < 0 || column >= CalendarGrid::kColumns) return nullptr;
    // For example, row 2, column 3 gives cell 17.
    return child(row * CalendarGrid::kColumns + column);
  }
  int selectedCellCount() const override { return grid()->Selected() >= 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (grid()->Selected() < 0) return {};
    return {child(grid()->Selected())};
  }
  QString columnDescription(int column) const override {
    // The grid's columns run from Sunday.
    return column >= 0 && column < CalendarGrid::kColumns ? WeekdayText(std::chrono::weekday{unsigned(column)})
                                                          : QString();
  }
  QString rowDescription(int row) const override {
    // Week rows are numbered from 1 for the listener.
    return row >= 0 && row < CalendarGrid::kRows ? WindowText("第%1周", grid()->Script()).arg(row + 1) : QString();
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return CalendarGrid::kColumns; }
  int rowCount() const override { return CalendarGrid::kRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable std::array<QAccessible::Id, CalendarGrid::kCells> ids_;
};

// What a screen reader has no use for: the labels of the grid cells, LBDay(c)
// and LBDayNL(c) (the grid table stands for them), the layer of the grid
// lines LineH and the two coloured bands without text.
bool IsGridPart(const QString& name) {
  // Names are matched exactly, except the cell labels, which are matched by prefix.
  return name.startsWith(u"LBDay") || name == u"LineH" || name == u"Label98(7)" || name == u"Label98(10)";
}

// The calendar panel without the labels that make up the grid cells and the
// layer of lines: the grid table stands for them.
class PanelAccessible : public QAccessibleWidget {
 public:
  explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

  int childCount() const override { return int(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto children = Children();
    return index >= 0 && index < int(children.size()) ? QAccessible::queryAccessibleInterface(children[size_t(index)])
                                                      : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto children = Children();
    for (size_t i = 0; i < children.size(); ++i)
      if (child && child->object() == children[i]) return int(i);
    return -1;
  }

 private:
  // Rebuilt on every call from the panel's current children, skipping top-level windows and grid
  // parts. childCount, child and indexOfChild all use this same order.
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && !IsGridPart(child->objectName())) children.push_back(child);
    }
    return children;
  }
};

// A clickable label as the button or link it acts as, with a press action.
class ClickLabelAccessible : public QAccessibleWidget {
 public:
  ClickLabelAccessible(ClickLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    // A label with no accessible name of its own is named by its visible text.
    if (t == QAccessible::Name && text.isEmpty()) text = static_cast<ClickLabel*>(widget())->text();
    return text;
  }
  // The press action comes first, ahead of the widget's own actions.
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name == pressAction())
      emit static_cast<ClickLabel*>(widget())->clicked();
    else
      QAccessibleWidget::doAction(name);
  }
};

// Returning null for other classes leaves them to Qt's own interfaces.
QAccessibleInterface* CalendarAccessibleFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == u"CalendarGrid") return new GridAccessible(static_cast<CalendarGrid*>(object));
  if (className == u"CalendarPanel") return new PanelAccessible(static_cast<QWidget*>(object));
  if (className == u"ClickLabel") {
    // A ClickLabel gets this interface only when its kAccessibleRole property is set; the property
    // holds the role as an integer.
    const QVariant role = object->property(kAccessibleRole);
    if (role.isValid())
      return new ClickLabelAccessible(static_cast<ClickLabel*>(object), QAccessible::Role(role.toInt()));
  }
  return nullptr;
}

}  // namespace

void InstallCalendarAccessibility() {
  // Initialising a function-local static runs the lambda once, so repeated calls install the
  // factory only once.
  static const bool installed = [] {
    QAccessible::installFactory(CalendarAccessibleFactory);
    return true;
  }();
  (void)installed;
}
