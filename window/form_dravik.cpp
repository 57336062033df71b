#include "form_dravik.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <memory>
#include <optional>

#include "calendar_grid.h"
#include "calendar_text.h"
#include "contrast.h"
#include "credits.h"
#include "day_texts.h"
#include "drop_down_list.h"
#include "local_clock.h"
#include "month_grid.h"
#include "pictures.h"
#include "window_script.h"

namespace {

// ---------------------------------------------------------------------------
// The fixed layout.  Places and sizes are design values in twips; 15 twips
// make one pixel at 96 dpi and Qt scales pixels on denser screens.

int Px(int twips) { return qRound(twips / 15.0); }

enum class Kind {
  Panel,     // the drawing panel Picture1
  Label,     // a label; width 0 means it sizes itself to its text
  Click,     // a label that reports clicks
  TextBox,   // single-line text box
  ReadOnly,  // read-only borderless text box
  Button,    // push button with a coloured face
  List,      // list
  DropDown,  // drop-down list without typing
  Picture,   // picture drawn by the program, stretched to its box
};

struct FontSpec {
  const char* family = nullptr;  // nullptr: the window's font, 宋体 10.5
  double points = 10.5;
  bool bold = false;
};

using PaintFunction = void (*)(QPainter&, const QRectF&);

struct ControlSpec {
  const char* name;
  Kind kind;
  bool inPicture1;  // placed inside Picture1 (relative to it), else on the window
  int left, top, width = 0, height = 0;
  std::optional<QRgb> foreground = {};
  std::optional<QRgb> background = {};  // none: transparent
  FontSpec font = {};
  const char* text = "";
  const char* tooltip = "";
  Qt::CursorShape cursor = Qt::ArrowCursor;
  bool centred = false;
  PaintFunction paint = nullptr;
  bool sample = false;  // the text is a sample value that the window replaces, not a caption
};

constexpr QRgb kPurple = 0xC000C0, kBlue = 0x0000FF, kRed = 0xFF0000, kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr FontSpec kArial{"Arial", 10.5}, kSong12Bold{"宋体", 12, true}, kSong105Bold{"宋体", 10.5, true};

// Creation order is stacking order: the coloured bands come before the labels
// that lie on them.
const ControlSpec kLayout[] = {
    {.name = "Picture1",
     .kind = Kind::Panel,
     .inPicture1 = false,
     .left = 360,
     .top = 240,
     .width = 6375,
     .height = 5400},
    {.name = "Label1(0)",
     .kind = Kind::Label,
     .inPicture1 = false,
     .left = 6960,
     .top = 240,
     .foreground = kPurple,
     .font = kArial,
     .text = "起始日期："},
    {.name = "Text3",
     .kind = Kind::TextBox,
     .inPicture1 = false,
     .left = 6960,
     .top = 600,
     .width = 2055,
     .height = 375},
    {.name = "Label1(1)",
     .kind = Kind::Label,
     .inPicture1 = false,
     .left = 6960,
     .top = 1080,
     .foreground = kPurple,
     .font = kArial,
     .text = "终止日期："},
    {.name = "Text4",
     .kind = Kind::TextBox,
     .inPicture1 = false,
     .left = 6960,
     .top = 1440,
     .width = 2055,
     .height = 375,
     .text = "2100-12-31",
     .sample = true},
    {.name = "Label1(2)",
     .kind = Kind::Label,
     .inPicture1 = false,
     .left = 6960,
     .top = 1920,
     .foreground = kPurple,
     .font = kArial,
     .text = "查询干支："},
    {.name = "Text2",
     .kind = Kind::TextBox,
     .inPicture1 = false,
     .left = 6960,
     .top = 2280,
     .width = 2055,
     .height = 375,
     .font = {"宋体", 9},
     .text = "壬辰年 壬子月 丙辰日",
     .sample = true},
    {.name = "Command1",
     .kind = Kind::Button,
     .inPicture1 = false,
     .left = 7080,
     .top = 2880,
     .width = 1575,
     .height = 495,
     .background = 0xFFC0FF,
     .text = "干支查询"},
    {.name = "List1",
     .kind = Kind::List,
     .inPicture1 = false,
     .left = 6960,
     .top = 3600,
     .width = 2055,
     .height = 2790,
     .background = 0xFFE0C0},
    {.name = "Label2",
     .kind = Kind::Label,
     .inPicture1 = false,
     .left = 1470,
     .top = 5880,
     .foreground = kPurple,
     .font = kArial},
    {.name = "Label4",
     .kind = Kind::Click,
     .inPicture1 = false,
     .left = 1470,
     .top = 6240,
     .foreground = kBlue,
     .font = kArial,
     .tooltip = "欢迎下载",
     .cursor = Qt::PointingHandCursor},
    {.name = "Image1",
     .kind = Kind::Picture,
     .inPicture1 = false,
     .left = 600,
     .top = 6000,
     .width = 480,
     .height = 480,
     .tooltip = "版权标示",
     .paint = PaintCopyrightBadge},
    {.name = "Image5(2)",
     .kind = Kind::Picture,
     .inPicture1 = false,
     .left = 6000,
     .top = 6000,
     .width = 480,
     .height = 480,
     .tooltip = "中国软件",
     .paint = PaintSeal},

    // Inside Picture1.
    {.name = "Label98(7)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = -120,
     .top = 495,
     .width = 6615,
     .height = 330,
     .background = 0xFFFF80},
    {.name = "Label98(10)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = -120,
     .top = 4440,
     .width = 6615,
     .height = 1050,
     .background = 0xC0FFFF},
    {.name = "LBNow",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 120,
     .top = 158,
     .foreground = kBlue,
     .font = {"Verdana", 10.5},
     .text = "当前本机时间：",
     .tooltip = "本机当前时间"},
    {.name = "LabelTDY",
     .kind = Kind::Click,
     .inPicture1 = true,
     .left = 3600,
     .top = 143,
     .foreground = kRed,
     .font = {"宋体", 14.25, true},
     .text = "今",
     .cursor = Qt::WhatsThisCursor},
    {.name = "ComboNian",
     .kind = Kind::DropDown,
     .inPicture1 = true,
     .left = 4200,
     .top = 120,
     .width = 855,
     .height = 330,
     .foreground = kBlue,
     .font = kSong105Bold},
    {.name = "Label98(8)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 5055,
     .top = 165,
     .font = kSong12Bold,
     .text = "年"},
    {.name = "ComboYue",
     .kind = Kind::DropDown,
     .inPicture1 = true,
     .left = 5400,
     .top = 120,
     .width = 615,
     .height = 330,
     .foreground = kBlue,
     .font = kSong105Bold},
    {.name = "Label98(9)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 6000,
     .top = 165,
     .font = kSong12Bold,
     .text = "月"},
    {.name = "Label98(0)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 135,
     .top = 555,
     .foreground = kRed,
     .text = "星期日"},
    {.name = "Label98(1)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 1035,
     .top = 555,
     .foreground = kBlack,
     .text = "星期一"},
    {.name = "Label98(2)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 1935,
     .top = 555,
     .foreground = kBlack,
     .text = "星期二"},
    {.name = "Label98(3)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 2835,
     .top = 555,
     .foreground = kBlack,
     .text = "星期三"},
    {.name = "Label98(4)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 3735,
     .top = 555,
     .foreground = kBlack,
     .text = "星期四"},
    {.name = "Label98(5)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 4635,
     .top = 555,
     .foreground = kBlack,
     .text = "星期五"},
    {.name = "Label98(6)",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 5535,
     .top = 555,
     .foreground = kBlue,
     .text = "星期六"},
    {.name = "LBDay(0)",
     .kind = Kind::Click,
     .inPicture1 = true,
     .left = 0,
     .top = 840,
     .width = 900,
     .height = 360,
     .foreground = kBlue,
     .background = kWhite,
     .font = {"Arial", 18},
     .centred = true},
    {.name = "LBDayNL(0)",
     .kind = Kind::Click,
     .inPicture1 = true,
     .left = 0,
     .top = 1200,
     .width = 900,
     .height = 240,
     .foreground = kBlack,
     .background = kWhite,
     .centred = true},
    {.name = "Lb选定日",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 90,
     .top = 4523,
     .foreground = kBlue,
     .font = {"宋体", 14.25},
     .text = "2012-12-12",
     .sample = true},
    {.name = "Lb年代",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 1800,
     .top = 4560,
     .foreground = 0xC04000,
     .text = "壬辰(龙)年三月十一",
     .sample = true},
    {.name = "Lb年月日",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 4080,
     .top = 4560,
     .foreground = kRed,
     .background = 0xFFFFC0,
     .text = "壬辰(龙",
     .tooltip = "所选日期干支纪年",
     .sample = true},
    {.name = "Lb时辰顺序",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 90,
     .top = 4800,
     .foreground = kBlack,
     .tooltip = "当日十二时辰序列"},
    {.name = "Label89",
     .kind = Kind::Label,
     .inPicture1 = true,
     .left = 90,
     .top = 5040,
     .foreground = kPurple,
     .text = "所选日期的时间干支："},
    {.name = "Text干支",
     .kind = Kind::ReadOnly,
     .inPicture1 = true,
     .left = 2130,
     .top = 5040,
     .width = 2850,
     .height = 210,
     .foreground = kPurple,
     .background = 0xFFFF80,
     .text = "Text2",
     .sample = true},
    {.name = "Lb纳音", .kind = Kind::Label, .inPicture1 = true, .left = 5400, .top = 5040, .foreground = kBlue},
};

// The lines of Picture1, LineH(0) .. LineH(17), in twips.
constexpr QRgb kGrey = 0x808080;
constexpr PanelLine kLines[18] = {
    {-120, 1440, 6360, 1440, 1, kGrey},  // LineH(0)
    {-120, 840, 6360, 840, 2, kGrey},    // LineH(1)
    {-120, 2040, 6360, 2040, 1, kGrey},  // LineH(2)
    {-120, 2640, 6360, 2640, 1, kGrey},  // LineH(3)
    {-120, 3240, 6360, 3240, 1, kGrey},  // LineH(4)
    {-120, 3840, 6360, 3840, 1, kGrey},  // LineH(5)
    {900, 855, 900, 4440, 1, kGrey},     // LineH(6) .. LineH(11): column borders
    {1800, 855, 1800, 4440, 1, kGrey},   {2700, 855, 2700, 4440, 1, kGrey},
    {3600, 855, 3600, 4440, 1, kGrey},   {4500, 855, 4500, 4440, 1, kGrey},
    {5400, 855, 5400, 4440, 1, kGrey},   {-120, 4440, 6360, 4440, 2, kGrey},  // LineH(12)
    {-120, 480, 6360, 480, 2, kGrey},                                         // LineH(13)
    {-150, 15, 6480, 15, 2, kBlack},                                          // LineH(14): frame, top
    {-240, 5340, 6840, 5340, 3, kBlack},                                      // LineH(15): frame, bottom
    {15, -240, 15, 5760, 2, kBlack},                                          // LineH(16): frame, left
    {6330, -240, 6330, 5760, 2, kBlack},                                      // LineH(17): frame, right
};

// The grid: cell 0 is designed, the others are placed from it.
constexpr int kCells = 42;
constexpr int kColumns = 7;
constexpr QRgb kSelected = 0x00FF00, kToday = 0xFF8000, kTodayMark = 0xC04000;
// The contrast of the texts on the selected cell's colour.
constexpr double kSelectionContrast = 7.0;
// The marks of a day off (休) and a make-up working day (班), as calendars in
// China colour them: 5:1 and 5.6:1 on white.
constexpr QRgb kOffDayMark = 0x1A7F37, kWorkDayMark = 0xA0522D;

QFont DesignFont(const FontSpec& spec) {
  QFont font;
  const QString family = spec.family ? QString::fromUtf8(spec.family) : QStringLiteral("宋体");
  if (family == u"宋体") {
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::Serif);
  } else {
    // Latin faces: the named one where installed, else the system sans; CJK
    // characters in these labels come from the CJK sans.
    font.setFamilies(
        {family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::SansSerif);
  }
  font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  return font;
}

// A control's colours as designed.  Where the design gives a background
// without a text colour (the button's face, the list), the text is black, as
// the design had it on a desktop of its day, so that a desktop's light text
// never lands on the designed light face; a text colour without a background
// lies on the window's background (see DesignPalette).
void SetColours(QWidget* widget, std::optional<QRgb> foreground, std::optional<QRgb> background) {
  QPalette palette = widget->palette();
  if (background && !foreground) foreground = kBlack;
  if (foreground) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, QColor::fromRgb(*foreground));
  }
  if (background) {
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      palette.setColor(role, QColor::fromRgb(*background));
  }
  widget->setPalette(palette);
  if (qobject_cast<QLabel*>(widget)) widget->setAutoFillBackground(background.has_value());
}

