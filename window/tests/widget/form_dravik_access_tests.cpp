// The window as everyone uses it: text typed with a Chinese input method, a
// dark desktop, a focus mark and today's mark that leave the texts readable,
// the keys and the mouse, the go-to-date box, the search's focus and
// messages, the panel's texts clear of each other, help, about and the link.
// Pictures are measured on rendered pixels at one, one and a half and two
// device pixels to the pixel, as the window shows on denser screens.
#include <QAccessibleEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "anniversary_dialog.h"
#include "form_dravik_fixture.h"

namespace {

constexpr qreal kRatios[] = {1.0, 1.5, 2.0};

// A widget and its children painted as the screen shows them, at `ratio`
// device pixels to the pixel.
QImage Render(QWidget* widget, qreal ratio) {
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  widget->render(&image);
  return image;
}

// The box (in device pixels of `ratio`, in the widget's own place) of what a
// widget paints that is not its background: its text, painted alone.
QRect InkBox(QWidget* widget, qreal ratio) {
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  const Rgb background = widget->palette().color(widget->backgroundRole()).rgb() & 0xFFFFFF;
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) > 0 && ContrastRatio(pixel & 0xFFFFFF, background) > 1.2) box |= QRect(x, y, 1, 1);
    }
  return box;
}

// A rectangle of a widget's coordinates in device pixels of an ancestor's
// picture.
QRect InPicture(const QWidget* widget, const QWidget* ancestor, QRect inWidget, qreal ratio) {
  const QPoint at = widget->mapTo(ancestor, QPoint(0, 0));
  return inWidget.translated(qRound(at.x() * ratio), qRound(at.y() * ratio));
}

