#include <benchmark/benchmark.h>

#include "calendar_text.h"
#include "conversions.h"
#include "date_search.h"
#include "year_table.h"

// The year tables of the years first .. last in turn, one an iteration.
static void BuildEachYearTable(benchmark::State& state, int first, int last) {
  YearTable table;
  int year = first;
  for (auto _ : state) {
    table.BuildYearTable(static_cast<int16_t>(year));
    benchmark::DoNotOptimize(table.List汇总().data());
    year = year == last ? first : year + 1;
  }
}

// A year table for a year not held, lunar-year computation included.
static void BM_BuildYearTable(benchmark::State& state) { BuildEachYearTable(state, 1900, 2100); }
BENCHMARK(BM_BuildYearTable)->Unit(benchmark::kMillisecond);

// The year table of every year the window offers, one after the other in one
// process, as the all-years test builds them.
static void BM_AllYearTables(benchmark::State& state) {
  for (auto _ : state) {
    YearTable table;
    for (int year = int(wannianli::FirstYear); year <= int(wannianli::LastYear); ++year) {
      table.BuildYearTable(static_cast<int16_t>(year));
      benchmark::DoNotOptimize(table.List汇总().data());
    }
  }
}
BENCHMARK(BM_AllYearTables)->Unit(benchmark::kMillisecond)->Iterations(1);

// A year table for a year whose days the calendar keeps from before: the
// texts alone.
static void BM_BuildYearTable_DaysKept(benchmark::State& state) { BuildEachYearTable(state, 2012, 2013); }
BENCHMARK(BM_BuildYearTable_DaysKept)->Unit(benchmark::kMicrosecond);

// The conversions in the calendar's own rule and simplified names.
struct Conversions final : DateConversions {
  wannianli::TimeScale Scale() const override { return wannianli::TimeScale::Dynamical; }
  wannianli::Script Script() const override { return wannianli::Script::Simplified; }
};

static void BM_SixCharacters(benchmark::State& state) {
  const Conversions conversions;
  conversions.获取公历的干支六字(QDate(2012, 12, 21));
  for (auto _ : state) benchmark::DoNotOptimize(conversions.获取公历的干支六字(QDate(2012, 12, 21)));
}
BENCHMARK(BM_SixCharacters)->Unit(benchmark::kMicrosecond);

static void Search(benchmark::State& state, QDate from, QDate to) {
  const Conversions conversions;
  for (auto _ : state)
    benchmark::DoNotOptimize(干支六字转公历日期(conversions, QStringLiteral("壬辰年 壬子月 丙辰日"), from, to));
}
BENCHMARK_CAPTURE(Search, InitialRange, QDate(1600, 1, 1), QDate(2100, 12, 31))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, WholeRange, ToQDate(wannianli::FirstDay), ToQDate(wannianli::LastDay))
    ->Unit(benchmark::kMillisecond);
