// wannianli: the calendar window.
//   wannianli                    opens the window
//   wannianli --screenshot FILE  opens it, waits until it is painted and the
//                                clock has ticked, saves a picture of it to
//                                FILE (PNG) and quits
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "form_dravik.h"
#include "pictures.h"

namespace {

// Calls `then` once after the first paint of the watched widget.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* watched, std::function<void()> then) : then_(std::move(then)) { watched->installEventFilter(this); }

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

int Usage(const char* problem) {
  std::fprintf(stderr, "wannianli: %s\nusage: wannianli [--screenshot FILE.png]\n", problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("wannianli"));
  QApplication::setWindowIcon(CalendarIcon());

  QString screenshotPath;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == u"--screenshot") {
      if (i + 1 >= arguments.size()) return Usage("--screenshot needs a file name");
      screenshotPath = arguments[++i];
    } else {
      return Usage(qPrintable(QStringLiteral("unknown argument '%1'").arg(arguments[i])));
    }
  }

  FormDravik window;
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
