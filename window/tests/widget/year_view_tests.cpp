// The year view of the real window: opened by its key, it shows the window's
// year and follows it; a click, the keys or a screen reader's press on a day
// select that day in the grid.
#include <QAccessibleActionInterface>

#include "calendar_text.h"
#include "form_dravik_fixture.h"
#include "year_view.h"

namespace {

using namespace std::chrono;

class YearViewTest : public FormDravikTest {
 protected:
  // Ctrl+Y in the window: the year view, open and with the focus on its days.
  YearView* OpenYearView() {
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_.get(), Qt::Key_Y, Qt::ControlModifier);
    auto* view = form_->findChild<YearView*>();
    if (view) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    return view;
  }
  static sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / d}; }
  static const SheetDay* DayOf(const YearCanvas& canvas, sys_days day) {
    return canvas.DayAtIndex(canvas.IndexOf(day));
  }
};

TEST_F(YearViewTest, ShowsTheWindowsYearAndFollowsIt) {
  Open(Clock(2027, 2, 6));
  YearView* view = OpenYearView();
  ASSERT_NE(view, nullptr);
  YearCanvas* canvas = view->Canvas;
  EXPECT_TRUE(canvas->hasFocus());
  EXPECT_EQ(canvas->Sheet().year, 2027);
  EXPECT_EQ(canvas->DayCount(), 365);
  EXPECT_TRUE(view->windowTitle().contains(QStringLiteral("丁未(羊)"))) << view->windowTitle().toStdString();
  // Today is selected: a screen reader reads the day whole, with 今天 and 已选.
  EXPECT_EQ(canvas->Selected(), Day(2027, 2, 6));
  EXPECT_EQ(canvas->DayName(canvas->IndexOf(Day(2027, 2, 6))),
            DayAccessibleName(QDate(2027, 2, 6)) + QStringLiteral(" 今天 已选"));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(canvas);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->childCount(), 365);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), DayAccessibleName(QDate(2027, 1, 1)));

  // The window's year, script and festival choice: the view follows each.
  Choose(2028, 3);
  EXPECT_EQ(canvas->Sheet().year, 2028);
  EXPECT_EQ(canvas->DayCount(), 366);
  EXPECT_EQ(canvas->Selected(), Day(2028, 3, 1));
  EXPECT_EQ(DayOf(*canvas, Day(2028, 2, 9))->lunarText, QStringLiteral("十五"));
  form_->SetFestivalsShown(true, false);
  EXPECT_EQ(DayOf(*canvas, Day(2028, 2, 9))->lunarText, QStringLiteral("元宵"));
  form_->SetScript(wannianli::Script::Traditional, false);
  EXPECT_EQ(canvas->Script(), wannianli::Script::Traditional);
  EXPECT_TRUE(view->windowTitle().startsWith(QStringLiteral("年曆"))) << view->windowTitle().toStdString();
  EXPECT_EQ(view->PrintButton->text(), QStringLiteral("列印…"));
}

TEST_F(YearViewTest, AClickTheKeysAndAPressSelectTheDayInTheGrid) {
  Open(Clock(2027, 2, 6));
  YearView* view = OpenYearView();
  ASSERT_NE(view, nullptr);
  YearCanvas* canvas = view->Canvas;

  QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->DayRect(Day(2027, 9, 15)).center());
  EXPECT_EQ(form_->SelectedDate(), QDate(2027, 9, 15));
  EXPECT_EQ(canvas->Selected(), Day(2027, 9, 15));
  EXPECT_EQ(form_->View().ShownMonth(), year{2027} / September);
  // Between the months nothing is chosen.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(form_->SelectedDate(), QDate(2027, 9, 15));

  const struct {
    Qt::Key key;
    QDate to;
  } moves[] = {
      {Qt::Key_Right, {2027, 9, 16}}, {Qt::Key_Down, {2027, 9, 23}},   {Qt::Key_Left, {2027, 9, 22}},
      {Qt::Key_Up, {2027, 9, 15}},    {Qt::Key_PageUp, {2027, 8, 15}}, {Qt::Key_PageDown, {2027, 9, 15}},
  };
  for (const auto& move : moves) {
    QTest::keyClick(canvas, move.key);
    EXPECT_EQ(form_->SelectedDate(), move.to) << move.key;
    EXPECT_EQ(canvas->Selected(), ToSysDays(move.to)) << move.key;
  }
  // Past the year's last day the window shows the next year, and so does the
  // view.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->DayRect(Day(2027, 12, 31)).center());
  QTest::keyClick(canvas, Qt::Key_Right);
  EXPECT_EQ(form_->SelectedDate(), QDate(2028, 1, 1));
  EXPECT_EQ(canvas->Sheet().year, 2028);

  // A screen reader's press on a day.
  QAccessibleInterface* day = QAccessible::queryAccessibleInterface(canvas)->child(canvas->IndexOf(Day(2028, 6, 1)));
  ASSERT_NE(day, nullptr);
  ASSERT_NE(day->actionInterface(), nullptr);
  day->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form_->SelectedDate(), QDate(2028, 6, 1));
  EXPECT_TRUE(day->state().selected);
  EXPECT_TRUE(day->text(QAccessible::Name).endsWith(QStringLiteral("已选")));

  // Esc closes it; Ctrl+Y opens it again on the window's day.
  QTest::keyClick(canvas, Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(OpenYearView(), view);
  EXPECT_TRUE(view->isVisible());
}

}  // namespace

int main(int argc, char** argv) {
  UseTestPlatformAndLocale();
  QApplication app(argc, argv);
  QTemporaryDir settingsDirectory;
  if (!KeepSettingsIn(settingsDirectory, QStringLiteral("year_view_tests"))) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
