#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lunar_year.h"
#include "month_summary.h"

using namespace ModuleQuenboXelmar;

// A year not cached: every iteration asks for another year.
static void BM_ComputeLunarYear_Cold(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    ComputeLunarYear(year);
    benchmark::DoNotOptimize(LunarYearRecord.NewMoons.data());
    year = year == 2100 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_ComputeLunarYear_Cold)->Unit(benchmark::kMicrosecond);

static void BM_MonthSummary_Cached(benchmark::State& state) {
  std::vector<std::string> summary;
  ComputeLunarYear(2012);
  for (auto _ : state) {
    MonthSummary(2012, 5, summary);
    benchmark::DoNotOptimize(summary.data());
  }
}
BENCHMARK(BM_MonthSummary_Cached)->Unit(benchmark::kMicrosecond);

// Every lunar year the calendar offers, 1600 to 9999, in one pass.
static void BM_LunarYearOf_AllYears(benchmark::State& state) {
  for (auto _ : state) {
    for (int year = 1600; year <= 9999; ++year) benchmark::DoNotOptimize(LunarYearOf(year).NewMoons.data());
  }
}
BENCHMARK(BM_LunarYearOf_AllYears)->Unit(benchmark::kMillisecond)->Iterations(1);
