#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "month_summary.h"

using namespace ModuleQuenboXelmar;

// One month's text records, the year already computed by the library.
static void BM_MonthSummary_Cached(benchmark::State& state) {
  std::vector<std::string> summary;
  MonthSummary(2012, 5, summary);  // the library computes the year once
  for (auto _ : state) {
    MonthSummary(2012, 5, summary);
    benchmark::DoNotOptimize(summary.data());
  }
}
BENCHMARK(BM_MonthSummary_Cached)->Unit(benchmark::kMicrosecond);
