// wannianli: the calendar window.
//   wannianli                    opens the window
//   wannianli --ut               reckons the calendar in universal time (with
//                                ΔT) for this run, as the grid's menu item
//                                按世界时（ΔT）推算 does
//   wannianli --historical       reckons the calendar as printed (the almanacs
//                                to 1928, universal time after) for this run,
//                                as the menu item 按历史历书 does; refused
//                                together with --ut
//   wannianli --script=traditional|simplified
//                                writes the window in traditional or
//                                simplified characters for this run, whatever
//                                the locale or the grid's menu chose
//   wannianli --screenshot FILE  opens it, waits until it is painted and the
//                                clock has ticked, saves a picture of it to
//                                FILE (PNG) and quits
//   wannianli --pdf FILE --year YEAR [--month M | --months] [--paper a4|a3]
//             [--landscape] [--traditional] [--ut | --historical]
//                                writes the year on one page (or a month, or
//                                every month on a page of its own) to a PDF
//                                file without opening a window
//   wannianli --version, --help  print the version or the usage and quit,
//                                without opening a window (no display needed)
// For tests and pictures, the environment variable WANNIANLI_TODAY=yyyy-mm-dd
// makes the clock read that date (with the real time of day), and
// WANNIANLI_TODAY=yyyy-mm-ddThh:mm:ss stands it still at that moment.
#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <variant>

#include "form_dravik.h"
#include "local_clock.h"
#include "pdf_command.h"
#include "pictures.h"
#include "window_script.h"

namespace {

// Calls `then` once after the first paint of the watched widget.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* watched, std::function<void()> then) : then_(std::move(then)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, std::exchange(then_, {}));
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

constexpr const char* kUsage =
    "usage: wannianli [--ut | --historical] [--script=traditional|simplified] [--screenshot FILE.png] | --version | "
    "--help\n"
    "       wannianli --pdf FILE --year YEAR [--month M | --months] [--paper a4|a3] [--landscape] [--traditional]\n"
    "                 [--ut | --historical]\n";

int Usage(const char* problem) {
  std::fprintf(stderr, "wannianli: %s\n%s", problem, kUsage);
  return 2;
}

constexpr const char* kTwoReckonings = "--ut and --historical choose different reckonings; give one of them";

// --version and --help answer before the window system is asked for a
// display, so they work anywhere, and so is --ut refused beside
// --historical.  Nothing when all is well.
std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
  bool universal = false, historical = false;
  for (int i = 1; i < argc; ++i) {
    universal = universal || std::string_view(argv[i]) == "--ut";
    historical = historical || std::string_view(argv[i]) == "--historical";
  }
  if (universal && historical) return Usage(kTwoReckonings);
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") return std::printf("wannianli %s\n", WANNIANLI_VERSION) < 0 ? 1 : 0;
    if (argument == "--help" || argument == "-h")
      return std::printf("%sOpens the calendar window; see wannianli(1).\n", kUsage) < 0 ? 1 : 0;
  }
  return std::nullopt;
}

// WANNIANLI_TODAY: the clock stands on that date, its time of day running
// unless one is given.  False for a text that is no date of the calendar.
bool FixToday(const char* text) {
  const std::optional<wannianli::DateAndTime> today = wannianli::ParseDateAndTime(text);
  if (!today || !wannianli::InRange(std::chrono::year_month_day{today->day}.year())) return false;
  ModuleQuenboXelmar::FixLocalNow(today->day, today->timeOfDay);
  return true;
}

// What the arguments of a run choose.
struct Choices {
  QString screenshotPath;
  std::optional<wannianli::Reckoning> reckoning;
  std::optional<wannianli::Script> script;
};

// The choices of the arguments; the exit status of a usage message when they
// are wrong.
std::variant<Choices, int> ReadArguments(const QStringList& arguments) {
  Choices choices;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == u"--ut" || arguments[i] == u"--historical") {
      const wannianli::Reckoning chosen =
          arguments[i] == u"--ut" ? wannianli::Reckoning::Universal : wannianli::Reckoning::Historical;
      if (choices.reckoning && *choices.reckoning != chosen) return Usage(kTwoReckonings);
      choices.reckoning = chosen;
    } else if (arguments[i].startsWith(u"--script=")) {
      choices.script = ParseScriptName(arguments[i].section(u'=', 1));
      if (!choices.script) return Usage("--script takes traditional or simplified");
    } else if (arguments[i] == u"--screenshot") {
      if (i + 1 >= arguments.size()) return Usage("--screenshot needs a file name");
      choices.screenshotPath = arguments[++i];
    } else {
      return Usage(qPrintable(QStringLiteral("unknown argument '%1'").arg(arguments[i])));
    }
  }
  return choices;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = AnswerWithoutWindow(argc, argv)) return *status;
  if (const std::optional<int> status = RunPdfCommand(argc, argv)) return *status;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("wannianli"));
  QApplication::setOrganizationName(QStringLiteral("wannianli"));
  QApplication::setWindowIcon(CalendarIcon());

  const std::variant<Choices, int> read = ReadArguments(QApplication::arguments());
  if (const int* status = std::get_if<int>(&read)) return *status;
  const auto& [screenshotPath, reckoning, script] = std::get<Choices>(read);

  if (const char* today = std::getenv(ModuleQuenboXelmar::kTodayVariable); today && *today && !FixToday(today))
    return Usage(qPrintable(QStringLiteral("%1 '%2' is no date yyyy-mm-dd or yyyy-mm-ddThh:mm:ss of the years %3 to %4")
                                .arg(QString::fromUtf8(ModuleQuenboXelmar::kTodayVariable), QString::fromUtf8(today))
                                .arg(int(wannianli::FirstYear))
                                .arg(int(wannianli::LastYear))));

  FormDravik window;
  if (reckoning) window.SetTimeScale(*reckoning, /*remember=*/false);
  if (script) window.SetScript(*script, /*remember=*/false);
  // Qt's own texts (the buttons of dialogs, the text boxes' Undo/Cut/Copy/
  // Paste menu) in the window's script, from the Qt installation's
  // translations where they are installed.
  QTranslator qtTexts;
  if (qtTexts.load(window.Script() == wannianli::Script::Traditional ? QStringLiteral("qtbase_zh_TW")
                                                                     : QStringLiteral("qtbase_zh_CN"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  int status = 0;
  std::unique_ptr<FirstPaint> watcher;
  if (!screenshotPath.isEmpty()) {
    watcher = std::make_unique<FirstPaint>(&window, [&] {
      // Wait past the first clock tick so that the clock shows the time.
      QTimer::singleShot(1200, &window, [&] {
        if (!window.grab().save(screenshotPath, "PNG")) {
          std::fprintf(stderr, "wannianli: cannot write %s\n", qPrintable(screenshotPath));
          status = 1;
        }
        QApplication::quit();
      });
    });
  }
  window.show();
  const int code = QApplication::exec();
  return status != 0 ? status : code;
}
