#include <benchmark/benchmark.h>

#include <vector>

#include "day_numbers.h"
#include "new_moons.h"

using namespace ModuleQuenboXelmar;

static void BM_NewMoonsBetween_OneYear(benchmark::State& state) {
  std::vector<double> list;
  for (auto _ : state) {
    NewMoonsBetween(JulianDayFromDate(2012, 1, 1, 0), JulianDayFromDate(2012, 12, 31, 23.999), list);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_NewMoonsBetween_OneYear);
