// The real window on Qt's offscreen platform, with a fixed clock and its
// settings in a temporary directory.
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTableWidget>

#include "anniversary_dialog.h"
#include "form_dravik_fixture.h"

namespace {

TEST_F(FormDravikTest, StartsOnTheClocksMonthWithTodayOrange) {
  Open(Clock(2012, 4, 15));
  EXPECT_EQ(form_->ComboNian->currentText(), "2012");
  EXPECT_EQ(form_->ComboYue->currentText(), "4");
  // April 2012 begins on a Sunday: the 15th is cell 14.
  ASSERT_EQ(form_->SelectedCell(), 14);
  EXPECT_EQ(form_->LBDay(14)->text(), "15");
  for (int c = 0; c < 42; ++c) {
    const QRgb expected = c == 14 ? kOrange : kWhite;
    EXPECT_EQ(Background(form_->LBDay(c)), expected) << c;
    EXPECT_EQ(Background(form_->LBDayNL(c)), expected) << c;
  }
  EXPECT_EQ(Text("Lb选定日"), "2012-04-15");

  // Another cell turns green and today's cell white.
  ClickDay(16);
  EXPECT_EQ(Background(form_->LBDay(15)), kGreen);
  EXPECT_EQ(Background(form_->LBDay(14)), kWhite);
}

TEST_F(FormDravikTest, ClockShowsItsCaptionUntilTheFirstTick) {
  Open(Clock(2012, 4, 15, 9, 5, 7));
  EXPECT_EQ(form_->LBNow->text(), "当前本机时间：");
  EXPECT_EQ(form_->TimerNow->interval(), 950);
  EXPECT_TRUE(form_->TimerNow->isActive());
  form_->TickClock();
  EXPECT_EQ(form_->LBNow->text(), "2012年04月15日09时05分07秒");
  EXPECT_GE(form_->LBNow->width(), form_->LBNow->sizeHint().width());  // the label grows with its text
}

TEST_F(FormDravikTest, ChoosingAMonthFillsTheGridAndSelectsTheFirst) {
  Open();
  Choose(2012, 5);
  EXPECT_EQ(form_->LBDay(2)->text(), "1");  // a Tuesday
  EXPECT_TRUE(form_->LBDay(1)->text().isEmpty());
  EXPECT_EQ(form_->LBDay(32)->text(), "31");
  EXPECT_EQ(form_->SelectedCell(), 2);
  EXPECT_EQ(Background(form_->LBDay(2)), kGreen);
  EXPECT_EQ(Text("Lb选定日"), "2012-05-01");
}

TEST_F(FormDravikTest, GridShowsLunarTextsInTheirColours) {
  Open();
  const struct {
    int year, month, cell;
    QString text;
    QRgb colour;
  } cases[] = {
      {2012, 4, 0, "十一", kBlack}, {2012, 4, 3, "清明", kRed},       {2012, 4, 20, "四月", kBlack},
      {2012, 1, 22, "春节", kRed},  {2012, 12, 18, "十一月", kBlack}, {2012, 5, 22, "闰四月", kBlack},
  };
  for (const auto& c : cases) {
    Choose(c.year, c.month);
    EXPECT_EQ(form_->LBDayNL(c.cell)->text(), c.text) << c.year << "-" << c.month << " cell " << c.cell;
    EXPECT_EQ(Foreground(form_->LBDayNL(c.cell)), c.colour) << c.year << "-" << c.month << " cell " << c.cell;
    EXPECT_EQ(Foreground(form_->LBDay(c.cell)), 0x0000FFu);
  }
}

TEST_F(FormDravikTest, FillMonthGridShowsTheCallersMonthWithNoDaySelected) {
  Open();  // 2012-04-15
  const QString panel = Text("Lb选定日") + Text("Lb年代") + Text("Lb年月日");
  form_->FillMonthGrid("2013", "9");
  EXPECT_EQ(form_->ComboNian->currentText(), "2013");  // the selectors follow
  EXPECT_EQ(form_->ComboYue->currentText(), "9");
  EXPECT_EQ(form_->LBDay(0)->text(), "1");  // a Sunday
  EXPECT_EQ(form_->SelectedCell(), -1);
  EXPECT_FALSE(form_->SelectedDate().isValid());
  EXPECT_TRUE(form_->yearTable().Holds(2013));
  for (int c = 0; c < 42; ++c) EXPECT_EQ(Background(form_->LBDay(c)), kWhite) << c;
  EXPECT_EQ(Text("Lb选定日") + Text("Lb年代") + Text("Lb年月日"), panel);  // the panel keeps its day
  QApplication::clipboard()->setText("kept");
  form_->CopySelectedDay();
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  // Keys start from the month's 1st.
  form_->FocusGrid();
  Type(Qt::Key_Right);
  EXPECT_EQ(Text("Lb选定日"), "2013-09-02");

  // Texts that name no month of the calendar change nothing.
  for (const auto& [year, month] : {std::pair{"2013", "13"}, std::pair{"1599", "12"}, std::pair{"二〇一二", "4"},
                                    std::pair{"", "4"}, std::pair{"2013", "0"}}) {
    form_->FillMonthGrid(QString::fromUtf8(year), QString::fromUtf8(month));
    EXPECT_EQ(form_->ComboYue->currentText(), "9") << year << "-" << month;
    EXPECT_EQ(Text("Lb选定日"), "2013-09-02") << year << "-" << month;
    EXPECT_EQ(form_->SelectedCell(), 1) << year << "-" << month;
  }
}

TEST_F(FormDravikTest, ClickingAnEmptyCellChangesNothing) {
  Open();  // April 2012: cells 30 .. 41 are empty
  const QString panel = Text("Lb选定日") + Text("Lb年代") + Text("Lb年月日") + form_->Text干支->text();
  for (const int c : {30, 41}) {
    QTest::mouseClick(form_->LBDay(c), Qt::LeftButton);
    QTest::mouseClick(form_->LBDayNL(c), Qt::LeftButton);
    EXPECT_EQ(form_->SelectedCell(), 14);
    EXPECT_EQ(Background(form_->LBDay(c)), kWhite);
    EXPECT_EQ(Background(form_->LBDay(14)), kOrange);
    EXPECT_EQ(Text("Lb选定日") + Text("Lb年代") + Text("Lb年月日") + form_->Text干支->text(), panel);
  }
}

TEST_F(FormDravikTest, PanelDescribesTheClickedDay) {
  Open();
  const struct {
    int month, day;
    QString 年代, 年月日, 纳音;
  } cases[] = {
      {1, 20, "辛卯(兔)年十二月廿七", "辛卯年 辛丑月 庚辰日", "松柏木"},  // before 立春: 辛卯's
      {5, 21, "壬辰(龙)年闰四月初一", "壬辰年 乙巳月 壬午日", "常流水"},
  };
  for (const auto& c : cases) {
    Choose(2012, c.month);
    ClickDay(c.day);
    EXPECT_EQ(Text("Lb年代"), c.年代);
    EXPECT_EQ(Text("Lb年月日"), c.年月日);
    EXPECT_EQ(Text("Lb纳音"), c.纳音);
    // A screen reader hears each text with what it is.
    EXPECT_EQ(form_->Lb纳音->accessibleName(), "纳音：" + c.纳音);
    EXPECT_EQ(form_->Lb年代->accessibleName(), "农历：" + c.年代);
    EXPECT_EQ(form_->Lb选定日->accessibleName(), "所选日期：" + Text("Lb选定日"));
  }
}

TEST_F(FormDravikTest, CurrentDoubleHourFrom2300BelongsToTheNextDay) {
  Open(Clock(2012, 12, 12, 23, 30));
  EXPECT_EQ(Text("Lb选定日"), "2012-12-12");
  EXPECT_TRUE(Text("Lb年月日").endsWith("丁未日")) << Text("Lb年月日").toStdString();
  EXPECT_TRUE(form_->Text干支->text().endsWith("戊申日 壬子时")) << form_->Text干支->text().toStdString();
  EXPECT_TRUE(Text("Lb时辰顺序").startsWith("庚子 辛丑 ")) << Text("Lb时辰顺序").toStdString();  // a 丁 day
}

TEST_F(FormDravikTest, TheYearTableFollowsTheYearShownAndIsBuiltOnlyWhenRead) {
  Open();
  Choose(2012, 9);
  ClickDay(3);
  Choose(2013, 9);
  EXPECT_TRUE(form_->yearTable().Holds(2013));
  EXPECT_EQ(form_->yearTable().BuildCount(), 0);  // the window shows nothing from it
  EXPECT_TRUE(form_->yearTable().List汇总().front().startsWith("2013-01-01"));
  EXPECT_EQ(form_->yearTable().BuildCount(), 1);

  // "今" brings back today, and the table with it.
  QTest::mouseClick(form_->LabelTDY, Qt::LeftButton);
  EXPECT_EQ(form_->ComboNian->currentText(), "2012");
  EXPECT_EQ(form_->ComboYue->currentText(), "4");
  EXPECT_EQ(form_->SelectedCell(), 14);
  EXPECT_TRUE(form_->yearTable().Holds(2012));
  EXPECT_EQ(form_->yearTable().BuildCount(), 1);
}

TEST_F(FormDravikTest, CellsTileTheGrid) {
  Open();
  for (int c = 0; c < 42; ++c) {
    // Design places in twips, 15 twips to the pixel.
    EXPECT_EQ(form_->LBDay(c)->geometry(), QRect(900 * (c % 7) / 15, (840 + 600 * (c / 7)) / 15, 60, 24)) << c;
    EXPECT_EQ(form_->LBDayNL(c)->geometry(), QRect(900 * (c % 7) / 15, (1200 + 600 * (c / 7)) / 15, 60, 16)) << c;
    EXPECT_EQ(form_->LBDay(c)->parentWidget(), form_->Picture1);
    EXPECT_TRUE(form_->LBDay(c)->isVisible() && form_->LBDayNL(c)->isVisible());
  }
  EXPECT_EQ(form_->LBDay(41)->pos(), QPoint(5400 / 15, 3840 / 15));
  EXPECT_EQ(form_->LBDayNL(41)->pos(), QPoint(5400 / 15, 4200 / 15));
}

TEST_F(FormDravikTest, WindowAndSelectorsAsDesigned) {
  Open();
  EXPECT_EQ(form_->windowTitle(), "Quenbo工作室 Xelmar");
  EXPECT_EQ(form_->size(), QSize(620, 442));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(form_->windowIcon().isNull());

  ASSERT_EQ(form_->ComboNian->count(), 8400);
  EXPECT_EQ(form_->ComboNian->itemText(0), "1600");
  EXPECT_EQ(form_->ComboNian->itemText(8399), "9999");
  ASSERT_EQ(form_->ComboYue->count(), 12);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(form_->ComboYue->itemText(m - 1), QString::number(m));
  EXPECT_FALSE(form_->ComboNian->isEditable());
  EXPECT_FALSE(form_->ComboYue->isEditable());
  // The search offers the calendar's first day to the initial end date.
  EXPECT_EQ(form_->Text3->text(), "1600-1-1");
  EXPECT_EQ(form_->Text4->text(), "2100-12-31");
}

TEST_F(FormDravikTest, DropDownListsOpenOnTheCurrentValueInWholeRows) {
  Open(Clock(2026, 12, 22));
  for (DropDownList* box : {form_->ComboNian, form_->ComboYue}) {
    SCOPED_TRACE(box->objectName().toStdString());
    const QSize closed = box->size();
    box->showPopup();
    QAbstractItemView* list = box->view();
    QWidget* popup = list->window();
    ASSERT_NE(popup, form_.get());
    EXPECT_TRUE(popup->isVisible());
    // Box and list within 300 pixels, the list in whole rows.
    EXPECT_LE(closed.height() + popup->height(), 300);
    const int viewport = list->viewport()->height();
    EXPECT_EQ(viewport % box->RowHeight(), 0) << viewport;
    // The current value in view and selected.
    const QModelIndex current = list->model()->index(box->currentIndex(), 0);
    EXPECT_EQ(list->currentIndex(), current);
    EXPECT_TRUE(list->selectionModel()->isSelected(current));
    const QRect shown = list->visualRect(current);
    EXPECT_TRUE(list->viewport()->rect().contains(shown)) << shown.y() << " of " << viewport;
    box->hidePopup();
    EXPECT_EQ(box->size(), closed);
  }
  // All twelve months, none of them cut.
  form_->ComboYue->showPopup();
  QAbstractItemView* months = form_->ComboYue->view();
  for (int m = 0; m < 12; ++m)
    EXPECT_TRUE(months->viewport()->rect().contains(months->visualRect(months->model()->index(m, 0)))) << m + 1;
  form_->ComboYue->hidePopup();
  // The year list opens 300 pixels tall with the box, as designed.
  form_->ComboNian->showPopup();
  EXPECT_GT(form_->ComboNian->height() + form_->ComboNian->view()->window()->height(),
            300 - form_->ComboNian->RowHeight());
  form_->ComboNian->hidePopup();
}

TEST_F(FormDravikTest, KeysMoveTheSelection) {
  Open();  // 2012-04-15
  const struct {
    Qt::Key key;
    QString selected;
  } steps[] = {
      {Qt::Key_Right, "2012-04-16"},  {Qt::Key_Up, "2012-04-09"},       {Qt::Key_Left, "2012-04-08"},
      {Qt::Key_Down, "2012-04-15"},   {Qt::Key_PageDown, "2012-05-15"}, {Qt::Key_PageUp, "2012-04-15"},
      {Qt::Key_Down, "2012-04-22"},   {Qt::Key_Down, "2012-04-29"},     {Qt::Key_Down, "2012-05-06"},
      {Qt::Key_PageUp, "2012-04-06"}, {Qt::Key_End, "2012-04-30"},      {Qt::Key_Home, "2012-04-15"},
      {Qt::Key_PageUp, "2012-03-15"}, {Qt::Key_End, "2012-03-31"},
  };
  for (const auto& step : steps) {
    QTest::keyClick(form_->Grid, step.key);
    EXPECT_EQ(Text("Lb选定日"), step.selected) << QKeySequence(step.key).toString().toStdString();
    const QDate shown = QDate::fromString(step.selected, "yyyy-MM-dd");
    EXPECT_EQ(form_->ComboYue->currentText(), QString::number(shown.month()));
    EXPECT_EQ(form_->LBDay(form_->SelectedCell())->text(), QString::number(shown.day()));
  }
  // Across the year's end the year box follows and the table is rebuilt.
  form_->ShowDate(QDate(2012, 12, 31));
  QTest::keyClick(form_->Grid, Qt::Key_Right);
  EXPECT_EQ(Text("Lb选定日"), "2013-01-01");
  EXPECT_EQ(form_->ComboNian->currentText(), "2013");
  EXPECT_TRUE(form_->yearTable().Holds(2013));
  // Nothing before the first year of the year box.
  form_->ShowDate(QDate(1600, 1, 1));
  QTest::keyClick(form_->Grid, Qt::Key_Left);
  EXPECT_EQ(Text("Lb选定日"), "1600-01-01");
}

TEST_F(FormDravikTest, WheelOverTheGridTurnsTheMonth) {
  Open();  // April 2012
  auto turn = [&](QWidget* target, int delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  };
  turn(form_->LBDayNL(10), -120);  // towards the user: the next month
  EXPECT_EQ(form_->ComboYue->currentText(), "5");
  turn(form_->LBDay(10), 240);
  EXPECT_EQ(form_->ComboYue->currentText(), "3");
  turn(form_->LBDay(10), 60);  // half a notch waits for the other half
  EXPECT_EQ(form_->ComboYue->currentText(), "3");
  turn(form_->LBDay(10), 60);
  EXPECT_EQ(form_->ComboYue->currentText(), "2");
}

// Chooses an item in an opened drop-down list as a user does: opens the list,
// moves to the item and presses Enter.
void ChooseFromList(DropDownList* box, const QString& text) {
  box->showPopup();
  QAbstractItemView* list = box->view();
  list->setCurrentIndex(list->model()->index(box->findText(text), 0));
  QTest::keyClick(list, Qt::Key_Return);
}

TEST_F(FormDravikTest, KeysActOnTheGridAfterAChoiceInEitherList) {
  Open(Clock(2030, 10, 31));
  ChooseFromList(form_->ComboNian, "2031");
  EXPECT_EQ(QApplication::focusWidget(), form_->Grid);
  Type(Qt::Key_Down);  // a week on, not the next year
  EXPECT_EQ(Text("Lb选定日"), "2031-10-08");
  Type(Qt::Key_PageDown);
  EXPECT_EQ(Text("Lb选定日"), "2031-11-08");
  Type(Qt::Key_End);  // the last day of the month, not the last year
  EXPECT_EQ(Text("Lb选定日"), "2031-11-30");

  ChooseFromList(form_->ComboYue, "2");
  EXPECT_EQ(QApplication::focusWidget(), form_->Grid);
  Type(Qt::Key_Home);  // today, not the first year
  EXPECT_EQ(Text("Lb选定日"), "2030-10-31");
  EXPECT_EQ(form_->ComboNian->currentText(), "2030");

  // Typing digits on the closed year box still picks a year there.
  form_->ComboNian->setFocus();
  QTest::keyClicks(form_->ComboNian, "2045");
  EXPECT_EQ(form_->ComboNian->currentText(), "2045");
  EXPECT_EQ(QApplication::focusWidget(), form_->ComboNian);
}

TEST_F(FormDravikTest, FocusGoesToTheGridAfterADayTodayAndAFoundDateAndToTheResultsAfterASearch) {
  FormDravik::SetMessageFunction([](QWidget*, const QString&, const QString&, MessageIcon) {});
  Open();
  const struct {
    std::function<void()> act;
    std::function<QWidget*()> focused;
  } steps[] = {
      {[&] { QTest::mouseClick(form_->LBDayNL(20), Qt::LeftButton); }, [&] { return form_->Grid; }},
      {[&] { QTest::mouseClick(form_->LabelTDY, Qt::LeftButton); }, [&] { return form_->Grid; }},
      {[&] { QTest::mouseClick(form_->Command1, Qt::LeftButton); }, [&] { return form_->List1; }},
      {[&] {
         auto* item = form_->List1->item(1);
         QTest::mouseClick(form_->List1->viewport(), Qt::LeftButton, {}, form_->List1->visualItemRect(item).center());
       },
       [&] { return form_->Grid; }},
  };
  int step = 0;
  for (const auto& s : steps) {
    form_->Text3->setFocus();
    s.act();
    EXPECT_EQ(QApplication::focusWidget(), s.focused()) << "step " << step;
    if (step == 0) {
      EXPECT_EQ(Text("Lb选定日"), "2012-04-21");
    }
    if (step == 2) {  // the first date found is the current item, ready for Enter
      EXPECT_EQ(form_->List1->currentRow(), 0);
    }
    ++step;
  }
  EXPECT_EQ(Text("Lb选定日"), "1772-12-19");
  FormDravik::SetMessageFunction({});
}

TEST_F(FormDravikTest, TheGridShowsAFocusFrameOnlyWhileItHasTheFocus) {
  Open();
  auto frameShown = [&] {
    const QImage picture = form_->Picture1->grab().toImage();
    const QRect cell = form_->Grid->CellRect(form_->SelectedCell()).translated(form_->Grid->pos());
    int framePixels = 0;
    for (int x = cell.left(); x <= cell.right(); ++x)
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        if ((picture.pixel(x, y) & 0xFFFFFF) == CalendarGrid::kFocusFrame) ++framePixels;
    return framePixels;
  };
  form_->FocusGrid();
  EXPECT_GT(frameShown(), 100);
  form_->Text3->setFocus();
  EXPECT_EQ(frameShown(), 0);
}

TEST_F(FormDravikTest, TodayAndTheDoubleHourFollowTheClock) {
  Open(Clock(2026, 12, 21, 23, 59, 58));
  form_->TickClock();
  now_ = Clock(2026, 12, 22, 0, 0, 1);
  form_->TickClock();
  EXPECT_EQ(Text("Lb选定日"), "2026-12-22");
  EXPECT_EQ(Background(form_->LBDay(form_->SelectedCell())), kOrange);
  EXPECT_EQ(Background(form_->LBDay(CellOfDay(21))), kWhite);

  // Into the next double-hour: the panel's current hour follows.
  now_ = Clock(2026, 12, 22, 10, 59, 59);
  form_->TickClock();
  EXPECT_TRUE(form_->Text干支->text().endsWith("巳时")) << form_->Text干支->text().toStdString();
  now_ = Clock(2026, 12, 22, 11, 0, 0);
  form_->TickClock();
  EXPECT_TRUE(form_->Text干支->text().endsWith("午时")) << form_->Text干支->text().toStdString();

  // Across the year's end the month follows when today was selected.
  form_->ShowDate(QDate(2026, 12, 31));
  now_ = Clock(2026, 12, 31, 23, 59, 59);
  form_->TickClock();
  now_ = Clock(2027, 1, 1, 0, 0, 0);
  form_->TickClock();
  EXPECT_EQ(form_->ComboNian->currentText(), "2027");
  EXPECT_EQ(Text("Lb选定日"), "2027-01-01");
  EXPECT_EQ(Background(form_->LBDay(form_->SelectedCell())), kOrange);

  // Another day selected, or another month shown: the view stays.
  ClickDay(20);
  now_ = Clock(2027, 1, 2, 0, 0, 1);
  form_->TickClock();
  EXPECT_EQ(Text("Lb选定日"), "2027-01-20");
  EXPECT_EQ(Background(form_->LBDay(form_->SelectedCell())), kGreen);
  Choose(2027, 5);
  now_ = Clock(2027, 1, 3, 0, 0, 1);
  form_->TickClock();
  EXPECT_EQ(form_->ComboYue->currentText(), "5");
  EXPECT_EQ(Text("Lb选定日"), "2027-05-01");
  // A selected day that becomes today turns orange.
  form_->ShowDate(QDate(2027, 1, 4));
  EXPECT_EQ(Background(form_->LBDay(form_->SelectedCell())), kGreen);
  now_ = Clock(2027, 1, 4, 0, 0, 1);
  form_->TickClock();
  EXPECT_EQ(Background(form_->LBDay(form_->SelectedCell())), kOrange);
}

// The highest contrast of any pixel of the label against its background
// colour: the strongest text pixel as drawn.
double RenderedTextContrast(QLabel* label) {
  const QImage image = label->grab().toImage();
  const Rgb background = label->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
  double best = 1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      best = std::max(best, ContrastRatio(image.pixel(x, y) & 0xFFFFFF, background));
  return best;
}

TEST_F(FormDravikTest, TermsReadOnTodayAndOnTheSelection) {
  Open(Clock(2026, 12, 22));  // 冬至
  const struct {
    QDate date;
    QString text;
    QRgb background;
    bool festivals;
  } cases[] = {{{2026, 12, 22}, "冬至", kOrange, false},
               {{2026, 12, 7}, "大雪", kGreen, false},
               {{2027, 1, 1}, "元旦", kGreen, true}};
  for (const auto& c : cases) {
    form_->SetFestivalsShown(c.festivals, false);
    form_->ShowDate(c.date);
    const int day = c.date.day();
    QLabel* lunar = form_->LBDayNL(CellOfDay(day));
    QLabel* number = form_->LBDay(CellOfDay(day));
    EXPECT_EQ(lunar->text(), c.text);
    EXPECT_EQ(Background(lunar), c.background);
    // Dark enough on the green that red–green colour blindness loses nothing.
    EXPECT_GE(ContrastRatio(Foreground(lunar), Background(lunar)), 7.0) << day;
    EXPECT_GE(RenderedTextContrast(lunar), 4.5) << day;
    EXPECT_EQ(Foreground(lunar) & 0x00FFFF, 0u) << "still a red";
    EXPECT_GE(ContrastRatio(Foreground(number), Background(number)), 7.0) << day;
    EXPECT_EQ(Foreground(number) & 0xFFFF00, 0u) << "still a blue";
  }
  form_->SetFestivalsShown(false, false);
  // Off the selection the term keeps its red on white.
  form_->ShowDate(QDate(2026, 12, 7));
  EXPECT_EQ(Foreground(form_->LBDayNL(CellOfDay(22))), kRed);
}

TEST_F(FormDravikTest, ScreenReadersGetNamesRolesAndTheWholeDayOfEachCell) {
  Open(Clock(2026, 12, 22));
  auto access = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
  const struct {
    QWidget* widget;
    QString name;
    QAccessible::Role role;
  } controls[] = {
      {form_->LabelTDY, "今天", QAccessible::Button},
      {form_->Grid, "月历", QAccessible::Table},
      {form_->Text3, "起始日期", QAccessible::EditableText},
      {form_->Text4, "终止日期", QAccessible::EditableText},
      {form_->Text2, "查询干支", QAccessible::EditableText},
      {form_->Command1, "干支查询", QAccessible::Button},
      {form_->List1, "查询结果", QAccessible::List},
      {form_->Text干支, "所选日期的时间干支", QAccessible::EditableText},
  };
  for (const auto& c : controls) {
    QAccessibleInterface* face = access(c.widget);
    ASSERT_NE(face, nullptr) << c.name.toStdString();
    EXPECT_EQ(face->text(QAccessible::Name), c.name);
    EXPECT_EQ(face->role(), c.role) << c.name.toStdString();
  }
  EXPECT_EQ(access(form_->Label4)->role(), QAccessible::Link);
  // The drop-down lists are named by their labels (their name is their value).
  for (const auto& [box, name] : {std::pair{form_->ComboNian, "年份"}, std::pair{form_->ComboYue, "月份"}}) {
    const auto labels = access(box)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1) << name;
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), QString::fromUtf8(name));
    EXPECT_EQ(access(box)->role(), QAccessible::ComboBox);
  }
  // The grid's description is heard at every visit: a line that sends to F1,
  // where the keys are.
  const QString description = access(form_->Grid)->text(QAccessible::Description);
  EXPECT_TRUE(description.contains("F1")) << description.toStdString();
  EXPECT_LE(description.size(), 40) << description.toStdString();
  EXPECT_TRUE(form_->View().GridHelp().contains("End"));
  EXPECT_TRUE(
      access(form_->LabelTDY)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

  // The grid: a table of 6 × 7 cells in place of the 84 labels.
  QAccessibleInterface* panel = access(form_->Picture1);
  EXPECT_GE(panel->indexOfChild(access(form_->Grid)), 0);
  EXPECT_LT(panel->indexOfChild(access(form_->LBDay(0))), 0);
  QAccessibleTableInterface* table = access(form_->Grid)->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->columnCount(), 7);
  EXPECT_EQ(access(form_->Grid)->childCount(), 42);
  const int today = form_->SelectedCell();  // December 2026 begins on a Tuesday: the 22nd is cell 23
  ASSERT_EQ(today, 23);
  QAccessibleInterface* cell = table->cellAt(3, 2);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(cell->text(QAccessible::Name), "2026年12月22日 星期二 农历十一月十四 冬至 今天 已选");
  EXPECT_TRUE(cell->state().selected);
  EXPECT_TRUE(cell->state().focused);
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "");  // before the 1st

  // After a key press the next day is the selected cell.
  Type(Qt::Key_Right);
  EXPECT_EQ(table->cellAt(3, 2)->text(QAccessible::Name), "2026年12月22日 星期二 农历十一月十四 冬至 今天");
  EXPECT_FALSE(table->cellAt(3, 2)->state().selected);
  EXPECT_EQ(table->cellAt(3, 3)->text(QAccessible::Name), "2026年12月23日 星期三 农历十一月十五 已选");
  EXPECT_EQ(table->selectedCells().value(0), table->cellAt(3, 3));
  // Its press action selects a cell.
  table->cellAt(4, 4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Text("Lb选定日"), "2026-12-31");
  EXPECT_TRUE(table->cellAt(4, 5)->actionInterface()->actionNames().isEmpty());  // after the 31st

  // Tab goes year, month, 今, grid, then the search side top to bottom.
  form_->ComboNian->setFocus();
  QStringList order;
  for (int i = 0; i < 9; ++i) {
    Type(Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(order,
            QStringList({"ComboYue", "LabelTDY", "Grid", "Text3", "Text4", "Text2", "Command1", "List1", "Label4"}));
}

TEST_F(FormDravikTest, CellTooltipsTellTheDayTheTermTimeAndTheFestivals) {
  Open(Clock(2026, 12, 22));
  const QString winter = form_->LBDayNL(CellOfDay(22))->toolTip();
  for (const char* part :
       {"2026年12月22日 星期二", "丙午(马)年十一月十四", "丙午年 庚子月", "冬至 04:51", "按本历法推算"})
    EXPECT_TRUE(winter.contains(QString::fromUtf8(part))) << part << "\n" << winter.toStdString();
  EXPECT_EQ(form_->LBDay(CellOfDay(22))->toolTip(), winter);

  // A festival in the tooltip; the grid keeps the term before it.
  Choose(2026, 4);
  EXPECT_EQ(form_->LBDayNL(CellOfDay(5))->text(), "清明");
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(5))->toolTip().contains("节日：清明节"));
  Choose(2026, 2);
  EXPECT_EQ(form_->LBDayNL(CellOfDay(17))->text(), "春节");
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(16))->toolTip().contains("除夕"));
  // The new moon on 初一 (12:01 UT): the minute, in the line after the lunar date.
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(17))->toolTip().contains("农历：丙午(马)年正月初一\n朔：20:0"))
      << form_->LBDayNL(CellOfDay(17))->toolTip().toStdString();
  EXPECT_FALSE(form_->LBDayNL(CellOfDay(16))->toolTip().contains("朔"));
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(3))->toolTip().contains("节日：元宵") == false);
  // The keys are told by F1 and the menu, not in the tooltips; outside the month none.
  EXPECT_FALSE(winter.contains("F1")) << winter.toStdString();
  EXPECT_FALSE(winter.contains("PageUp"));
  EXPECT_TRUE(form_->LBDay(41)->toolTip().isEmpty());
}

