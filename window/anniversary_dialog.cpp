/*
 * Builds the anniversary dialog: it computes the lunar anniversaries of one day, shows them in a
 * four-column table and saves them as an .ics calendar file. Recompute rebuilds list_ and the
 * table whenever the start year, the number of years or the 30th check box changes. When
 * AnniversariesOfDay yields no list, list_ keeps its previous value. Save asks for a path, and
 * SaveAs writes list_ through SaveTo, then reports the result under the table or in a warning.
 */
#include "anniversary_dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calendar_text.h"
#include "window_script.h"

namespace {

constexpr int kDefaultYears = 21;  // this year and the next twenty

}  // namespace

AnniversaryDialog::AnniversaryDialog(std::chrono::sys_days day, int fromYear, wannianli::TimeScale scale,
                                     wannianli::Script script, QWidget* parent)
    : QDialog(parent), day_(day), scale_(scale), script_(script) {
  setObjectName(QStringLiteral("AnniversaryDialog"));
  setWindowTitle(Tr("农历周年"));
  // This first call covers only fromYear. It finds the day's lunar month and day and its first
  // year, which set the heading, the placeholder and the start year's range; if it yields nothing,
  // list_ stays default-constructed.
  const std::optional<AnniversaryList> first =
      AnniversariesOfDay(day, fromYear, fromYear, wannianli::ShortMonthRule::LastDay, scale);
  if (first) list_ = *first;
  const QString name = AnniversaryName(list_, script_);

  heading_ = new QLabel(Tr("每年农历%1的公历日期，周年从%2年算起").arg(name).arg(list_.firstYear), this);
  heading_->setWordWrap(true);

  title_ = new QLineEdit(this);
  title_->setPlaceholderText(Tr("农历") + name);
  title_->setAccessibleName(Tr("日历中事件的标题"));
  from_ = new QSpinBox(this);
  // The start year can neither precede the day's own first lunar year nor leave the calendar's
  // range.
  from_->setRange(std::max(list_.firstYear, int(wannianli::FirstYear)), int(wannianli::LastYear));
  // For example, fromYear 2020 with a first year of 2023 starts the list at 2023.
  from_->setValue(std::max(fromYear, list_.firstYear));
  from_->setAccessibleName(Tr("起始年"));
  years_ = new QSpinBox(this);
  years_->setRange(1, 200);
  years_->setValue(kDefaultYears);
  years_->setAccessibleName(Tr("年数"));

  auto* form = new QFormLayout;
  form->addRow(Tr("标题："), title_);
  form->addRow(Tr("起始年："), from_);
  form->addRow(Tr("年数："), years_);
  // A 30th: the years whose month has 29 days keep it on the 29th unless
  // asked to move it to the day after.
  if (list_.monthDay.day == 30) {
    // Created only for a 30th, so nextDay_ stays null otherwise, and Recompute checks it before
    // reading it.
    nextDay_ = new QCheckBox(Tr("月小之年记在次日（下月初一）"), this);
    form->addRow(nextDay_);
    connect(nextDay_, &QCheckBox::toggled, this, &AnniversaryDialog::Recompute);
  }

  table_ = new QTableWidget(0, 4, this);
  table_->setObjectName(QStringLiteral("AnniversaryTable"));
  table_->setAccessibleName(Tr("农历周年的公历日期"));
  table_->setHorizontalHeaderLabels({Tr("公历"), Tr("星期"), Tr("农历"), Tr("周年")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  // Tab leaves the table for the buttons; the arrows move in it.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("AnniversaryStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->hide();

  auto* buttons = new QDialogButtonBox(this);
  save_ = buttons->addButton(Tr("保存为日历文件…"), QDialogButtonBox::ActionRole);
  buttons->addButton(Tr("关闭"), QDialogButtonBox::RejectRole);
  connect(save_, &QPushButton::clicked, this, &AnniversaryDialog::Save);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addLayout(form);
  layout->addWidget(table_, 1);
  layout->addWidget(status_);
  layout->addWidget(buttons);

  // Connected only after the setValue calls above, so setting the initial values does not run
  // Recompute before table_ and save_ exist.
  connect(from_, &QSpinBox::valueChanged, this, &AnniversaryDialog::Recompute);
  connect(years_, &QSpinBox::valueChanged, this, &AnniversaryDialog::Recompute);
  Recompute();
  resize(420, 480);
}

QString AnniversaryDialog::Tr(const char* source) const { return WindowText(source, script_); }

void AnniversaryDialog::Recompute() {
  // Without the check box, a 30th in a 29-day month falls back to the month's last day.
  const wannianli::ShortMonthRule rule =
      nextDay_ && nextDay_->isChecked() ? wannianli::ShortMonthRule::NextDay : wannianli::ShortMonthRule::LastDay;
  const int from = from_->value();
  // The end year is inclusive: starting at 2024 with 21 years covers 2024 through 2044. A failed
  // computation leaves the earlier list in the table.
  if (std::optional<AnniversaryList> list = AnniversariesOfDay(day_, from, from + years_->value() - 1, rule, scale_))
    list_ = std::move(*list);
  const std::vector<AnniversaryRow> rows = AnniversaryRows(list_, script_);
  table_->setRowCount(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const AnniversaryRow& row = rows[size_t(r)];
    // An age of 0 leaves the anniversary column blank.
    const QString age = row.age == 0 ? QString() : Tr("%1周年").arg(row.age);
    int column = 0;
    for (const QString& text : {row.date, row.weekday, row.lunar, age})
      table_->setItem(r, column++, new QTableWidgetItem(text));
  }
  // With no rows there is nothing to write, so saving is turned off.
  save_->setEnabled(!rows.empty());
}

// QSaveFile writes to a temporary file and replaces the file at path only on commit. A failure at
// open, a short write or a failed commit therefore returns the error text and leaves any existing
// file in place.
std::optional<QString> AnniversaryDialog::SaveTo(const QString& path) const {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // The calendar takes the title exactly as typed; the trimming and character replacement in Save
  // affect only the suggested file name.
  const QByteArray text = AnniversaryCalendar(list_, title_->text(), script_);
  if (file.write(text) != text.size()) return file.errorString();
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

void AnniversaryDialog::Save() {
  QString title = title_->text().trimmed();
  // An empty title falls back to the placeholder, "农历" followed by the day's name.
  if (title.isEmpty()) title = title_->placeholderText();
  // A title is no path: the characters a file name cannot hold become _.
  for (QChar& c : title)
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = u'_';
  // The suggested file lies in the home directory and is named after the title.
  const QString path = QFileDialog::getSaveFileName(this, Tr("保存为日历文件"), QDir::home().filePath(title + ".ics"),
                                                    Tr("日历文件 (*.ics)"));
  if (path.isEmpty()) return;  // cancelled
  SaveAs(path);
}

void AnniversaryDialog::SaveAs(const QString& path) {
  if (const std::optional<QString> problem = SaveTo(path)) {
    // The earlier confirmation is hidden so it cannot be read as describing this failed save.
    status_->hide();
    QMessageBox::warning(this, Tr("未能保存"), Tr("未能保存 %1：%2").arg(QDir::toNativeSeparators(path), *problem));
    return;
  }
  // The count is the number of found dates in list_, the same list that SaveTo wrote.
  status_->setText(Tr("已保存 %1 个日期到 %2").arg(qsizetype(list_.found.size())).arg(QDir::toNativeSeparators(path)));
  status_->show();
  // An Alert event makes screen readers announce the confirmation, which otherwise appears
  // silently.
  if (QAccessible::isActive()) {
    QAccessibleEvent saved(status_, QAccessible::Alert);
    QAccessible::updateAccessibility(&saved);
  }
}
