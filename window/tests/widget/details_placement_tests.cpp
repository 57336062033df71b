// Where the details view opens on a 1920×1200 screen, run once for each
// scale factor the desktop may set (QT_SCALE_FACTOR 1, 1.5 and 2): beside the
// window where the screen has room, never over its calendar, always on the
// screen, wherever the window stands.
#include "form_dravik_fixture.h"

namespace {

class DetailsPlacementTest : public FormDravikTest {
 protected:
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
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  qputenv("LANG", "C.UTF-8");
  QApplication app(argc, argv);
  QTemporaryDir settingsDirectory;
  if (!settingsDirectory.isValid()) return 1;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDirectory.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDirectory.path());
  QApplication::setOrganizationName(QStringLiteral("wannianli-tests"));
  QApplication::setApplicationName(QStringLiteral("details_placement_tests"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