TEST_F(FormDravikTest, CopyAndTheContextMenu) {
  Open(Clock(2026, 12, 22));

  // Ctrl+C on the grid copies the day's description.
  QApplication::clipboard()->clear();
  Type(Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied, DayCopyText(QDate(2026, 12, 22)));
  for (const char* part : {"2026-12-22 星期二", "丙午(马)年十一月十四", "丙午年 庚子月", "纳音：天河水"})
    EXPECT_TRUE(copied.contains(QString::fromUtf8(part))) << part << "\n" << copied.toStdString();

  // The context menu over the grid.
  QStringList entries;
  for (QAction* action : form_->GridMenu->actions())
    if (!action->isSeparator()) entries << action->text();
  EXPECT_EQ(entries, QStringList({"详情…", "复制", "转到日期…", "今天", "按本历法推算", "按世界时（ΔT）推算",
                                  "按历史历书", "当前：按本历法推算", "显示休班", "在月历中显示节日", "农历周年…",
                                  "简体字", "繁體字", "年历…", "打印本月…", "本月存为PDF…", "关于"}));
  Type(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(form_->GridMenu->isVisible());
  form_->GridMenu->hide();
  form_->ShowDate(QDate(2026, 12, 1));
  form_->TodayAction->trigger();
  EXPECT_EQ(Text("Lb选定日"), "2026-12-22");
}

TEST_F(FormDravikTest, TheWindowRemembersItsPlaceTheSearchBoxesAndTheTimeScale) {
  FormDravik::SetMessageFunction([](QWidget*, const QString&, const QString&, MessageIcon) {});
  Open();
  form_->move(123, 77);
  const QPoint place = form_->pos();
  form_->Text3->setText("2000-1-1");
  form_->Text4->setText("2030-12-31");
  form_->Text2->setText("甲子年 丙寅月 丙寅日");
  form_->RunSearch();
  form_->Text2->setText("typed after the search");  // kept too: the window saves its boxes on closing
  form_->UniversalTimeAction->trigger();
  form_->close();

  Open(Clock(2012, 4, 15), /*keepSettings=*/true);
  EXPECT_EQ(form_->pos(), place);
  EXPECT_EQ(form_->Text3->text(), "2000-1-1");
  EXPECT_EQ(form_->Text4->text(), "2030-12-31");
  EXPECT_EQ(form_->Text2->text(), "typed after the search");
  EXPECT_EQ(form_->Scale(), wannianli::TimeScale::Universal);
  EXPECT_TRUE(form_->UniversalTimeAction->isChecked());

  // Closed mostly off the screen, it comes back whole on it.
  const QRect screen = form_->screen()->availableGeometry();
  for (const QPoint off : {screen.bottomRight() - QPoint(100, 50), screen.topLeft() - QPoint(500, 300)}) {
    form_->move(off);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->pos() == off; }));
    form_->close();
    Open(Clock(2012, 4, 15), /*keepSettings=*/true);
    EXPECT_TRUE(screen.contains(form_->frameGeometry()))
        << off.x() << "," << off.y() << ": " << form_->frameGeometry().x() << "," << form_->frameGeometry().y();
  }
  FormDravik::SetMessageFunction({});
}