// The colour that covers most of a part of a picture.
Rgb MostCommonColour(const QImage& picture, QRect part) {
  std::map<Rgb, int> counts;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
  return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

// Text typed as a Chinese input method types it: each phrase committed to
// the control with the focus, after the keys typed before it.
void TypeWithInputMethod(QWidget* control, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(control, &commit);
}

// A desktop in a dark theme, as Adwaita dark and Breeze dark give it.
QPalette DarkDesktop() {
  QPalette dark(QColor(0x35, 0x35, 0x35));
  for (const auto& [role, colour] :
       {std::pair{QPalette::Window, 0x353535}, std::pair{QPalette::WindowText, 0xFFFFFF},
        std::pair{QPalette::Base, 0x2A2A2A}, std::pair{QPalette::Text, 0xFFFFFF}, std::pair{QPalette::Button, 0x353535},
        std::pair{QPalette::ButtonText, 0xFFFFFF}, std::pair{QPalette::ToolTipBase, 0x202020},
        std::pair{QPalette::ToolTipText, 0xEEEEEE}, std::pair{QPalette::Highlight, 0x2A82DA},
        std::pair{QPalette::HighlightedText, 0xFFFFFF}})
    dark.setColor(role, QColor::fromRgb(QRgb(colour)));
  return dark;
}

// The desktop's palette for one test; the one before comes back at its end.
class DesktopPalette {
 public:
  explicit DesktopPalette(const QPalette& palette) : before_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  ~DesktopPalette() { QApplication::setPalette(before_); }

 private:
  QPalette before_;
};

class FormDravikAccessTest : public FormDravikTest {
 protected:
  void SetUp() override {
    FormDravik::SetMessageFunction([this](QWidget*, const QString& title, const QString& text, MessageIcon) {
      titles_ << title;
      said_ << text;
    });
  }
  void TearDown() override { FormDravikTest::TearDown(); }

  QStringList titles_;
};

// -------------------------------------------------------------- typing

TEST_F(FormDravikAccessTest, TextTypedWithAChineseInputMethodIsReadInEveryBox) {
  Open();
  // Full-width digits and blanks in the search's boxes, IME punctuation in the query.
  QApplication::clipboard()->clear();
  form_->Text3->clear();
  TypeWithInputMethod(form_->Text3, QStringLiteral("２０１２－１－１"));
  form_->Text4->setText(QStringLiteral("2012/12/31"));
  form_->Text2->clear();
  TypeWithInputMethod(form_->Text2, QStringLiteral("壬辰年　壬子月，丙辰日"));
  QTest::mouseClick(form_->Command1, Qt::LeftButton);
  ASSERT_EQ(said_.size(), 1);
  EXPECT_EQ(said_[0], "查询完毕！共有 1 项。点击即可显示！ ");
  ASSERT_EQ(form_->List1->count(), 1);
  EXPECT_EQ(form_->List1->item(0)->text(), "2012年12月21日");

  // An hour the day does not have is named (a 丙 day's 子 hour is 戊子).
  said_.clear();
  form_->Text2->setText(QStringLiteral("壬辰年 壬子月 丙辰日 庚子时"));
  QTest::mouseClick(form_->Command1, Qt::LeftButton);
  ASSERT_EQ(said_.size(), 1);
  EXPECT_EQ(
      said_[0],
      "查询完毕！共有 1 项。点击即可显示！ \n注意：丙辰日没有庚子时（丙辰日的子时是戊子时），只按年、月、日查询。");
}

// -------------------------------------------------------------- colours

TEST_F(FormDravikAccessTest, ADarkDesktopChangesNothingTheDesignsColoursNeed) {
  // The window as a light desktop shows it, then as a dark one does.
  Open(Clock(2033, 12, 22));
  const QImage light = form_->grab().toImage();
  form_.reset();
  const DesktopPalette dark(DarkDesktop());
  Open(Clock(2033, 12, 22));
  const QImage onDark = form_->grab().toImage();
  EXPECT_EQ(onDark, light) << "the window looks otherwise on a dark desktop";

  // Every text reads: its colour on the background drawn behind it at 4.5:1,
  // or, for the design's own pairs below that (red on the grey window and
  // on the yellow bands), exactly as designed.
  form_->Text2->setText(QStringLiteral("壬辰年 壬子月 丙辰日"));
  form_->RunSearch();
  form_->FocusGrid();
  const QImage window = form_->grab().toImage();
  const std::map<QString, QRgb> designedBelow = {{"LabelTDY", kRed}, {"Label98(0)", kRed}, {"Lb年月日", kRed}};
  int measured = 0;
  for (QWidget* widget : form_->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->objectName().startsWith(u"LBDay")) continue;
    QString text;
    QPalette::ColorRole role = QPalette::WindowText;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) text = box->text(), role = QPalette::Text;
    if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text(), role = QPalette::ButtonText;
    if (auto* list = qobject_cast<DropDownList*>(widget)) text = list->currentText(), role = QPalette::ButtonText;
    if (text.trimmed().isEmpty()) continue;
    const QRect ink = InPicture(widget, form_.get(), InkBox(widget, 1.0), 1.0).intersected(window.rect());
    // Buttons and drop-downs shade their face from the button colour; other
    // texts lie on one colour, as drawn.
    const Rgb background = role == QPalette::ButtonText ? widget->palette().color(QPalette::Button).rgb() & 0xFFFFFF
                                                        : MostCommonColour(window, ink);
    const Rgb colour = widget->palette().color(role).rgb() & 0xFFFFFF;
    const auto designed = designedBelow.find(widget->objectName());
    if (designed == designedBelow.end()) {
      EXPECT_GE(ContrastRatio(colour, background), kReadableContrast) << widget->objectName().toStdString();
    } else {
      EXPECT_EQ(colour, designed->second) << widget->objectName().toStdString();
    }
    ++measured;
  }
  EXPECT_GE(measured, 20);
  // The found dates, one of them selected on the highlight.
  form_->List1->setCurrentRow(0);
  const QPalette list = form_->List1->palette();
  EXPECT_GE(ContrastRatio(list.color(QPalette::Text).rgb(), list.color(QPalette::Base).rgb()), kReadableContrast);
  EXPECT_GE(ContrastRatio(list.color(QPalette::HighlightedText).rgb(), list.color(QPalette::Highlight).rgb()),
            kReadableContrast);
  // The cells: drawn on the backgrounds designed for them.
  for (int c = 0; c < 42; ++c) {
    if (form_->LBDay(c)->text().isEmpty()) continue;
    for (QLabel* label : {static_cast<QLabel*>(form_->LBDay(c)), static_cast<QLabel*>(form_->LBDayNL(c))}) {
      const QRect ink = InPicture(label, form_.get(), InkBox(label, 1.0), 1.0);
      EXPECT_EQ(MostCommonColour(window, ink), label->palette().color(QPalette::Window).rgb() & 0xFFFFFF)
          << label->objectName().toStdString();
    }
  }
  // Tooltips are the window's too.
  const QPalette tip = QToolTip::palette();
  EXPECT_GE(ContrastRatio(tip.color(QPalette::ToolTipText).rgb(), tip.color(QPalette::ToolTipBase).rgb()),
            kReadableContrast);
  EXPECT_GT(RelativeLuminance(tip.color(QPalette::ToolTipBase).rgb()), 0.5);
}

TEST_F(FormDravikAccessTest, TheDesktopTurningDarkWhileTheWindowIsOpenChangesNothing) {
  Open(Clock(2033, 12, 22));
  const QImage light = form_->grab().toImage();
  {
    const DesktopPalette dark(DarkDesktop());
    QApplication::processEvents();
    EXPECT_EQ(form_->grab().toImage(), light);
    EXPECT_EQ(form_->Command1->palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF, kBlack);
  }
}

