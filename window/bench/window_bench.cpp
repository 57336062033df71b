// Timings of the window on Qt's offscreen platform: start-up to the first
// painted window, and a change of year in the year box (year table rebuilt,
// grid filled, the 1st selected).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "form_dravik.h"
#include "drop_down_list.h"

namespace {

// Notes the first paint of the window.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void StartUpToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    FormDravik form;
    PaintWatch watch;
    form.installEventFilter(&watch);
    form.show();
    while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
    state.PauseTiming();
    form.close();
    form.removeEventFilter(&watch);
    state.ResumeTiming();
  }
}
BENCHMARK(StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

void ChangeOfYear(benchmark::State& state) {
  FormDravik form;
  form.show();
  QApplication::processEvents();
  int i = 0;
  for (auto _ : state) {
    // Alternate between two years so every change rebuilds the table.
    form.ComboNian->setCurrentText(++i % 2 ? QStringLiteral("2013") : QStringLiteral("2012"));
  }
  state.counters["builds"] = form.yearTable().BuildCount();
}
BENCHMARK(ChangeOfYear)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