TEST_F(FormDravikTest, UniversalTimeMovesWhatFallsNearMidnight) {
  Open(Clock(2021, 12, 21));
  auto lunar = [&](int day) { return form_->LBDayNL(CellOfDay(day))->text(); };
  EXPECT_EQ(lunar(22), "冬至");  // by default at 00:00 of the 22nd
  EXPECT_EQ(form_->TimeScaleStatusAction->text(), "当前：按本历法推算");

  form_->UniversalTimeAction->trigger();  // as chosen in the context menu
  EXPECT_EQ(form_->Scale(), wannianli::TimeScale::Universal);
  EXPECT_EQ(lunar(21), "冬至");  // 23:59 of the 21st in universal time
  EXPECT_NE(lunar(22), "冬至");
  EXPECT_EQ(Text("Lb选定日"), "2021-12-21");  // the selection stays
  EXPECT_EQ(Background(form_->LBDay(CellOfDay(21))), kOrange);
  const QString tip = form_->LBDayNL(CellOfDay(21))->toolTip();
  EXPECT_TRUE(tip.contains("冬至 23:59")) << tip.toStdString();
  EXPECT_TRUE(tip.endsWith("按世界时（ΔT）推算")) << tip.toStdString();
  EXPECT_EQ(form_->TimeScaleStatusAction->text(), "当前：按世界时（ΔT）推算");

  // The panel and the conversions follow: 立春 2083 on 3 February, the eighth
  // month of 2089 from 4 September.
  form_->ShowDate(QDate(2083, 2, 3));
  EXPECT_TRUE(Text("Lb年月日").startsWith("癸卯年 甲寅月")) << Text("Lb年月日").toStdString();
  EXPECT_EQ(form_->公历转为农历(QDate(2089, 9, 4)), "己酉(鸡)年八月初一日");

  // Back to the default: everything as before.
  form_->UniversalTimeAction->trigger();
  EXPECT_TRUE(Text("Lb年月日").startsWith("壬寅年 癸丑月")) << Text("Lb年月日").toStdString();
  EXPECT_NE(form_->公历转为农历(QDate(2089, 9, 4)), "己酉(鸡)年八月初一日");
  form_->ShowDate(QDate(2021, 12, 21));
  EXPECT_EQ(lunar(22), "冬至");
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(22))->toolTip().endsWith("按本历法推算"));
}

