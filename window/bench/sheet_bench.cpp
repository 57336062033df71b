// Timings of the calendar on paper: the sheet of a year (365 days described
// and written), drawing it into a PDF in memory, and the whole of
// wannianli --pdf's work for a year and for twelve month pages.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "sheet_output.h"

namespace {

void YearSheetOfTexts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(YearSheet(2027, SheetChoices{}, wannianli::Holidays()));
}
BENCHMARK(YearSheetOfTexts)->Unit(benchmark::kMillisecond);

void YearSheetDrawnIntoPdf(benchmark::State& state) {
  const std::vector<CalendarSheet> sheets{YearSheet(2027, SheetChoices{}, wannianli::Holidays())};
  SheetRequest request;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(SheetPageLayout(request));
    if (!PaintSheets(writer, sheets, wannianli::Script::Simplified)) state.SkipWithError("cannot draw");
  }
}
BENCHMARK(YearSheetDrawnIntoPdf)->Unit(benchmark::kMillisecond);

void WritePdf(benchmark::State& state, SheetRequest::Form form) {
  QTemporaryDir directory;
  SheetRequest request;
  request.year = 2027;
  request.form = form;
  for (auto _ : state)
    if (!WriteSheetPdf(directory.filePath(QStringLiteral("sheet.pdf")), request, wannianli::Holidays()).isEmpty())
      state.SkipWithError("cannot write");
}
BENCHMARK_CAPTURE(WritePdf, Year, SheetRequest::Form::Year)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, EveryMonth, SheetRequest::Form::EveryMonth)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