// ------------------------------------------------- focus, today, selection

// The pixels of the grid's picture that the focus changes, against the ink
// boxes of the selected cell's two texts: none inside them.
TEST_F(FormDravikAccessTest, TheFocusFrameNeverCrossesTheTextOfAFourCharacterCell) {
  Open(Clock(2033, 12, 22));  // 闰十一月 begins: a four-character cell, today, selected
  const int c = form_->SelectedCell();
  ASSERT_EQ(form_->LBDayNL(c)->text(), "闰十一月");
  for (const qreal ratio : kRatios) {
    form_->Text3->setFocus();
    const QImage without = Render(form_->Picture1, ratio);
    form_->FocusGrid();
    const QImage with = Render(form_->Picture1, ratio);
    const QRect lunar = InPicture(form_->LBDayNL(c), form_->Picture1, InkBox(form_->LBDayNL(c), ratio), ratio);
    const QRect number = InPicture(form_->LBDay(c), form_->Picture1, InkBox(form_->LBDay(c), ratio), ratio);
    ASSERT_FALSE(lunar.isEmpty() || number.isEmpty()) << ratio;
    QRect frame;
    int crossing = 0, framePixels = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        if (with.pixel(x, y) == without.pixel(x, y)) continue;
        ++framePixels;
        frame |= QRect(x, y, 1, 1);
        if (lunar.contains(x, y) || number.contains(x, y)) ++crossing;
      }
    EXPECT_EQ(crossing, 0) << "at " << ratio;
    // A frame of two pixels all round the cell, around both texts.
    const QRect cell = InPicture(form_->Grid, form_->Picture1, form_->Grid->CellRect(c), 1.0);
    EXPECT_GE(framePixels, int(2 * 2 * (cell.width() + cell.height()) * ratio * 0.9)) << ratio;
    EXPECT_TRUE(frame.contains(lunar.united(number))) << ratio;
  }
}

TEST_F(FormDravikAccessTest, TodayKeepsAMarkOfItsOwnAndTheSelectionIsBold) {
  Open(Clock(2026, 12, 22));
  const int today = form_->SelectedCell();
  // The pixels of the corner where today's mark lies that stand out (3:1)
  // from the cell's background.
  auto markPixels = [&](int cell) {
    const QImage panel = Render(form_->Picture1, 1.0);
    const QRect box = form_->Grid->CellRect(cell);
    const QPolygonF mark = CalendarGrid::TodayMark(box);
    const Rgb background = form_->LBDay(cell)->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (mark.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill) &&
            ContrastRatio(panel.pixel(form_->Grid->mapTo(form_->Picture1, QPoint(x, y))) & 0xFFFFFF, background) >= 3.0)
          ++count;
    return count;
  };
  // Today selected: orange, bold, and marked.
  EXPECT_GE(markPixels(today), 30);
  EXPECT_TRUE(form_->LBDay(today)->font().bold());
  // Another day selected: today keeps its mark on white, the selection is
  // bold and no other cell is marked.
  ClickDay(7);
  const int selected = form_->SelectedCell();
  EXPECT_EQ(Background(form_->LBDay(today)), kWhite);
  EXPECT_GE(markPixels(today), 30);
  EXPECT_EQ(markPixels(selected), 0);
  for (int c = 0; c < 42; ++c) EXPECT_EQ(form_->LBDay(c)->font().bold(), c == selected) << c;
  // Another month: no today, no mark.
  Type(Qt::Key_PageDown);
  EXPECT_EQ(form_->Grid->Today(), -1);
}

TEST_F(FormDravikAccessTest, EveryControlShowsTheFocusEvenWhenEmpty) {
  Open();
  form_->FillMonthGrid("2013", "9");  // no day selected
  for (QLineEdit* box : {form_->Text3, form_->Text4, form_->Text2}) box->clear();
  form_->List1->clear();
  // Through the controls with Tab, as a keyboard user goes.
  form_->Label4->setFocus();
  QList<QWidget*> visited;
  for (int step = 0; step < 10; ++step) {
    const QImage without = form_->grab().toImage();
    Type(Qt::Key_Tab);
    QWidget* control = QApplication::focusWidget();
    ASSERT_NE(control, nullptr);
    visited << control;
    const QImage with = form_->grab().toImage();
    const qreal ratio = with.devicePixelRatio();
    const QRect around = InPicture(control, form_.get(), QRect(QPoint(), control->size() * ratio), ratio)
                             .adjusted(-3, -3, 3, 3)
                             .intersected(with.rect());
    int changed = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
      for (int x = around.left(); x <= around.right(); ++x) changed += with.pixel(x, y) != without.pixel(x, y);
    // More than a text cursor: a mark along the control's edges.
    EXPECT_GE(changed, control->width() + control->height()) << control->objectName().toStdString();
  }
  EXPECT_EQ(visited, QList<QWidget*>({form_->ComboNian, form_->ComboYue, form_->LabelTDY, form_->Grid, form_->Text3,
                                      form_->Text4, form_->Text2, form_->Command1, form_->List1, form_->Label4}));
}