TEST_F(FormDravikTest, ThePrintedCalendarsAreAChoiceOfTheMenuAndRemembered) {
  Open(Clock(1645, 7, 20));
  EXPECT_TRUE(form_->DynamicalTimeAction->isChecked());
  form_->HistoricalAction->trigger();  // as chosen in the context menu
  EXPECT_EQ(form_->Scale(), wannianli::TimeScale::Historical);
  for (QAction* action : {form_->DynamicalTimeAction, form_->UniversalTimeAction})
    EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
  EXPECT_TRUE(form_->HistoricalAction->isChecked());
  EXPECT_EQ(form_->TimeScaleStatusAction->text(), "当前：按历史历书");
  EXPECT_EQ(Text("Lb选定日"), "1645-07-20");  // the selection stays
  // 闰六月 from the 23rd, as printed; the term keeps the cell.
  EXPECT_EQ(form_->LBDayNL(CellOfDay(23))->text(), "大暑");
  const QString tip = form_->LBDayNL(CellOfDay(23))->toolTip();
  for (const char* part : {"闰六月初一", "本历法推算：六月初一", "大暑（时刻不详）", "按历史历书"})
    EXPECT_TRUE(tip.contains(QString::fromUtf8(part))) << part << "\n" << tip.toStdString();
  EXPECT_TRUE(form_->View().GridHelp().endsWith("按历史历书"));
  EXPECT_TRUE(form_->Grid->CellName(CellOfDay(23)).contains("闰六月初一"));
  form_->close();

  // Remembered for the next start.
  Open(Clock(1645, 7, 20), /*keepSettings=*/true);
  EXPECT_EQ(form_->Scale(), wannianli::TimeScale::Historical);
  EXPECT_TRUE(form_->HistoricalAction->isChecked());
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(23))->toolTip().contains("闰六月初一"));

  // Unchecking the choice goes back to the calendar's own rule.
  form_->HistoricalAction->trigger();
  EXPECT_EQ(form_->Scale(), wannianli::TimeScale::Dynamical);
  EXPECT_TRUE(form_->DynamicalTimeAction->isChecked());
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(23))->toolTip().contains("农历：乙酉(鸡)年六月初一"));
}