// True when a palette lets every text of the window read: its own pairs of
// text and background at 4.5:1, and the design's text colours that lie on
// the window's background (the clock, the captions, the link: blue and
// purple at 4.5:1; the large bold red 今 at 3:1).
bool LetsTheDesignRead(const QPalette& palette) {
  auto rgb = [&](QPalette::ColorGroup group, QPalette::ColorRole role) {
    return Rgb(palette.color(group, role).rgb() & 0xFFFFFF);
  };
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    for (const auto& [text, background] :
         {std::pair{QPalette::WindowText, QPalette::Window}, std::pair{QPalette::Text, QPalette::Base},
          std::pair{QPalette::ButtonText, QPalette::Button}, std::pair{QPalette::ToolTipText, QPalette::ToolTipBase}})
      if (ContrastRatio(rgb(group, text), rgb(group, background)) < kReadableContrast) return false;
    const Rgb window = rgb(group, QPalette::Window);
    if (ContrastRatio(kBlue, window) < kReadableContrast || ContrastRatio(kPurple, window) < kReadableContrast ||
        ContrastRatio(kRed, window) < 3.0)
      return false;
  }
  return true;
}

// The palette of the whole window: the desktop's where it lets the design
// read (a light desktop), else Qt's light palette (Fusion's, or one built
// from the grey of a window), so that a dark or high-contrast desktop
// changes nothing that the design's colours need.  The highlight behind
// selected text is darkened, where it must be, until its text reads.
QPalette DesignPalette(const QPalette& desktop) {
  QPalette palette = desktop;
  if (!LetsTheDesignRead(palette)) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    palette = fusion ? fusion->standardPalette() : QPalette();
    if (!LetsTheDesignRead(palette)) palette = QPalette(QColor(0xEF, 0xEF, 0xEF));
  }
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    const Rgb text = palette.color(group, QPalette::HighlightedText).rgb() & 0xFFFFFF;
    const Rgb highlight = palette.color(group, QPalette::Highlight).rgb() & 0xFFFFFF;
    palette.setColor(group, QPalette::Highlight, QColor::fromRgb(ReadableOn(highlight, text)));
  }
  return palette;
}