TEST_F(FormDravikAccessTest, AFoundDateIsNoLongerFocusedOnceTheFocusLeavesTheList) {
  Open();
  form_->RunSearch();
  ASSERT_EQ(QApplication::focusWidget(), form_->List1);
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(form_->List1)->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->cellAt(0, 0)->state().focused);
  Type(Qt::Key_Down);
  EXPECT_TRUE(table->cellAt(1, 0)->state().focused);
  form_->FocusGrid();
  for (int row = 0; row < form_->List1->count(); ++row) EXPECT_FALSE(table->cellAt(row, 0)->state().focused) << row;
  // Back in the list, on the item it left.
  form_->List1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form_->List1->currentRow(), 1);
  EXPECT_TRUE(table->cellAt(1, 0)->state().focused);
}

// ---------------------------------------------------------- keys and mouse

TEST_F(FormDravikAccessTest, KeysInOtherControlsNeverMoveTheSelectedDay) {
  Open(Clock(2027, 2, 8));
  form_->List1->clear();
  const struct {
    QWidget* control;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {
      {form_->Text3, Qt::Key_Down, Qt::NoModifier},      {form_->Text3, Qt::Key_PageDown, Qt::NoModifier},
      {form_->Text3, Qt::Key_End, Qt::ControlModifier},  {form_->Text2, Qt::Key_Up, Qt::NoModifier},
      {form_->List1, Qt::Key_Left, Qt::NoModifier},      {form_->List1, Qt::Key_Down, Qt::NoModifier},
      {form_->List1, Qt::Key_End, Qt::NoModifier},       {form_->ComboNian, Qt::Key_Right, Qt::NoModifier},
      {form_->LabelTDY, Qt::Key_PageUp, Qt::NoModifier}, {form_->Text4, Qt::Key_Home, Qt::ControlModifier},
  };
  for (const auto& k : keys) {
    k.control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), k.control);
    Type(k.key, k.modifiers);
    EXPECT_EQ(Text("Lb选定日"), "2027-02-08")
        << k.control->objectName().toStdString() << " " << QKeySequence(k.key | k.modifiers).toString().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), k.control) << k.control->objectName().toStdString();
  }
  // In the grid the same keys move the day.
  form_->FocusGrid();
  Type(Qt::Key_Down);
  EXPECT_EQ(Text("Lb选定日"), "2027-02-15");
  Type(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Text("Lb选定日"), "2027-02-28");
}