TEST_F(FormDravikTest, AnEarlierVersionsChoiceOfUniversalTimeIsKept) {
  const struct {
    QVariant universal;
    wannianli::TimeScale scale;
  } cases[] = {
      {true, wannianli::TimeScale::Universal},
      {false, wannianli::TimeScale::Dynamical},
      {QVariant(), wannianli::TimeScale::Dynamical},
  };
  for (const auto& c : cases) {
    QSettings().clear();
    if (c.universal.isValid()) QSettings().setValue("calendar/universalTime", c.universal);
    Open(Clock(2021, 12, 21), /*keepSettings=*/true);
    EXPECT_EQ(form_->Scale(), c.scale) << c.universal.toString().toStdString();
    EXPECT_FALSE(QSettings().contains("calendar/universalTime"));
    form_->close();
    Open(Clock(2021, 12, 21), /*keepSettings=*/true);  // the new setting holds it from now on
    EXPECT_EQ(form_->Scale(), c.scale) << c.universal.toString().toStdString();
  }
}

TEST_F(FormDravikTest, DaysOffAndWorkingDaysAreMarkedInTheirCornerUntilTurnedOff) {
  Open(Clock(2026, 2, 10));
  auto mark = [&](int day) { return form_->Grid->HolidayMarks()[size_t(CellOfDay(day))]; };
  constexpr QRgb kGreen = 0x1A7F37, kRedBrown = 0xA0522D;
  EXPECT_EQ(mark(14).text, "班");
  EXPECT_EQ(mark(14).colour, kRedBrown);
  for (int day = 15; day <= 23; ++day) {
    EXPECT_EQ(mark(day).text, "休") << day;
    EXPECT_GE(ContrastRatio(mark(day).colour, day == 10 ? 0xFF8000 : 0xFFFFFF), 4.5) << day;
  }
  EXPECT_EQ(mark(28).text, "班");  // the Saturday after, too
  for (int day : {1, 10, 13, 24, 27}) EXPECT_TRUE(mark(day).text.isEmpty()) << day;
  EXPECT_EQ(mark(16).colour, kGreen);
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(14))->toolTip().contains("休班：春节调休 班"));
  EXPECT_TRUE(form_->Grid->CellName(CellOfDay(17)).contains("春节 休"));
  QApplication::clipboard()->clear();
  form_->ShowDate(QDate(2026, 2, 14));
  Type(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().endsWith("休班：春节调休 班"));

  // On the selection's green the mark is darkened until it reads.
  form_->ShowDate(QDate(2026, 2, 16));
  EXPECT_GE(ContrastRatio(mark(16).colour, 0x00FF00), 4.5);
  // The mark keeps to the top right corner, clear of today's mark, of the
  // day's number and of the focus frame.
  const QRect cell = form_->Grid->CellRect(CellOfDay(16));
  const QRect box = CalendarGrid::HolidayMarkBox(cell);
  EXPECT_TRUE(cell.adjusted(1, 1, -1, -1).contains(box));
  EXPECT_FALSE(CalendarGrid::TodayMark(cell).boundingRect().intersects(box));
  EXPECT_LE(cell.right() - 13 + 1, box.left());  // beside the middle 34 pixels of the number

  // 2025-10: 国庆节 and 中秋节 together; the Saturday after is a working day.
  Choose(2025, 10);
  for (int day = 1; day <= 8; ++day) EXPECT_EQ(mark(day).text, "休") << day;
  EXPECT_EQ(mark(11).text, "班");
  EXPECT_TRUE(mark(9).text.isEmpty());
  Choose(2025, 9);
  EXPECT_EQ(mark(28).text, "班");

  // The menu item turns the marks off (the tooltips still say it), and it is
  // remembered.
  Choose(2026, 2);
  EXPECT_TRUE(form_->HolidayMarksAction->isChecked());
  form_->HolidayMarksAction->trigger();
  EXPECT_FALSE(form_->HolidayMarksAction->isChecked());
  for (int day = 14; day <= 23; ++day) {
    EXPECT_TRUE(mark(day).text.isEmpty()) << day;
    EXPECT_FALSE(form_->Grid->CellName(CellOfDay(day)).contains(u'休')) << day;
    EXPECT_FALSE(form_->Grid->CellName(CellOfDay(day)).contains(u'班')) << day;
  }
  EXPECT_TRUE(form_->LBDayNL(CellOfDay(14))->toolTip().contains("休班：春节调休 班"));
  form_->close();
  Open(Clock(2026, 2, 10), /*keepSettings=*/true);
  EXPECT_FALSE(form_->HolidayMarksAction->isChecked());
  EXPECT_TRUE(mark(15).text.isEmpty());
  form_->HolidayMarksAction->trigger();
  EXPECT_EQ(mark(15).text, "休");
}

