// The window in a process of its own on a given desktop, run once for each
// scale factor the desktop may set (QT_SCALE_FACTOR 1, 1.5 and 2) on a
// 1920×1200 screen: where the details view opens (beside the window where the
// screen has room, never over its calendar, always on the screen, wherever
// the window stands), and a broken holiday file in the user's data directory
// (the window tells it once).
#include <QDir>
#include <QFile>

#include "form_dravik_fixture.h"

namespace {

// First: the message comes once for the program.
TEST_F(FormDravikTest, ABrokenHolidayFileIsToldOnceInTheWindow) {
  QStringList titles, texts;
  FormDravik::SetMessageFunction([&](QWidget*, const QString& title, const QString& text, MessageIcon) {
    titles << title;
    texts << text;
  });
  Open(Clock(2026, 2, 10));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !texts.isEmpty(); }));
  EXPECT_EQ(titles, QStringList{"放假安排文件"});
  EXPECT_TRUE(texts[0].contains("wannianli/holidays/2099.json:")) << texts[0].toStdString();
  // The other notices still mark their days.
  EXPECT_EQ(form_->Grid->HolidayMarks()[size_t(CellOfDay(16))].text, "休");
  // Once for the program: a window opened again says nothing more.
  form_->close();
  Open(Clock(2026, 2, 10), /*keepSettings=*/true);
  QTest::qWait(50);
  EXPECT_EQ(texts.size(), 1);
}

class DetailsPlacementTest : public FormDravikTest {
 protected:
  // The broken holiday file's message is another test's.
  void SetUp() override {
    FormDravik::SetMessageFunction([](QWidget*, const QString&, const QString&, MessageIcon) {});
  }
  // The calendar's panel and the details view's frame, in the screen's
  // coordinates.
  QRect Calendar() const { return QRect(form_->Picture1->mapToGlobal(QPoint(0, 0)), form_->Picture1->size()); }
  QRect Details() const { return form_->DetailsBox()->frameGeometry(); }
};

TEST_F(DetailsPlacementTest, TheDetailsViewNeverCoversTheCalendar) {
  Open(Clock(2027, 2, 8));
  const QRect screen = form_->screen()->availableGeometry();
  const QSize frame = form_->frameGeometry().size();
  const struct {
    const char* where;
    QPoint at;
  } places[] = {
      {"at the left edge", screen.topLeft()},
      {"near the left edge", screen.topLeft() + QPoint(30, 40)},
      {"in the middle", screen.center() - QPoint(frame.width() / 2, frame.height() / 2)},
      {"near the right edge", QPoint(screen.right() + 1 - frame.width() - 30, screen.top() + 40)},
      {"at the bottom right", screen.bottomRight() + QPoint(1, 1) - QPoint(frame.width(), frame.height())},
  };
  for (const auto& place : places) {
    form_->move(place.at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->frameGeometry().topLeft() == place.at; })) << place.where;
    form_->FocusGrid();
    Type(Qt::Key_Return);
    ASSERT_TRUE(form_->DetailsBox() && form_->DetailsBox()->isVisible()) << place.where;
    EXPECT_FALSE(Details().intersects(Calendar()))
        << place.where << ": details at " << Details().x() << "," << Details().y() << " " << Details().width() << "×"
        << Details().height() << ", calendar from " << Calendar().x() << " to " << Calendar().right();
    EXPECT_TRUE(screen.contains(Details())) << place.where;
    EXPECT_GE(form_->DetailsBox()->width(), 240) << place.where;
    form_->DetailsBox()->close();
  }
  // The window moved under the open view: the view moves off the calendar.
  form_->move(screen.topLeft());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->frameGeometry().topLeft() == screen.topLeft(); }));
  form_->FocusGrid();
  Type(Qt::Key_Return);
  const QPoint under = Details().topLeft();
  form_->move(under);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->frameGeometry().topLeft() == under; }));
  EXPECT_FALSE(Details().intersects(Calendar()));
  EXPECT_TRUE(screen.contains(Details()));
}

}  // namespace

int main(int argc, char** argv) {
  UseTestPlatformAndLocale();
  // The user's data directory holds a notice that cannot be read.
  QTemporaryDir data;
  if (!data.isValid() || !QDir(data.path()).mkpath(QStringLiteral("wannianli/holidays"))) return 1;
  QFile broken(data.filePath(QStringLiteral("wannianli/holidays/2099.json")));
  if (!broken.open(QIODevice::WriteOnly) || broken.write("{\"year\": 2099, \"days\": [") < 0) return 1;
  broken.close();
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  QApplication app(argc, argv);
  QTemporaryDir settingsDirectory;
  if (!KeepSettingsIn(settingsDirectory, QStringLiteral("window_desktop_tests"))) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