TEST_F(FormDravikAccessTest, EscClosesTheDetailsViewThatEnterOpenedWhereverTheFocusIsInTheWindow) {
  Open(Clock(2027, 2, 8));
  for (QWidget* from : {static_cast<QWidget*>(form_->Grid), static_cast<QWidget*>(form_->Text3)}) {
    form_->FocusGrid();
    Type(Qt::Key_Return);
    ASSERT_TRUE(form_->DetailsBox() && form_->DetailsBox()->isVisible());
    from->setFocus(Qt::TabFocusReason);
    Type(Qt::Key_Escape);
    EXPECT_FALSE(form_->DetailsBox()->isVisible()) << from->objectName().toStdString();
    EXPECT_TRUE(form_->isVisible());
  }
  // Esc with nothing to close closes nothing.
  form_->FocusGrid();
  Type(Qt::Key_Escape);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(FormDravikAccessTest, TabGoesThroughTheAnniversaryDialogAndOutOfItsTable) {
  Open(Clock(2025, 4, 2));
  form_->AnniversaryAction->trigger();
  auto* dialog = form_->findChild<AnniversaryDialog*>();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  dialog->Title()->setFocus(Qt::TabFocusReason);
  QStringList forward;
  for (int step = 0; step < 6; ++step) {
    Type(Qt::Key_Tab);
    forward << QApplication::focusWidget()->objectName() + u'|' +
                   (qobject_cast<QPushButton*>(QApplication::focusWidget())
                        ? qobject_cast<QPushButton*>(QApplication::focusWidget())->text()
                        : QString());
  }
  EXPECT_TRUE(forward.contains("|保存为日历文件…")) << forward.join(u' ').toStdString();
  EXPECT_TRUE(forward.contains("|关闭")) << forward.join(u' ').toStdString();
  // Shift+Tab from the table goes back to the control before it.
  dialog->Table()->setFocus(Qt::TabFocusReason);
  Type(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(QApplication::focusWidget(), dialog->Table());
  // The arrows still move in the table.
  dialog->Table()->setFocus(Qt::TabFocusReason);
  dialog->Table()->setCurrentCell(0, 0);
  Type(Qt::Key_Down);
  EXPECT_EQ(dialog->Table()->currentRow(), 1);
  dialog->close();
}

TEST_F(FormDravikAccessTest, TheMarksOfDaysOffAreLargeEnoughToReadAtOneToOne) {
  Open(Clock(2026, 2, 10));
  const int cell = [&] {
    for (int c = 0; c < 42; ++c)
      if (form_->LBDay(c)->text() == "16") return c;
    return -1;
  }();
  ASSERT_EQ(form_->Grid->HolidayMarks()[size_t(cell)].text, "休");
  const QImage grid = Render(form_->Grid, 1.0);
  const QRect box = CalendarGrid::HolidayMarkBox(form_->Grid->CellRect(cell));
  QRect ink;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (qAlpha(grid.pixel(x, y)) > 0x80) ink |= QRect(x, y, 1, 1);
  EXPECT_GE(ink.height(), 11);
  EXPECT_GE(ink.width(), 10);
}

TEST_F(FormDravikAccessTest, TheTimesStemsAndBranchesAreDrawnWhole) {
  Open(Clock(2027, 2, 8));
  QLineEdit* box = form_->Text干支;
  ASSERT_FALSE(box->text().isEmpty());
  // The same text in the same font, drawn on a label with room to spare.
  QLabel free(box->text());
  free.setFont(box->font());
  free.setPalette(box->palette());
  free.setAutoFillBackground(true);
  free.setBackgroundRole(QPalette::Base);
  free.setForegroundRole(QPalette::Text);
  free.setContentsMargins(0, 10, 0, 10);
  free.adjustSize();
  for (const qreal ratio : kRatios) {
    const QRect drawn = InkBox(box, ratio);
    const QRect whole = InkBox(&free, ratio);
    EXPECT_LE(std::abs(drawn.height() - whole.height()), 1)
        << "at " << ratio << ": " << drawn.height() << " of " << whole.height() << " rows of ink";
    EXPECT_LE(drawn.bottom(), qRound(box->height() * ratio) - 1) << "at " << ratio;
  }
}

TEST_F(FormDravikAccessTest, TheMenuKeyAndShiftF10OpenTheMenuAtTheSelectedCell) {
  Open(Clock(2026, 12, 22));
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                       std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    ClickDay(9);
    // QTest spells no menu key: the key as the window system delivers it.
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), key, char(0), modifiers);
    QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key, char(0), modifiers);
    ASSERT_TRUE(form_->GridMenu->isVisible()) << key;
    const QRect cell = form_->Grid->CellRect(form_->SelectedCell());
    EXPECT_EQ(form_->GridMenu->pos(), form_->Grid->mapToGlobal(cell.center())) << key;
    // It starts on its first item, highlighted, as a screen reader hears it.
    EXPECT_EQ(form_->GridMenu->activeAction(), form_->DetailsAction) << key;
    form_->GridMenu->hide();
  }
  // Elsewhere the keys are the control's own: no grid menu from the search box.
  form_->Text2->setFocus();
  Type(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_FALSE(form_->GridMenu->isVisible());
}

TEST_F(FormDravikAccessTest, ARightClickSelectsTheDayBeforeTheMenuActsOnIt) {
  Open(Clock(2026, 12, 22));
  // The right button as the window system delivers it: pressed, then the
  // request for a menu where it was pressed.
  auto rightClick = [](QWidget* target) {
    const QPoint at = target->rect().center();
    QTest::mousePress(target, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
  };
  rightClick(form_->LBDayNL(CellOfDay(9)));
  EXPECT_EQ(Text("Lb选定日"), "2026-12-09");
  EXPECT_EQ(QApplication::focusWidget(), form_->Grid);
  ASSERT_TRUE(form_->GridMenu->isVisible());
  form_->GridMenu->hide();
  form_->CopyAction->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), DayCopyText(QDate(2026, 12, 9)));
  // On a cell outside the month the selection stays.
  rightClick(form_->LBDay(41));
  EXPECT_EQ(Text("Lb选定日"), "2026-12-09");
  form_->GridMenu->hide();
}

