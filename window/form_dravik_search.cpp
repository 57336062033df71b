// The window's conversions and its stems-and-branches search: the right-hand
// side of the window (Text2, Text3, Text4, Command1, List1) and the message
// boxes.  The work itself is done by the headless logic.
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include "calendar_text.h"
#include "date_input.h"
#include "date_text.h"
#include "form_dravik.h"

namespace {

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information, title, text,
                  QMessageBox::Ok, parent);
  box.exec();
}

FormDravik::MessageFunction& MessageShower() {
  static FormDravik::MessageFunction show = ShowMessageBox;
  return show;
}

}  // namespace

void FormDravik::SetMessageFunction(MessageFunction show) {
  MessageShower() = show ? std::move(show) : MessageFunction(ShowMessageBox);
}

void FormDravik::ShowMessage(const QString& text, MessageIcon icon, const QString& title) {
  MessageShower()(this, title.isEmpty() ? windowTitle() : title, text, icon);
}

QString FormDravik::干支六字转公历日期(const QString& query, QDate startDate, QDate endDate) {
  bool cleared = false;
  auto clearOnce = [&] {
    if (!cleared) List1->clear();
    cleared = true;
  };
  const SearchOutcome outcome = ::干支六字转公历日期(*this, query, startDate, endDate, [&](const QString& found) {
    clearOnce();
    List1->addItem(found);
    List1->repaint();  // the search holds the thread: show each date as it is found
  });
  if (outcome.listReplaced) clearOnce();
  ShowMessage(outcome.message.text, outcome.message.icon);
  return outcome.result;
}

void FormDravik::RunSearch() {
  const DateInput start = ReadDateInput(Tr("起始日期"), Text3->text(), view_.Script());
  const DateInput end = ReadDateInput(Tr("终止日期"), Text4->text(), view_.Script());
  for (const auto& [input, box] : {std::pair{start, Text3}, std::pair{end, Text4}}) {
    if (!input.date) {
      ShowMessage(input.message, MessageIcon::Error);
      box->setFocus();
      return;
    }
  }
  SaveSearchBoxes();
  // After dates were found the focus goes to the first of them; else back to the grid.
  if (干支六字转公历日期(Text2->text(), *start.date, *end.date).isEmpty() || List1->count() == 0) {
    FocusGrid();
    return;
  }
  List1->setCurrentRow(0);
  List1->scrollToTop();
  List1->setFocus(Qt::OtherFocusReason);
}

void FormDravik::ShowFoundDate(const QString& item) {
  // A found date as the list writes it; the calendar shows only its own years.
  const QDate date = QDate::fromString(item, QStringLiteral("yyyy年MM月dd日"));
  if (!date.isValid()) return;
  if (!wannianli::InRange(ToSysDays(date))) {
    ShowMessage(Tr("%1不在 %2 年之间，日历无法显示。").arg(item, CalendarYears), MessageIcon::Information);
    return;
  }
  ShowDate(date);
}