// Labels designed without a size follow their text.
const char* const kAutoSize = "autoSize";
// A self-sizing label with a background: its height, that of its em box.
const char* const kEmHeight = "emHeight";
// The top a self-sizing label is placed at: the design's, less the room its
// face keeps above the em box (see FitLineToEmBox).
const char* const kPlacedTop = "placedTop";

// The design places lines of CJK text 16 pixels apart, for a face whose line
// is its ideographic em box (0.88 em above the baseline, 0.12 em below).  The
// CJK fallback faces reserve more room above and below the em box, and a
// label's contents margins cannot be negative: a self-sizing label is moved
// up by the room above instead, so that its em box lies where the design
// puts its top; one that paints a background is cut to the em box.  Returns
// how far the label goes up.
qreal EmPixels(const QLabel* label) {
  const QFont& font = label->font();
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * label->logicalDpiY() / 72.0;
}

int FitLineToEmBox(QLabel* label) {
  const QFontMetricsF metrics(label->font());
  const qreal em = EmPixels(label);
  const int above = qMax(0, qFloor(metrics.ascent() - 0.88 * em));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (label->autoFillBackground()) label->setProperty(kEmHeight, above + qCeil(em) + 1);
  return above;
}

// For a borderless read-only text box lower than its font's line (the design
// gives the time's stems and branches a box one em high): its text starts
// above the box, far enough that the em box of the characters fills the box,
// so that no stroke is cut off at the bottom.  A line edit draws its line
// from its top margin plus one pixel when aligned to the top.
void FitLineEditToEmBox(QLineEdit* box) {
  const QFontMetricsF metrics(box->font());
  const qreal em =
      box->font().pixelSize() > 0 ? box->font().pixelSize() : box->font().pointSizeF() * box->logicalDpiY() / 72.0;
  const qreal baseline = (box->height() - em) / 2 + 0.88 * em;
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setTextMargins(0, qRound(baseline - metrics.ascent()) - 1, 0, 0);
}