TEST_F(FormDravikAccessTest, PageKeysKeepTheDayOfTheMonthAndCtrlHomeAndEndGoToTheMonthsEnds) {
  Open(Clock(2023, 1, 31));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* selected;
  } steps[] = {
      {Qt::Key_PageDown, {}, "2023-02-28"},
      {Qt::Key_PageDown, {}, "2023-03-31"},
      {Qt::Key_PageDown, {}, "2023-04-30"},
      {Qt::Key_PageUp, {}, "2023-03-31"},
      {Qt::Key_Home, Qt::ControlModifier, "2023-03-01"},
      {Qt::Key_End, Qt::ControlModifier, "2023-03-31"},
      {Qt::Key_Left, {}, "2023-03-30"},
      {Qt::Key_PageUp, {}, "2023-02-28"},
      {Qt::Key_PageUp, {}, "2023-01-30"},
      {Qt::Key_Home, {}, "2023-01-31"},
  };
  for (const auto& step : steps) {
    Type(step.key, step.modifiers);
    EXPECT_EQ(Text("Lb选定日"), step.selected) << QKeySequence(step.key | step.modifiers).toString().toStdString();
  }
}

TEST_F(FormDravikAccessTest, TheWheelChangesADropDownOnlyWhenItHasTheFocus) {
  Open();  // April 2012, the grid focused
  auto turn = [&](QWidget* target, int delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  };
  for (DropDownList* box : {form_->ComboNian, form_->ComboYue}) {
    form_->FocusGrid();
    const QString before = box->currentText();
    turn(box, -120);
    EXPECT_EQ(box->currentText(), before) << box->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), form_->Grid);
    box->setFocus();
    turn(box, -120);
    EXPECT_NE(box->currentText(), before) << box->objectName().toStdString();
  }
  // Home on the grid is still today, not the first year.
  form_->FocusGrid();
  Type(Qt::Key_Home);
  EXPECT_EQ(Text("Lb选定日"), "2012-04-15");
}

// ---------------------------------------------------------- go to a date

TEST_F(FormDravikAccessTest, TheGoToDateBoxStaysOpenWithTheTextAndSaysWhatIsWrong) {
  Open(Clock(2026, 12, 22));
  Type(Qt::Key_G, Qt::ControlModifier);
  QDialog* box = form_->GoToDateBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());
  EXPECT_TRUE(box->isModal() || box->windowModality() == Qt::WindowModal);
  auto* text = box->findChild<QLineEdit*>(QStringLiteral("GoToDateText"));
  auto* problem = box->findChild<QLabel*>(QStringLiteral("GoToDateProblem"));
  ASSERT_TRUE(text && problem);
  EXPECT_EQ(box->focusWidget(), text);    // where the keys go while the box is the active window
  EXPECT_EQ(text->text(), "2026-12-22");  // the selected day, selected for typing over
  EXPECT_EQ(text->selectedText(), "2026-12-22");
  EXPECT_FALSE(problem->isVisible());

  const struct {
    const char* typed;
    const char* says;
  } wrong[] = {
      {"2023-02-29", "日期“2023-02-29”不存在：2023年2月只有28天。"},
      {"1599-12-31", "日期“1599-12-31”不在 1600 至 9999 年之间。"},
      {"10000-01-01", "日期“10000-01-01”不在 1600 至 9999 年之间。"},
      {"农历2024年正月三十", "日期“农历2024年正月三十”不存在：甲辰年正月只有二十九天。"},
      {"明天", "日期“明天”不是日期。请按 2012-4-1、2012-04-01 或 2012年4月1日 的格式输入（年份 1600 至 9999）。"},
  };
  for (const auto& w : wrong) {
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    TypeWithInputMethod(text, QString::fromUtf8(w.typed));
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(form_->GoToDateBox(), box) << w.typed;
    EXPECT_TRUE(box->isVisible()) << w.typed;
    EXPECT_EQ(text->text(), QString::fromUtf8(w.typed));
    EXPECT_TRUE(problem->isVisible()) << w.typed;
    EXPECT_EQ(problem->text(), QString::fromUtf8(w.says));
    EXPECT_EQ(text->accessibleDescription(), problem->text());
    EXPECT_EQ(Text("Lb选定日"), "2026-12-22") << w.typed;
  }
  EXPECT_TRUE(said_.isEmpty()) << "no message box: the box itself says it";

  // Dates as typed, a month alone and lunar dates.
  const struct {
    const char* typed;
    const char* shown;
  } right[] = {
      {"２０２６／１２／２５", "2026-12-25"},
      {"2026.7.1", "2026-07-01"},
      {"2027-2", "2027-02-01"},
      {"农历2026年正月十五", "2026-03-03"},
      {"农历2033年闰冬月初一", "2033-12-22"},
  };
  for (const auto& r : right) {
    if (!form_->GoToDateBox()) form_->GoToDateAction->trigger();
    box = form_->GoToDateBox();
    ASSERT_NE(box, nullptr);
    text = box->findChild<QLineEdit*>(QStringLiteral("GoToDateText"));
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    TypeWithInputMethod(text, QString::fromUtf8(r.typed));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(Text("Lb选定日"), r.shown) << r.typed;
    EXPECT_TRUE(QTest::qWaitFor([&] { return form_->GoToDateBox() == nullptr; })) << r.typed;
    EXPECT_EQ(form_->focusWidget(), form_->Grid) << r.typed;  // where the keys go back to
  }

  // Escape leaves everything as it was.
  form_->GoToDateAction->trigger();
  box = form_->GoToDateBox();
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box->focusWidget(), "1984-2-2");
  QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form_->GoToDateBox() == nullptr; }));
  EXPECT_EQ(Text("Lb选定日"), "2033-12-22");
}

