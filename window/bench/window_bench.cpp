// Timings of the window on Qt's offscreen platform: start-up to the first
// painted window, a change of year in the year box (year table rebuilt, grid
// filled, the 1st selected) and its parts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "drop_down_list.h"
#include "form_dravik.h"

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

// The window as the timings below begin with it: shown and laid out.
void ShowWindow(FormDravik& form) {
  form.show();
  QApplication::processEvents();
}

// Choices of the years first .. last in turn in the year box, one an
// iteration.
void ChooseEachYear(benchmark::State& state, FormDravik& form, int first, int last) {
  int year = first;
  for (auto _ : state) {
    form.ComboNian->setCurrentText(QString::number(year));
    year = year == last ? first : year + 1;
  }
}

void ChangeOfYear(benchmark::State& state) {
  FormDravik form;
  ShowWindow(form);
  // Alternate between two years so every change rebuilds the table.
  ChooseEachYear(state, form, 2012, 2013);
  state.counters["builds"] = form.yearTable().BuildCount();
}
BENCHMARK(ChangeOfYear)->Unit(benchmark::kMillisecond);

// The same through years whose calendar is not kept from before: the
// astronomy of each year included.
void ChangeOfYearComputed(benchmark::State& state) {
  FormDravik form;
  ShowWindow(form);
  ChooseEachYear(state, form, 1900, 2100);
}
BENCHMARK(ChangeOfYearComputed)->Unit(benchmark::kMillisecond);

// The parts of a change of year: the grid of another month, then a day of it
// selected, with the year table held.
void FillMonthGridOnly(benchmark::State& state) {
  FormDravik form;
  ShowWindow(form);
  const QString year = QString::number(int(form.View().ShownMonth().year()));
  int i = 0;
  for (auto _ : state) form.FillMonthGrid(year, ++i % 2 ? QStringLiteral("4") : QStringLiteral("5"));
}
BENCHMARK(FillMonthGridOnly)->Unit(benchmark::kMicrosecond);

void SelectDayOnly(benchmark::State& state) {
  FormDravik form;
  ShowWindow(form);
  const int first = form.SelectedCell();
  int i = 0;
  for (auto _ : state) form.SelectDay(int16_t(first + (++i % 2 ? 1 : 0)));
}
BENCHMARK(SelectDayOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