// For a label of fixed size with centred text: centres the em box rather
// than the face's taller line (margins are never negative: the one on the
// side the text moves away from grows instead).
void CentreEmBox(QLabel* label) {
  const QFontMetricsF metrics(label->font());
  const qreal em = EmPixels(label);
  const int up = qRound(((metrics.ascent() - 0.88 * em) - (metrics.descent() - 0.12 * em)) / 2);
  label->setContentsMargins(0, qMax(0, -2 * up), 0, qMax(0, 2 * up));
}

void SetLabelText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  if (!label->property(kAutoSize).toBool()) return;
  label->adjustSize();
  if (const QVariant height = label->property(kEmHeight); height.isValid())
    label->resize(label->width(), height.toInt());
}

// The rows of ink of a self-sizing label's text, top and bottom, in its
// parent's coordinates (the text lies at the top of the label).
std::pair<qreal, qreal> InkRows(const QLabel* label) {
  const QFontMetricsF metrics(label->font());
  const QRectF ink = metrics.tightBoundingRect(label->text());
  const qreal baseline = label->y() + label->contentsRect().top() + metrics.ascent();
  return {baseline + ink.top(), baseline + ink.bottom()};
}

// Sets a palette only where a colour changes: a new palette makes Qt restyle
// and repaint the label, the main cost of filling the grid.
void SetCellColours(QLabel* label, QRgb foreground, QRgb background) {
  QPalette palette = label->palette();
  if (palette.color(QPalette::WindowText).rgb() == QColor::fromRgb(foreground).rgb() &&
      palette.color(QPalette::Window).rgb() == QColor::fromRgb(background).rgb())
    return;
  palette.setColor(QPalette::WindowText, QColor::fromRgb(foreground));
  palette.setColor(QPalette::Window, QColor::fromRgb(background));
  label->setPalette(palette);
}

// The area of the 42 cells inside Picture1.
QRect GridArea() { return QRect(0, Px(840), Px(900) * kColumns, Px(600) * 6); }

// The list of found dates.  While it has the focus and no current item
// shows it (it is empty, or no item is current yet), a focus frame runs
// inside its border.  When the focus leaves, no item stays current, so that
// assistive technology reads none as focused; the item comes back with the
// focus.
class ResultList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QListWidget::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
  }
  void focusInEvent(QFocusEvent* event) override {
    if (left_.isValid() && !currentIndex().isValid())
      selectionModel()->setCurrentIndex(left_, QItemSelectionModel::NoUpdate);
    left_ = QPersistentModelIndex();
    QListWidget::focusInEvent(event);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QListWidget::focusOutEvent(event);
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->reason() != Qt::PopupFocusReason) {
      left_ = current;
      selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
      if (QAccessible::isActive()) {
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent change(this, focused);
        change.setChild(current.row());
        QAccessible::updateAccessibility(&change);
      }
    }
    viewport()->update();
  }

 private:
  QPersistentModelIndex left_;  // the current item when the focus left
};

