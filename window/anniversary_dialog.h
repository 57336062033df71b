// 农历周年: the Gregorian dates of the selected day's lunar month and day in
// the years that follow, listed and saved as a calendar file.
#pragma once

#include <QDialog>
#include <QString>
#include <chrono>
#include <optional>

#include "anniversary_list.h"
#include "wannianli/calendar.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class AnniversaryDialog : public QDialog {
  Q_OBJECT
 public:
  // The anniversaries of `day` (a day of the calendar), listed from
  // `fromYear` (at least the day's own lunar year) for 21 years.
  AnniversaryDialog(std::chrono::sys_days day, int fromYear, wannianli::TimeScale scale, wannianli::Script script,
                    QWidget* parent = nullptr);

  // Writes the listed anniversaries as a calendar file at `path`, whole or
  // not at all; the reason where it could not.
  std::optional<QString> SaveTo(const QString& path) const;
  // SaveTo, then says under the table where the file went, or, in a message,
  // why it could not be saved.
  void SaveAs(const QString& path);
  QLabel* Status() const { return status_; }

  const AnniversaryList& List() const { return list_; }
  QTableWidget* Table() const { return table_; }
  QLineEdit* Title() const { return title_; }
  QSpinBox* FromYear() const { return from_; }
  QSpinBox* Years() const { return years_; }

 private:
  QString Tr(const char* source) const;
  void Recompute();  // the list and the table from the controls
  void Save();       // asks where, then SaveAs

  std::chrono::sys_days day_;
  wannianli::TimeScale scale_;
  wannianli::Script script_;
  AnniversaryList list_;
  QLabel* heading_ = nullptr;
  QLineEdit* title_ = nullptr;
  QSpinBox* from_ = nullptr;
  QSpinBox* years_ = nullptr;
  QCheckBox* nextDay_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* status_ = nullptr;  // the confirmation of the last save
  QPushButton* save_ = nullptr;
};
