// The real window on Qt's offscreen platform, with a fixed clock.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

#include "drop_down_list.h"
#include "form_dravik.h"
#include "local_clock.h"

namespace {

using ModuleQuenboXelmar::LocalDateTime;

LocalDateTime Clock(int year, unsigned month, unsigned day, int hour = 10, int minute = 0, int second = 0) {
  return {std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}},
          std::chrono::seconds(hour * 3600 + minute * 60 + second)};
}

QRgb Background(const QWidget* w) { return w->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
QRgb Foreground(const QWidget* w) { return w->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

constexpr QRgb kGreen = 0x00FF00, kOrange = 0xFF8000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlack = 0x000000;

class FormDravikTest : public ::testing::Test {
 protected:
  void TearDown() override { ModuleQuenboXelmar::SetLocalNowSource({}); }

  // Starts the window with the clock standing at `now`.
  void Open(LocalDateTime now = Clock(2012, 4, 15)) {
    now_ = now;
    ModuleQuenboXelmar::SetLocalNowSource([this] { return now_; });
    form_ = std::make_unique<FormDravik>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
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
};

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
      {2012, 4, 0, "十一", kBlack},  {2012, 4, 3, "清明", kRed},    {2012, 4, 20, "四月", kBlack},
      {2012, 1, 22, "春节", kRed},   {2012, 12, 18, "十一月", kBlack}, {2012, 5, 22, "闰四月", kBlack},
  };
  for (const auto& c : cases) {
    Choose(c.year, c.month);
    EXPECT_EQ(form_->LBDayNL(c.cell)->text(), c.text) << c.year << "-" << c.month << " cell " << c.cell;
    EXPECT_EQ(Foreground(form_->LBDayNL(c.cell)), c.colour) << c.year << "-" << c.month << " cell " << c.cell;
    EXPECT_EQ(Foreground(form_->LBDay(c.cell)), 0x0000FFu);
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
      {1, 20, "辛卯(兔)年十二月廿七", "辛卯年 辛丑月 庚辰日", "常流水"},  // before 立春
      {5, 21, "壬辰(龙)年闰四月初一", "壬辰年 乙巳月 壬午日", "常流水"},
  };
  for (const auto& c : cases) {
    Choose(2012, c.month);
    ClickDay(c.day);
    EXPECT_EQ(Text("Lb年代"), c.年代);
    EXPECT_EQ(Text("Lb年月日"), c.年月日);
    EXPECT_EQ(Text("Lb纳音"), c.纳音);
  }
}

TEST_F(FormDravikTest, CurrentDoubleHourFrom2300BelongsToTheNextDay) {
  Open(Clock(2012, 12, 12, 23, 30));
  EXPECT_EQ(Text("Lb选定日"), "2012-12-12");
  EXPECT_TRUE(Text("Lb年月日").endsWith("丁未日")) << Text("Lb年月日").toStdString();
  EXPECT_TRUE(form_->Text干支->text().endsWith("戊申日 壬子时")) << form_->Text干支->text().toStdString();
  EXPECT_TRUE(Text("Lb时辰顺序").startsWith("庚子 辛丑 ")) << Text("Lb时辰顺序").toStdString();  // a 丁 day
}

TEST_F(FormDravikTest, RebuildsTheYearTableOnlyForAnotherYear) {
  Open();
  const int builds = form_->yearTable().BuildCount();
  Choose(2012, 9);
  ClickDay(3);
  EXPECT_EQ(form_->yearTable().BuildCount(), builds);
  Choose(2013, 9);
  EXPECT_EQ(form_->yearTable().BuildCount(), builds + 1);
  EXPECT_TRUE(form_->yearTable().Holds(2013));

  // "今" brings back today, rebuilding for its year.
  QTest::mouseClick(form_->LabelTDY, Qt::LeftButton);
  EXPECT_EQ(form_->ComboNian->currentText(), "2012");
  EXPECT_EQ(form_->ComboYue->currentText(), "4");
  EXPECT_EQ(form_->SelectedCell(), 14);
  EXPECT_EQ(form_->yearTable().BuildCount(), builds + 2);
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

TEST_F(FormDravikTest, DropDownListsOpen300PixelsTall) {
  Open();
  for (DropDownList* box : {form_->ComboNian, form_->ComboYue}) {
    const QSize closed = box->size();
    box->showPopup();
    QWidget* popup = box->view()->window();
    ASSERT_NE(popup, form_.get());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(closed.height() + popup->height(), 300) << box->objectName().toStdString();
    box->hidePopup();
    EXPECT_EQ(box->size(), closed);
  }
}

TEST_F(FormDravikTest, KeysMoveTheSelection) {
  Open();  // 2012-04-15
  const struct {
    Qt::Key key;
    QString selected;
  } steps[] = {
      {Qt::Key_Right, "2012-04-16"}, {Qt::Key_Up, "2012-04-09"},      {Qt::Key_Left, "2012-04-08"},
      {Qt::Key_Down, "2012-04-15"},  {Qt::Key_PageDown, "2012-05-15"}, {Qt::Key_PageUp, "2012-04-15"},
      {Qt::Key_Down, "2012-04-22"},  {Qt::Key_Down, "2012-04-29"},     {Qt::Key_Down, "2012-05-06"},
      {Qt::Key_PageUp, "2012-04-06"}, {Qt::Key_Home, "2012-04-15"},
  };
  for (const auto& step : steps) {
    QTest::keyClick(form_->Picture1, step.key);
    EXPECT_EQ(Text("Lb选定日"), step.selected) << QKeySequence(step.key).toString().toStdString();
    const QDate shown = QDate::fromString(step.selected, "yyyy-MM-dd");
    EXPECT_EQ(form_->ComboYue->currentText(), QString::number(shown.month()));
    EXPECT_EQ(form_->LBDay(form_->SelectedCell())->text(), QString::number(shown.day()));
  }
  // Across the year's end the year box follows and the table is rebuilt.
  form_->ShowDate(QDate(2012, 12, 31));
  QTest::keyClick(form_->Picture1, Qt::Key_Right);
  EXPECT_EQ(Text("Lb选定日"), "2013-01-01");
  EXPECT_EQ(form_->ComboNian->currentText(), "2013");
  EXPECT_TRUE(form_->yearTable().Holds(2013));
  // Nothing before the first year of the year box.
  form_->ShowDate(QDate(1600, 1, 1));
  QTest::keyClick(form_->Picture1, Qt::Key_Left);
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
}

TEST_F(FormDravikSearchTest, BoxesThatHoldNoDateStopTheSearch) {
  form_->List1->addItem(QStringLiteral("2012年12月21日"));
  struct Case {
    const char* start;
    const char* end;
    const char* box;
  };
  for (const Case& c : {Case{"2012-13-1", "2100-12-31", "起始日期"}, Case{"1600-1-1", "abc", "终止日期"},
                        Case{"", "2100-12-31", "起始日期"}, Case{"1600-1-1", "2012/4/1", "终止日期"},
                        Case{"1599-12-31", "2100-12-31", "起始日期"}, Case{"1600-1-1", "10000-1-1", "终止日期"}}) {
    messages_.clear();
    form_->Text3->setText(QString::fromUtf8(c.start));
    form_->Text4->setText(QString::fromUtf8(c.end));
    form_->RunSearch();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.startsWith(QString::fromUtf8(c.box))) << messages_[0].text.toStdString();
    EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("2012-4-1"))) << messages_[0].text.toStdString();
    EXPECT_TRUE(messages_[0].text.endsWith(QStringLiteral("（年份 1600 至 9999）。"))) << messages_[0].text.toStdString();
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
  EXPECT_EQ(Text("Lb纳音"), "海中金");
  // A click on a day of the month on display shows that day, not the year converted last.
  ClickDay(20);
  EXPECT_EQ(Text("Lb选定日"), "2012-04-20");
  EXPECT_EQ(Text("Lb纳音"), "常流水");
}

}  // namespace

int main(int argc, char** argv) {
  // No display needed: the offscreen platform unless the caller chose one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