// ---------------------------------------------------------------- details

TEST_F(FormDravikAccessTest, TheDetailsViewOpensBesideFollowsTheDayAndClosesWithEsc) {
  Open(Clock(2026, 2, 17));
  // Enter opens it and leaves the keys with the grid.
  Type(Qt::Key_Return);
  QDialog* box = form_->DetailsBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isModal());
  EXPECT_EQ(QApplication::focusWidget(), form_->Grid);
  const QRect screen = form_->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().x() << "," << box->frameGeometry().y();
  auto* text = box->findChild<QPlainTextEdit*>("DetailsText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().contains("\n冲煞：冲龙 丙辰 煞北\n")) << text->toPlainText().toStdString();

  // It follows the arrows and the month; the focus stays in the grid.
  Type(Qt::Key_Right);
  EXPECT_EQ(Text("Lb选定日"), "2026-02-18");
  EXPECT_TRUE(text->toPlainText().startsWith("2026年2月18日 星期三\n")) << text->toPlainText().toStdString();
  Type(Qt::Key_PageDown);
  EXPECT_TRUE(text->toPlainText().startsWith("2026年3月18日 星期三\n")) << text->toPlainText().toStdString();
  EXPECT_EQ(text->toPlainText(), form_->View().DetailsText());

  // A screen reader finds a named text it can read and move through.
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text(QAccessible::Name), "日期详情");
  EXPECT_TRUE(read->state().focusable);
  EXPECT_TRUE(read->state().readOnly);
  ASSERT_NE(read->textInterface(), nullptr);
  EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), text->toPlainText());

  // Enter again: the focus goes into the text, to select and copy it.
  Type(Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == text; }));
  Type(Qt::Key_A, Qt::ControlModifier);
  Type(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), text->toPlainText());
  EXPECT_TRUE(box->isVisible()) << "Enter in the text closes nothing";
  Type(Qt::Key_Return);
  EXPECT_TRUE(box->isVisible());

  // Esc closes it, and the keys go back to the grid.
  Type(Qt::Key_Escape);
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form_->Grid; }));

  // Enter on an item of the menu is that item's; 详情… opens the view.
  form_->ShowGridMenuAtSelection();
  form_->GridMenu->setActiveAction(form_->TodayAction);
  QTest::keyClick(form_->GridMenu, Qt::Key_Return);
  EXPECT_EQ(Text("Lb选定日"), "2026-02-17");
  EXPECT_FALSE(box->isVisible());
  form_->DetailsAction->trigger();
  EXPECT_TRUE(box->isVisible());
  box->close();

  // A double-click on a day opens the view on that day.
  const int cell = CellOfDay(20);
  QTest::mouseDClick(form_->LBDayNL(cell), Qt::LeftButton);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(Text("Lb选定日"), "2026-02-20");
  EXPECT_TRUE(text->toPlainText().startsWith("2026年2月20日 星期五\n"));
  EXPECT_EQ(QApplication::focusWidget(), form_->Grid);
  // Outside the month: nothing.
  box->close();
  QTest::mouseDClick(form_->LBDayNL(41), Qt::LeftButton);
  EXPECT_FALSE(box->isVisible());
}

// ------------------------------------------------------------------ panel