TEST_F(FormDravikTest, FestivalsTakeTheLunarDaysPlaceOnlyWhenChosenAndRemembered) {
  Open(Clock(2024, 8, 1));
  const auto text = [&](int day) { return form_->LBDayNL(CellOfDay(day))->text(); };
  EXPECT_FALSE(form_->FestivalsAction->isChecked());
  EXPECT_EQ(text(18), "十五");  // 中元
  form_->FestivalsAction->trigger();
  EXPECT_EQ(text(18), "中元");
  EXPECT_EQ(text(10), "七夕");
  EXPECT_EQ(text(11), "初八");
  EXPECT_EQ(text(4), "七月");  // 初一 keeps its month's name
  form_->close();
  Open(Clock(2024, 8, 1), /*keepSettings=*/true);
  EXPECT_TRUE(form_->FestivalsAction->isChecked());
  EXPECT_EQ(text(18), "中元");
}

TEST_F(FormDravikTest, LunarAnniversariesOfTheSelectedDayAreListedAndSaved) {
  Open(Clock(2025, 4, 2));  // 乙巳年三月初五
  form_->AnniversaryAction->trigger();
  auto* dialog = form_->findChild<AnniversaryDialog*>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Years()->value(), 21);
  dialog->Years()->setValue(3);
  const QTableWidget* table = dialog->Table();
  ASSERT_EQ(table->rowCount(), 3);
  const char* expected[][4] = {{"2025-04-02", "星期三", "乙巳(蛇)年三月初五", ""},
                               {"2026-04-21", "星期二", "丙午(马)年三月初五", "1周年"},
                               {"2027-04-11", "星期日", "丁未(羊)年三月初五", "2周年"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(table->item(r, c)->text(), expected[r][c]) << r << "," << c;

  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("妈妈生日.ics"));
  dialog->Title()->setText(QStringLiteral("妈妈生日"));
  // Saved, and the dialog says where to.
  EXPECT_TRUE(dialog->Status()->isHidden());
  dialog->SaveAs(path);
  EXPECT_FALSE(dialog->Status()->isHidden());
  EXPECT_EQ(dialog->Status()->text(), "已保存 3 个日期到 " + QDir::toNativeSeparators(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString ics = QString::fromUtf8(file.readAll());
  EXPECT_EQ(ics.count(QStringLiteral("BEGIN:VEVENT")), 3);
  EXPECT_TRUE(ics.contains("SUMMARY:妈妈生日\r\n"));
  EXPECT_TRUE(ics.contains("DTSTART;VALUE=DATE:20260421\r\n"));
  // A folder that is not there: the reason, and no file.
  const std::optional<QString> problem = dialog->SaveTo(folder.filePath(QStringLiteral("none/x.ics")));
  EXPECT_TRUE(problem && !problem->isEmpty());
  dialog->close();
}

// The locale of the messages for one test, as the environment names it; the
// one before comes back at the end of the test.
class LocaleOfTest {
 public:
  explicit LocaleOfTest(const char* lang) {
    for (int i = 0; i < 3; ++i) saved_[i] = qgetenv(kVariables[i]);
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", lang);
  }
  ~LocaleOfTest() {
    for (int i = 0; i < 3; ++i) saved_[i].isNull() ? qunsetenv(kVariables[i]) : qputenv(kVariables[i], saved_[i]);
  }

 private:
  static constexpr const char* kVariables[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  QByteArray saved_[3];
};

TEST_F(FormDravikTest, TraditionalCharactersUnderATaiwanLocaleUntilSimplifiedIsChosen) {
  FormDravik::SetMessageFunction([this](QWidget*, const QString&, const QString& text, MessageIcon) { said_ << text; });
  const LocaleOfTest taiwan("zh_TW.UTF-8");
  Open(Clock(2024, 2, 10, 12, 5, 7));
  EXPECT_EQ(form_->Script(), wannianli::Script::Traditional);
  EXPECT_TRUE(form_->TraditionalAction->isChecked());
  EXPECT_EQ(form_->windowTitle(), Credits::WindowTitle);  // the title stays

  // The search side, the panel, the grid and the clock.
  EXPECT_EQ(Text("Label1(0)"), "起始日期：");
  EXPECT_EQ(Text("Label1(1)"), "終止日期：");
  EXPECT_EQ(Text("Label1(2)"), "查詢干支：");
  EXPECT_EQ(form_->Command1->text(), "干支查詢");
  EXPECT_EQ(Text("Lb年代"), "甲辰(龍)年正月初一");
  EXPECT_EQ(Text("Lb纳音"), "覆燈火");
  EXPECT_EQ(Text("Label89"), "所選日期的時間干支：");
  EXPECT_EQ(form_->Text干支->text(), "甲辰年 丙寅月 甲辰日 庚午時");
  EXPECT_EQ(form_->LBDayNL(CellOfDay(10))->text(), "春節");
  EXPECT_EQ(Text("Label98(0)"), "星期日");
  EXPECT_EQ(form_->LBNow->text(), "當前本機時間：");
  form_->TickClock();
  EXPECT_EQ(form_->LBNow->text(), "2024年02月10日12時05分07秒");
  EXPECT_TRUE(Text("Label2").contains("農曆萬年曆"));
  EXPECT_TRUE(Text("Label4").startsWith("下載地址："));

  // Tooltips, accessible names, the menu, messages.
  const QString tip = form_->LBDayNL(CellOfDay(10))->toolTip();
  for (const char* part : {"農曆：甲辰(龍)年正月初一", "朔：", "節日：春節", "按本曆法推算"})
    EXPECT_TRUE(tip.contains(QString::fromUtf8(part))) << part << "\n" << tip.toStdString();
  EXPECT_EQ(form_->Text4->accessibleName(), "終止日期");
  EXPECT_EQ(form_->Grid->CellName(CellOfDay(10)), "2024年2月10日 星期六 農曆正月初一 春節 休 今天 已選");
  QStringList entries;
  for (QAction* action : form_->GridMenu->actions())
    if (!action->isSeparator()) entries << action->text();
  EXPECT_EQ(entries, QStringList({"詳情…", "複製", "轉到日期…", "今天", "按本曆法推算", "按世界時（ΔT）推算",
                                  "按歷史曆書", "當前：按本曆法推算", "顯示休班", "在月曆中顯示節日", "農曆週年…",
                                  "简体字", "繁體字", "年曆…", "列印本月…", "本月存為PDF…", "關於"}));
  form_->Text3->setText("");
  form_->RunSearch();
  form_->Text3->setText("1600-1-1");
  form_->Text2->setText("壬辰年 壬子月 丙辰日 戊子時");  // 時 after the hour pillar
  form_->RunSearch();
  EXPECT_EQ(form_->List1->count(), 4);
  EXPECT_EQ(said_,
            QStringList({"起始日期為空。請按 2012-4-1、2012-04-01 或 2012年4月1日 的格式輸入（年份 1600 至 9999）。",
                         "查詢完畢！共有 4 項。點擊即可顯示！ "}));
  // Labels that size themselves hold their denser text whole.
  for (const QLabel* label : form_->findChildren<QLabel*>()) {
    if (label->property("autoSize").toBool()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    }
  }
  // The details view, open when the script changes.
  form_->FocusGrid();
  Type(Qt::Key_Return);
  ASSERT_NE(form_->DetailsBox(), nullptr);
  auto* details = form_->DetailsBox()->findChild<QPlainTextEdit*>("DetailsText");
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(form_->DetailsBox()->windowTitle(), "日期詳情");
  EXPECT_TRUE(details->toPlainText().contains("\n農曆：甲辰(龍)年正月初一\n")) << details->toPlainText().toStdString();
  EXPECT_TRUE(UntranslatedWindowTexts().isEmpty()) << UntranslatedWindowTexts().join(u'|').toStdString();

  // 简体字 in the menu: everything in simplified at once, on the same day,
  // and so at the next start whatever the locale.
  form_->SimplifiedAction->trigger();
  EXPECT_TRUE(details->toPlainText().contains("\n农历：甲辰(龙)年正月初一\n")) << details->toPlainText().toStdString();
  EXPECT_EQ(form_->DetailsBox()->findChild<QPushButton*>("DetailsClose")->text(), "关闭");
  EXPECT_EQ(form_->Script(), wannianli::Script::Simplified);
  EXPECT_EQ(Text("Label1(1)"), "终止日期：");
  EXPECT_EQ(Text("Lb年代"), "甲辰(龙)年正月初一");
  EXPECT_EQ(form_->LBDayNL(CellOfDay(10))->text(), "春节");
  EXPECT_EQ(form_->LBNow->text(), "2024年02月10日12时05分07秒");
  EXPECT_EQ(Text("Lb选定日"), "2024-02-10");
  form_->close();
  Open(Clock(2024, 2, 10), /*keepSettings=*/true);
  EXPECT_EQ(form_->Script(), wannianli::Script::Simplified);
  EXPECT_EQ(Text("Label1(1)"), "终止日期：");
  form_->TraditionalAction->trigger();
  form_->close();
  Open(Clock(2024, 2, 10), /*keepSettings=*/true);
  EXPECT_EQ(Text("Label1(1)"), "終止日期：");
  FormDravik::SetMessageFunction({});
}

TEST_F(FormDravikSearchTest, TheButtonSearchesAndAFoundDateIsShownByAClick) {
  QTest::mouseClick(form_->Command1, Qt::LeftButton);
  const QStringList expected = {"1713年01月03日", "1772年12月19日", "2012年12月21日", "2072年12月06日"};
  EXPECT_EQ(Found(), expected);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].title, form_->windowTitle());
  EXPECT_EQ(messages_[0].text, "查询完毕！共有 4 项。点击即可显示！ ");
  EXPECT_EQ(messages_[0].icon, MessageIcon::Information);

  auto* item = form_->List1->item(2);
  QTest::mouseClick(form_->List1->viewport(), Qt::LeftButton, {}, form_->List1->visualItemRect(item).center());
  EXPECT_EQ(form_->ComboNian->currentText(), "2012");
  EXPECT_EQ(form_->ComboYue->currentText(), "12");
  EXPECT_EQ(form_->SelectedCell(), CellOfDay(21));
  EXPECT_EQ(Text("Lb年月日"), "壬辰年 壬子月 丙辰日");

  // Enter in any of the boxes searches as the button does.
  for (QLineEdit* box : {form_->Text2, form_->Text3, form_->Text4}) {
    form_->List1->clear();
    messages_.clear();
    box->setFocus();
    Type(Qt::Key_Return);
    EXPECT_EQ(Found(), expected) << box->objectName().toStdString();
    EXPECT_EQ(messages_.size(), 1u);
  }
}

TEST_F(FormDravikSearchTest, BoxesThatHoldNoDateStopTheSearch) {
  form_->List1->addItem(QStringLiteral("2012年12月21日"));
  struct Case {
    const char* start;
    const char* end;
    const char* says;  // the beginning of the message
  };
  for (const Case& c : {Case{"2012-13-1", "2100-12-31", "起始日期“2012-13-1”不是日期。"},
                        Case{"1600-1-1", "abc", "终止日期“abc”不是日期。"}, Case{"", "2100-12-31", "起始日期为空。"},
                        Case{"1600-1-1", "2012/4-1", "终止日期“2012/4-1”不是日期。"},
                        Case{"1599-12-31", "2100-12-31", "起始日期“1599-12-31”不是日期。"},
                        Case{"1600-1-1", "10000-1-1", "终止日期“10000-1-1”不是日期。"}}) {
    messages_.clear();
    form_->Text3->setText(QString::fromUtf8(c.start));
    form_->Text4->setText(QString::fromUtf8(c.end));
    form_->RunSearch();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.startsWith(QString::fromUtf8(c.says))) << messages_[0].text.toStdString();
    EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("2012-4-1"))) << messages_[0].text.toStdString();
    // One range of years, the calendar's, in every message.
    EXPECT_TRUE(messages_[0].text.endsWith(QStringLiteral("（年份 1600 至 9999）。")))
        << messages_[0].text.toStdString();
    EXPECT_EQ(messages_[0].icon, MessageIcon::Error);
    EXPECT_EQ(Found(), QStringList{"2012年12月21日"});
  }
  // Start after end: the list keeps its items too.
  messages_.clear();
  form_->Text3->setText("2013-1-1");
  form_->Text4->setText("2012-1-1");
  form_->RunSearch();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, "起始日期在终止日期之后！");
  EXPECT_EQ(Found(), QStringList{"2012年12月21日"});
}

