// What the tests of the real window share: the window on Qt's offscreen
// platform with a fixed clock and its settings in a temporary directory
// (UseTestPlatformAndLocale and KeepSettingsIn, called by each test
// program's main), and the steps a user takes in it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

#include "calendar_grid.h"
#include "contrast.h"
#include "credits.h"
#include "day_texts.h"
#include "drop_down_list.h"
#include "form_dravik.h"
#include "local_clock.h"
#include "window_script.h"

// Texts print readably in failures.
QT_BEGIN_NAMESPACE
// Before the QApplication of a test program: the offscreen platform unless
// the caller chose one, and the C locale whatever the caller's, so that the
// window's texts are checked in the default script.
inline void UseTestPlatformAndLocale() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  qputenv("LANG", "C.UTF-8");
}

// After it: the window's settings in `directory`, a directory of this run,
// never the user's, under the test program's name; false when the directory
// could not be made.
inline bool KeepSettingsIn(const QTemporaryDir& directory, const QString& program) {
  if (!directory.isValid()) return false;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory.path());
  QApplication::setOrganizationName(QStringLiteral("wannianli-tests"));
  QApplication::setApplicationName(program);
  return true;
}

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '{' << list.join(", ").toStdString() << '}'; }
QT_END_NAMESPACE

namespace {

using ModuleQuenboXelmar::LocalDateTime;

LocalDateTime Clock(int year, unsigned month, unsigned day, int hour = 10, int minute = 0, int second = 0) {
  return {std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}},
          std::chrono::seconds(hour * 3600 + minute * 60 + second)};
}

[[maybe_unused]] QRgb Background(const QWidget* w) { return w->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
[[maybe_unused]] QRgb Foreground(const QWidget* w) { return w->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

constexpr QRgb kGreen = 0x00FF00, kOrange = 0xFF8000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlack = 0x000000;

class FormDravikTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ModuleQuenboXelmar::SetLocalNowSource({});
    FormDravik::SetMessageFunction({});
    FormDravik::SetOpenUrlFunction({});
  }

  // Starts the window with the clock standing at `now`, from empty settings
  // unless `keepSettings`.
  void Open(LocalDateTime now = Clock(2012, 4, 15), bool keepSettings = false) {
    now_ = now;
    ModuleQuenboXelmar::SetLocalNowSource([this] { return now_; });
    if (!keepSettings) QSettings().clear();
    form_ = std::make_unique<FormDravik>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // A key as the user types it: to the control that has the focus.
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
  }

  // Chooses a year and a month in the selectors as a user would.
  void Choose(int year, int month) {
    form_->ComboNian->setCurrentText(QString::number(year));
    form_->ComboYue->setCurrentText(QString::number(month));
  }

  QString Text(const char* name) const {
    const auto* label = form_->findChild<QLabel*>(QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("<missing>");
  }

  int CellOfDay(int day) const {
    for (int c = 0; c < 42; ++c)
      if (form_->LBDay(c)->text() == QString::number(day)) return c;
    return -1;
  }

  void ClickDay(int day) {
    const int c = CellOfDay(day);
    ASSERT_GE(c, 0) << "day " << day << " is not on the grid";
    QTest::mouseClick(form_->LBDayNL(c), Qt::LeftButton);
  }

  LocalDateTime now_;
  std::unique_ptr<FormDravik> form_;
  QStringList said_;  // messages caught by tests that catch them
};

// The search side of the window, with every message box caught.
class FormDravikSearchTest : public FormDravikTest {
 protected:
  struct Shown {
    QString title, text;
    MessageIcon icon;
  };
  void SetUp() override {
    FormDravik::SetMessageFunction([this](QWidget*, const QString& title, const QString& text, MessageIcon icon) {
      messages_.push_back({title, text, icon});
    });
    Open();
  }
  void TearDown() override {
    FormDravik::SetMessageFunction({});
    FormDravikTest::TearDown();
  }
  QStringList Found() const {
    QStringList items;
    for (int i = 0; i < form_->List1->count(); ++i) items << form_->List1->item(i)->text();
    return items;
  }
  std::vector<Shown> messages_;
};

}  // namespace