// A new control of the kind its description names, with its text, in parent.
QWidget* MakeControl(const ControlSpec& spec, QWidget* parent) {
  const QString text = QString::fromUtf8(spec.text);
  switch (spec.kind) {
    case Kind::Panel:
      return new CalendarPanel(kLines, GridArea(), parent);
    case Kind::Label:
    case Kind::Click: {
      QLabel* label = spec.kind == Kind::Click ? new ClickLabel(text, parent) : new QLabel(text, parent);
      label->setAlignment(spec.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      return label;
    }
    case Kind::TextBox:
    case Kind::ReadOnly: {
      auto* box = new QLineEdit(text, parent);
      if (spec.kind == Kind::ReadOnly) {
        box->setReadOnly(true);
        box->setFrame(false);
        box->setTextMargins(0, 0, 0, 0);
        box->setFocusPolicy(Qt::ClickFocus);
      }
      return box;
    }
    case Kind::Button:
      return new QPushButton(text, parent);
    case Kind::List:
      return new ResultList(parent);
    case Kind::DropDown:
      return new DropDownList(parent);
    case Kind::Picture:
      return new PictureBox(spec.paint, parent);
  }
  return nullptr;
}

// Names a control and gives it the look and the place its description says:
// the font (windowFont unless another is named), colours, tooltip, cursor,
// and a fixed box, or a place from which it sizes itself to its text.
void PlaceControl(QWidget* widget, const ControlSpec& spec, const QFont& windowFont) {
  widget->setObjectName(QString::fromUtf8(spec.name));
  widget->setFont(spec.font.family || spec.font.bold || spec.font.points != 10.5 ? DesignFont(spec.font) : windowFont);
  SetColours(widget, spec.foreground, spec.background);
  if (auto* label = qobject_cast<QLabel*>(widget); label && spec.centred) CentreEmBox(label);
  if (*spec.tooltip) widget->setToolTip(QString::fromUtf8(spec.tooltip));
  if (spec.cursor != Qt::ArrowCursor) widget->setCursor(spec.cursor);
  if (spec.width > 0) {
    widget->setGeometry(Px(spec.left), Px(spec.top), Px(spec.width), Px(spec.height));
    return;
  }
  widget->setProperty(kAutoSize, true);
  int up = 0;
  if (auto* label = qobject_cast<QLabel*>(widget)) up = FitLineToEmBox(label);
  widget->setProperty(kPlacedTop, Px(spec.top) - up);
  widget->move(Px(spec.left), Px(spec.top) - up);
  widget->adjustSize();
  if (const QVariant height = widget->property(kEmHeight); height.isValid())
    widget->resize(widget->width(), height.toInt());
}

}  // namespace

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------

FormDravik::FormDravik(QWidget* parent)
    : QWidget(parent),
      view_(ModuleQuenboXelmar::LocalNow(), wannianli::TimeScale::Dynamical, StartScript(), LoadedHolidays()) {
  setWindowTitle(Credits::WindowTitle);
  setWindowIcon(CalendarIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(620, 442);
  setFont(DesignFont({}));
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());

  UseDesignPalette();
  CreateControls();

  // Start-up.
  PrepareWindow();
  CreateKeyboardAndMenus();
  ShowWindowTexts();
  GoToToday();

  TimerNow = new QTimer(this);
  TimerNow->setObjectName(QStringLiteral("TimerNow"));
  TimerNow->setInterval(950);
  connect(TimerNow, &QTimer::timeout, this, &FormDravik::TickClock);
  TimerNow->start();

  RestoreSettings();
  FocusGrid();
}

void FormDravik::CreateControls() {
  for (const ControlSpec& spec : kLayout) {
    QWidget* widget = MakeControl(spec, spec.inPicture1 ? static_cast<QWidget*>(Picture1) : this);
    if (spec.kind == Kind::Panel) Picture1 = static_cast<CalendarPanel*>(widget);
    PlaceControl(widget, spec, font());
  }
  FindControls();
  ConnectControls();
}

void FormDravik::FindControls() {
  auto find = [this](const char* name) { return findChild<QWidget*>(QString::fromUtf8(name)); };
  ComboNian = static_cast<DropDownList*>(find("ComboNian"));
  ComboYue = static_cast<DropDownList*>(find("ComboYue"));
  LBNow = static_cast<QLabel*>(find("LBNow"));
  LabelTDY = static_cast<ClickLabel*>(find("LabelTDY"));
  Label4 = static_cast<ClickLabel*>(find("Label4"));
  Command1 = static_cast<QPushButton*>(find("Command1"));
  List1 = static_cast<QListWidget*>(find("List1"));
  Text2 = static_cast<QLineEdit*>(find("Text2"));
  Text3 = static_cast<QLineEdit*>(find("Text3"));
  Text4 = static_cast<QLineEdit*>(find("Text4"));
  Text干支 = static_cast<QLineEdit*>(find("Text干支"));
  Lb选定日 = static_cast<QLabel*>(find("Lb选定日"));
  Lb年代 = static_cast<QLabel*>(find("Lb年代"));
  Lb年月日 = static_cast<QLabel*>(find("Lb年月日"));
  Lb纳音 = static_cast<QLabel*>(find("Lb纳音"));
  Lb时辰顺序 = static_cast<QLabel*>(find("Lb时辰顺序"));
  LBDay_[0] = static_cast<ClickLabel*>(find("LBDay(0)"));
  LBDayNL_[0] = static_cast<ClickLabel*>(find("LBDayNL(0)"));
}