TEST_F(FormDravikSearchTest, AFoundDateOutsideTheYearsOfTheYearBoxIsNotShown) {
  const QString year = form_->ComboNian->currentText(), month = form_->ComboYue->currentText();
  const int selected = form_->SelectedCell();
  form_->ShowFoundDate(QStringLiteral("1599年12月31日"));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, "1599年12月31日不在 1600 至 9999 年之间，日历无法显示。");
  EXPECT_EQ(form_->ComboNian->currentText(), year);
  EXPECT_EQ(form_->ComboYue->currentText(), month);
  EXPECT_EQ(form_->SelectedCell(), selected);
}

TEST_F(FormDravikSearchTest, PublicConversionsAndTheirEffectOnThePanel) {
  EXPECT_EQ(form_->公历转为农历(QDate(2012, 4, 1)), "壬辰(龙)年三月十一日");
  EXPECT_EQ(form_->农历转为公历(QDate(2012, 4, 1), 0), "2012-05-21");
  EXPECT_EQ(form_->农历转为公历(1651, 1, 1, 0), "1651-02-20");
  EXPECT_EQ(form_->获取公历的干支八字(QDate(2012, 12, 21), 1), "壬辰年 壬子月 丙辰日 戊子时");
  EXPECT_EQ(form_->获取公历的干支六字(QDate(1984, 6, 1)), "甲子年 己巳月 丙寅日");
  EXPECT_EQ(form_->获取公历的时辰顺序(QDate(1978, 10, 29)),
            "甲子 乙丑 丙寅 丁卯 戊辰 己巳 庚午 辛未 壬申 癸酉 甲戌 乙亥 ");
  // The panel keeps describing its day: the 纳音 beside 壬辰 stays 壬辰's.
  EXPECT_EQ(Text("Lb年月日"), "壬辰年 甲辰月 丙午日");
  EXPECT_EQ(Text("Lb纳音"), "常流水");
  ClickDay(20);
  EXPECT_EQ(Text("Lb选定日"), "2012-04-20");
  EXPECT_EQ(Text("Lb纳音"), "常流水");
}

TEST_F(FormDravikSearchTest, TheNayinIsThatOfTheYearShownAndASearchLeavesThePanel) {
  form_->ShowDate(QDate(2034, 1, 1));  // before 立春: still 癸丑
  EXPECT_TRUE(Text("Lb年月日").startsWith("癸丑年")) << Text("Lb年月日").toStdString();
  EXPECT_EQ(Text("Lb纳音"), "桑松木");
  auto panel = [&] {
    return QStringList{Text("Lb选定日"), Text("Lb年代"), Text("Lb年月日"), Text("Lb纳音"), form_->Text干支->text()};
  };
  const QStringList before = panel();
  QTest::mouseClick(form_->Command1, Qt::LeftButton);
  EXPECT_EQ(Found().size(), 4);
  EXPECT_EQ(panel(), before);
}

}  // namespace

int main(int argc, char** argv) {
  UseTestPlatformAndLocale();
  QApplication app(argc, argv);
  QTemporaryDir settingsDirectory;
  if (!KeepSettingsIn(settingsDirectory, QStringLiteral("window_widget_tests"))) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