TEST_F(FormDravikAccessTest, ThePanelsTextsStayOnTheirLinesAndClearOfEachOther) {
  Open();
  const QDate days[] = {{2033, 12, 22}, {2034, 1, 20}, {2012, 5, 21}, {2024, 2, 10}, {2026, 12, 22}, {1600, 1, 1}};
  const char* names[] = {"Lb选定日", "Lb年代", "Lb年月日", "Lb时辰顺序", "Label89", "Text干支", "Lb纳音"};
  for (const wannianli::Script script : {wannianli::Script::Simplified, wannianli::Script::Traditional}) {
    form_->SetScript(script, false);
    for (const QDate& day : days) {
      form_->ShowDate(day);
      for (const qreal ratio : kRatios) {
        std::vector<std::pair<std::string, QRect>> ink;
        for (const char* name : names) {
          QWidget* widget = form_->findChild<QWidget*>(QString::fromUtf8(name));
          ASSERT_NE(widget, nullptr) << name;
          ink.emplace_back(name, InPicture(widget, form_->Picture1, InkBox(widget, ratio), ratio));
        }
        for (size_t i = 0; i < ink.size(); ++i)
          for (size_t j = i + 1; j < ink.size(); ++j)
            EXPECT_FALSE(ink[i].second.adjusted(0, 0, 1, 1).intersects(ink[j].second))
                << ink[i].first << " and " << ink[j].first << " touch on " << day.toString(Qt::ISODate).toStdString()
                << " at " << ratio;
        // Inside the panel's band, left of its frame line.
        const QRect band(0, qRound(296 * ratio), qRound(421 * ratio), qRound(60 * ratio));
        for (const auto& [name, box] : ink) EXPECT_TRUE(band.contains(box)) << name << " at " << ratio;
      }
    }
  }
}

// ---------------------------------------------------- screen readers and help

TEST_F(FormDravikAccessTest, TheClocksNameChangesOnceAMinuteWhileItsTextTicks) {
  // What a screen reader reads of the clock, second by second: a name set
  // apart from the label's text (a label with a name of its own sends no
  // change of name when its text changes), which changes with the minute.
  Open(Clock(2026, 12, 22, 9, 58, 30));
  QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(form_->LBNow);
  ASSERT_NE(clock, nullptr);
  QStringList names, texts;
  for (int second = 0; second < 180; ++second) {
    now_ = Clock(2026, 12, 22, 9, 58, 30 + second);
    form_->TickClock();
    if (names.isEmpty() || names.last() != clock->text(QAccessible::Name)) names << clock->text(QAccessible::Name);
    texts << form_->LBNow->text();
  }
  EXPECT_EQ(names, QStringList({"2026年12月22日09时58分", "2026年12月22日09时59分", "2026年12月22日10时00分",
                                "2026年12月22日10时01分"}));
  EXPECT_EQ(texts.removeDuplicates(), 0);  // the label ticks every second
  EXPECT_EQ(texts.last(), "2026年12月22日10时01分29秒");
  EXPECT_FALSE(form_->LBNow->accessibleName().isEmpty());
}

TEST_F(FormDravikAccessTest, F1ShowsEveryKeyAndMenuItemAndTheMenuHasAbout) {
  Open(Clock(2026, 12, 22));
  Type(Qt::Key_F1);
  ASSERT_EQ(said_.size(), 1);
  EXPECT_EQ(titles_[0], "按键与菜单");
  const QString help = said_[0];
  for (const char* key : {"PageUp/PageDown", "Ctrl+Home", "Ctrl+End", "Shift+F10", "Ctrl+G", "Ctrl+Y", "Ctrl+P", "F1"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(key))) << key;
  for (QAction* action : form_->GridMenu->actions())
    if (!action->isSeparator()) {
      EXPECT_TRUE(help.contains(action->text())) << action->text().toStdString();
    }
  // F1 from the search side too.
  form_->Text2->setFocus();
  Type(Qt::Key_F1);
  EXPECT_EQ(said_.size(), 2);

  form_->AboutAction->trigger();
  ASSERT_EQ(said_.size(), 3);
  EXPECT_EQ(titles_[2], "关于");
  for (const char* part :
       {"wannianli 1.", "许可：MIT", "数据来源", "IAU 1980", "Espenak", "香港天文台", "1600—1928 年", "Y. T. Liu",
        "休班：2007—2026 年国务院办公厅发布的放假安排", "holiday-cn", "wannianli/holidays/"})
    EXPECT_TRUE(said_[2].contains(QString::fromUtf8(part))) << part << "\n" << said_[2].toStdString();
}

TEST_F(FormDravikAccessTest, TheLinkOpensThroughTheDesktopAndSaysSoWhenItCannot) {
  Open();
  QList<QUrl> opened;
  FormDravik::SetOpenUrlFunction([&](const QUrl& address) {
    opened << address;
    return true;
  });
  QTest::mouseClick(form_->Label4, Qt::LeftButton);
  EXPECT_EQ(opened, QList<QUrl>{QUrl(Credits::WebAddress)});
  EXPECT_TRUE(said_.isEmpty());

  FormDravik::SetOpenUrlFunction([](const QUrl&) { return false; });
  QApplication::clipboard()->clear();
  form_->Label4->setFocus();
  Type(Qt::Key_Return);
  ASSERT_EQ(said_.size(), 1);
  EXPECT_EQ(said_[0], "无法打开网页 " + Credits::WebAddress + "，网址已复制到剪贴板。");
  EXPECT_EQ(QApplication::clipboard()->text(), Credits::WebAddress);
}

}  // namespace