void FormDravik::ConnectControls() {
  // The search runs from the calendar's first day by default.
  Text3->setText(QString::number(int(wannianli::FirstYear)) + QStringLiteral("-1-1"));

  // The footer's link opens the web page; its caption and the credit line
  // are written by ShowWindowTexts.
  connect(Label4, &ClickLabel::clicked, this, &FormDravik::OpenWebPage);

  // The frame lines LineH(14) .. LineH(17) close the panel; what the design
  // lets run past the right and bottom lines (the bands, the grid lines) is
  // cut off there.
  Picture1->setMask(QRegion(0, 0, Px(6330) + 1, Px(5340) + 2));
  Picture1->setFocusPolicy(Qt::StrongFocus);
  Picture1->setAutoFillBackground(true);
  Picture1->RaiseLines();
  connect(Picture1, &CalendarPanel::wheelTurned, this, [this](int steps) {
    if (view_.MoveMonths(-steps)) ShowView();
  });
  connect(LabelTDY, &ClickLabel::clicked, this, &FormDravik::GoToToday);
  // The selectors list the years FirstYear .. LastYear and the months 1 .. 12
  // in order: the chosen row is the year or the month.
  connect(ComboNian, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (row >= 0) ChooseMonth(std::chrono::year{int(wannianli::FirstYear) + row} / view_.ShownMonth().month());
  });
  connect(ComboYue, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (row >= 0) ChooseMonth(view_.ShownMonth().year() / std::chrono::month{unsigned(row + 1)});
  });
  connect(Command1, &QPushButton::clicked, this, &FormDravik::RunSearch);
  // Enter in any box of the search runs it, as the button does.
  for (QLineEdit* box : {Text3, Text4, Text2}) connect(box, &QLineEdit::returnPressed, this, &FormDravik::RunSearch);
  FitLineEditToEmBox(Text干支);
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowFoundDate(item->text()); });
}

void FormDravik::PrepareWindow() {
  LBDay_[0]->clear();
  LBDayNL_[0]->clear();
  CreateCells();
  ConnectCells();
  Picture1->RaiseLines();

  {
    const QSignalBlocker blockYears(ComboNian), blockMonths(ComboYue);
    QStringList years;
    for (int year = int(wannianli::FirstYear); year <= int(wannianli::LastYear); ++year) years << QString::number(year);
    ComboNian->addItems(years);
    for (int month = 1; month <= 12; ++month) ComboYue->addItem(QString::number(month));
  }
  ModuleQuenboXelmar::SetDropDownHeight(ComboNian, 300);
  ModuleQuenboXelmar::SetDropDownHeight(ComboYue, 300);
}

void FormDravik::CreateCells() {
  auto copy = [](ClickLabel* original) {
    auto* cell = new ClickLabel(original->parentWidget());
    cell->setFont(original->font());
    cell->setPalette(original->palette());
    cell->setAutoFillBackground(original->autoFillBackground());
    cell->setAlignment(original->alignment());
    cell->setContentsMargins(original->contentsMargins());
    cell->resize(original->size());
    return cell;
  };
  const int rowPitch = LBDay_[0]->height() + LBDayNL_[0]->height();
  for (int c = 1; c < kCells; ++c) {
    LBDay_[size_t(c)] = copy(LBDay_[0]);
    LBDayNL_[size_t(c)] = copy(LBDayNL_[0]);
    LBDay_[size_t(c)]->setObjectName(QStringLiteral("LBDay(%1)").arg(c));
    LBDayNL_[size_t(c)]->setObjectName(QStringLiteral("LBDayNL(%1)").arg(c));
    LBDay_[size_t(c)]->move(LBDay_[0]->x() + LBDay_[0]->width() * (c % kColumns),
                            LBDay_[0]->y() + rowPitch * (c / kColumns));
    LBDayNL_[size_t(c)]->move(LBDayNL_[0]->x() + LBDayNL_[0]->width() * (c % kColumns),
                              LBDayNL_[0]->y() + rowPitch * (c / kColumns));
    LBDay_[size_t(c)]->show();
    LBDayNL_[size_t(c)]->show();
  }
}

void FormDravik::ConnectCells() {
  for (int c = 0; c < kCells; ++c) {
    Picture1->WatchWheel(LBDay_[size_t(c)]);
    Picture1->WatchWheel(LBDayNL_[size_t(c)]);
    connect(LBDay_[size_t(c)], &ClickLabel::clicked, this, [this, c] {
      SelectDay(int16_t(c));
      FocusGrid();
    });
    connect(LBDayNL_[size_t(c)], &ClickLabel::clicked, this, [this, c] {
      SelectDay(int16_t(c));
      FocusGrid();
    });
    // A double-click opens the details of its day (a cell outside the month
    // changes nothing and opens nothing).
    for (ClickLabel* label : {LBDay_[size_t(c)], LBDayNL_[size_t(c)]})
      connect(label, &ClickLabel::doubleClicked, this, [this, c] {
        if (!view_.CellDay(c)) return;
        SelectDay(int16_t(c));
        FocusGrid();
        OpenDetails();
      });
  }
}

void FormDravik::FillMonthGrid(const QString& yearText, const QString& monthText) {
  // The month named by the caller's texts, shown with no day selected.
  bool yearOk = false, monthOk = false;
  const int year = yearText.trimmed().toInt(&yearOk);
  const int month = monthText.trimmed().toInt(&monthOk);
  if (!yearOk || !monthOk || month < 1 || month > 12 ||
      !view_.ShowMonth(std::chrono::year{year} / std::chrono::month{unsigned(month)})) {
    qWarning("FormDravik::FillMonthGrid: \"%s\"-\"%s\" is no month of the calendar; the grid stays",
             qUtf8Printable(yearText), qUtf8Printable(monthText));
    return;
  }
  ShowView();
}

void FormDravik::SelectDay(int16_t c) {
  if (view_.SelectCell(c)) ShowView();  // a cell outside the month changes nothing
}

void FormDravik::ChooseMonth(std::chrono::year_month month) {
  if (view_.ShowMonthFromFirst(month)) ShowView();
}

void FormDravik::ShowView() {
  {
    // The selectors follow the view; setting them is no choice of the user's.
    const QSignalBlocker blockYears(ComboNian), blockMonths(ComboYue);
    ComboNian->setCurrentIndex(int(view_.ShownMonth().year()) - int(wannianli::FirstYear));
    ComboYue->setCurrentIndex(int(unsigned(view_.ShownMonth().month())) - 1);
  }
  if (laidOutGrid_ != view_.GridRevision() || laidOutMarks_ != HolidayMarksShown()) LayOutGrid();
  LayOutSelection();
  LayOutDetails();
}

void FormDravik::LayOutGrid() {
  laidOutGrid_ = view_.GridRevision();
  laidOutMarks_ = HolidayMarksShown();
  std::array<QString, kCells> names;
  for (int c = 0; c < kCells; ++c) {
    const MonthGridCell& cell = view_.Grid().cells[size_t(c)];
    LBDay_[size_t(c)]->setText(cell.dayText);
    LBDayNL_[size_t(c)]->setText(cell.lunarText);
    const QString tip = view_.CellTooltip(c);
    LBDay_[size_t(c)]->setToolTip(tip);
    LBDayNL_[size_t(c)]->setToolTip(tip);
    names[size_t(c)] = view_.CellName(c, HolidayMarksShown());
  }
  if (!Grid) return;
  Grid->setAccessibleDescription(GridDescription(view_.Script()));
  Grid->SetCells(names, view_.TodayCell(), view_.SelectedCell());
}

void FormDravik::LayOutSelection() {
  const int selected = view_.SelectedCell();
  const int today = view_.TodayCell();
  const std::optional<DayPanel>& panel = view_.Panel();
  for (int c = 0; c < kCells; ++c) {
    const QRgb background = c != selected ? kWhite : panel && panel->isToday ? kToday : kSelected;
    // On the orange or green of the selection the blue number and a red term
    // or festival keep their hue, darkened until they read at 7:1: dark
    // enough to stand apart from the green by lightness alone, for eyes that
    // do not tell red from green.  Elsewhere they keep their colours on white.
    const QRgb text = view_.Grid().cells[size_t(c)].red ? kRed : kBlack;
    const bool onSelection = c == selected;
    SetCellColours(LBDay_[size_t(c)], onSelection ? ReadableOn(kBlue, background, kSelectionContrast) : kBlue,
                   background);
    SetCellColours(LBDayNL_[size_t(c)], onSelection ? ReadableOn(text, background, kSelectionContrast) : text,
                   background);
    // The selected day's number is bold: a mark that is no colour.
    if (QFont number = LBDay_[size_t(c)]->font(); number.bold() != (c == selected)) {
      number.setBold(c == selected);
      LBDay_[size_t(c)]->setFont(number);
    }
  }
  if (Grid) {
    // 休 in green and 班 in red-brown in the cell's corner, darkened on the
    // colours of the selection until they read (4.5:1); none when the menu
    // turned them off.
    std::array<CalendarGrid::HolidayMark, kCells> marks;
    const bool showMarks = HolidayMarksShown();
    for (int c = 0; showMarks && c < kCells; ++c) {
      const HolidayMark holiday = view_.Grid().cells[size_t(c)].holiday;
      if (holiday == HolidayMark::None) continue;
      const QRgb background = c != selected ? kWhite : panel && panel->isToday ? kToday : kSelected;
      const bool off = holiday == HolidayMark::OffDay;
      marks[size_t(c)] = {Tr(off ? "休" : "班"), ReadableOn(off ? kOffDayMark : kWorkDayMark, background)};
    }
    Grid->SetHolidayMarks(marks);
    // Today's mark in a darker orange than a selected today's, darkened on
    // that orange until it stands out (3:1, as a mark that is no text).
    Grid->SetTodayMarkColour(ReadableOn(kTodayMark, today == selected ? kToday : kWhite, 3.0));
    Grid->SetToday(today);
    Grid->SetSelected(selected);
  }
  // With no day selected the panel keeps the last day it described.
  if (panel) ShowPanel(*panel);
  emit viewShown();
}

void FormDravik::ShowPanel(const DayPanel& panel) {
  // The one place where the panel's texts meet the window's labels.
  SetLabelText(Lb选定日, panel.date);
  SetLabelText(Lb年代, panel.lunarDate);
  SetLabelText(Lb年月日, panel.pillars);
  SetLabelText(Lb纳音, panel.nayin);
  SetLabelText(Lb时辰顺序, panel.doubleHours);
  Text干支->setText(panel.ganzhiNow);
  Text干支->setCursorPosition(0);
  // A screen reader reads each text with what it is.
  for (const auto& [label, caption] :
       {std::pair{Lb选定日, "所选日期：%1"}, std::pair{Lb年代, "农历：%1"}, std::pair{Lb年月日, "干支：%1"},
        std::pair{Lb纳音, "纳音：%1"}, std::pair{Lb时辰顺序, "十二时辰：%1"}})
    label->setAccessibleName(Tr(caption).arg(label->text()));
  LayOutPanel();
}

void FormDravik::LayOutPanel() {
  // Down: the date's line goes up as far as the ink of its texts (the
  // parentheses of the year's animal reach below the em box) comes within two
  // pixels of the double-hours' line below it, so that a blank row of pixels
  // stays between them at every scale.
  const std::array<QLabel*, 3> firstLine{Lb选定日, Lb年代, Lb年月日};
  for (QLabel* label : firstLine) label->move(label->x(), label->property(kPlacedTop).toInt());
  qreal firstBottom = 0;
  for (QLabel* label : firstLine) firstBottom = qMax(firstBottom, InkRows(label).second);
  const int up = qMax(0, qCeil(firstBottom - (InkRows(Lb时辰顺序).first - 2)));
  for (QLabel* label : firstLine) label->move(label->x(), label->y() - up);
  // Across: the stems and branches follow the lunar date where a long one
  // (闰十一月) would run into them, a blank's width after it.
  const int gap = Lb年代->fontMetrics().horizontalAdvance(u' ');
  Lb年月日->move(qMax(Px(4080), Lb年代->geometry().right() + 1 + gap), Lb年月日->y());
}

QDate FormDravik::SelectedDate() const {
  const std::optional<std::chrono::sys_days> day = view_.Selected();
  return day ? ToQDate(*day) : QDate();
}

void FormDravik::GoToToday() {
  if (view_.GoToToday()) ShowView();
}

void FormDravik::RefreshMonthView() { ChooseMonth(view_.ShownMonth()); }

void FormDravik::ShowDate(QDate date) {
  if (date.isValid() && view_.SelectDay(ToSysDays(date))) ShowView();
}

void FormDravik::TickClock() {
  const ModuleQuenboXelmar::LocalDateTime now = ModuleQuenboXelmar::LocalNow();
  const bool moved = view_.SetNow(now);
  clockShown_ = true;
  ShowClock();
  if (moved) ShowView();
}

void FormDravik::ShowClock() {
  SetLabelText(LBNow, ClockText(view_.Now(), view_.Script()));
  // A screen reader hears the clock's name change once a minute, not with
  // every second the label shows.
  const QString name = ClockMinuteText(view_.Now(), view_.Script());
  if (LBNow->accessibleName() != name) LBNow->setAccessibleName(name);
}

QString FormDravik::Tr(const char* source) const { return WindowText(source, view_.Script()); }

void FormDravik::ShowWindowTexts() {
  // The captions and tooltips of the layout; sample values stay for the
  // window to replace, and the clock, once it has ticked, shows the time.
  for (const ControlSpec& spec : kLayout) {
    auto* widget = findChild<QWidget*>(QString::fromUtf8(spec.name));
    if (!widget) continue;
    if (*spec.tooltip) widget->setToolTip(Tr(spec.tooltip));
    if (!*spec.text || spec.sample || (widget == LBNow && clockShown_)) continue;
    if (auto* label = qobject_cast<QLabel*>(widget))
      SetLabelText(label, Tr(spec.text));
    else if (auto* button = qobject_cast<QPushButton*>(widget))
      button->setText(Tr(spec.text));
  }
  if (clockShown_) ShowClock();
  // The footer: the maker's credit line and the link to the web page.
  SetLabelText(findChild<QLabel*>(QStringLiteral("Label2")), Tr(Credits::CreditLine));
  SetLabelText(Label4, Tr(Credits::LinkCaption) + Credits::WebAddress);
  ShowAccessibleTexts();
}

bool FormDravik::event(QEvent* event) {
  // The desktop changed its colours (to a dark or a high-contrast theme): the
  // window chooses its palette again.
  if (event->type() == QEvent::ApplicationPaletteChange) UseDesignPalette();
  return QWidget::event(event);
}

void FormDravik::UseDesignPalette() {
  // Set whole, every role, so that a change of the desktop's palette reaches
  // the window only through this choice.
  QPalette chosen = DesignPalette(QApplication::palette());
  chosen.setResolveMask(~QPalette::ResolveMask(0));
  setPalette(chosen);
  // The tooltips of the cells and controls are the window's: they read as
  // the window does.
  if (QToolTip::palette() != chosen) QToolTip::setPalette(chosen);
}

void FormDravik::MoveSelection(int key, Qt::KeyboardModifiers modifiers) {
  bool moved = false;
  const bool control = modifiers & Qt::ControlModifier;
  switch (key) {
    case Qt::Key_Left:
      moved = view_.MoveDays(-1);
      break;
    case Qt::Key_Right:
      moved = view_.MoveDays(1);
      break;
    case Qt::Key_Up:
      moved = view_.MoveWeeks(-1);
      break;
    case Qt::Key_Down:
      moved = view_.MoveWeeks(1);
      break;
    case Qt::Key_PageUp:
      moved = view_.MoveMonths(-1);
      break;
    case Qt::Key_PageDown:
      moved = view_.MoveMonths(1);
      break;
    case Qt::Key_Home:
      moved = control ? view_.SelectFirstDayOfMonth() : view_.GoToToday();
      break;
    case Qt::Key_End:
      moved = view_.SelectLastDayOfMonth();
      break;
    default:
      return;
  }
  if (moved) ShowView();  // past the calendar's first or last day nothing moves
}

void FormDravik::keyPressEvent(QKeyEvent* event) {
  // Esc that no control of the window used closes the details view, wherever
  // the focus is in the window (Enter leaves it in the grid).
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && details_ && details_->isVisible()) {
    details_->reject();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
