#include <benchmark/benchmark.h>

#include "lunar_year.h"
#include "solar_terms.h"

using namespace ModuleQuenboXelmar;

// The 25 term searches of a year (the solstice before it and its 24 terms),
// with the evaluations of the apparent solar longitude they take per year.
static void BM_SolarTermSearches_Year(benchmark::State& state) {
  int year = 1900;
  long evaluations = 0;
  long years = 0;
  for (auto _ : state) {
    for (int i = -1; i < 24; ++i) {
      const auto found = i < 0 ? FindSolarTerm(year - 1, 23) : FindSolarTerm(year, i);
      benchmark::DoNotOptimize(found.instant);
      evaluations += found.evaluations;
    }
    ++years;
    year = year == 2100 ? 1900 : year + 1;
  }
  state.counters["evaluations_per_year"] = static_cast<double>(evaluations) / static_cast<double>(years);
}
BENCHMARK(BM_SolarTermSearches_Year)->Unit(benchmark::kMicrosecond);

// The lunar years 1700 to 2200, each once: the side-by-side script in
// bench/peer times the same years with the nearest peer.
static void BM_LunarYearOf_1700to2200(benchmark::State& state) {
  for (auto _ : state) {
    for (int year = 1700; year <= 2200; ++year) benchmark::DoNotOptimize(LunarYearOf(year).NewMoons.data());
  }
}
BENCHMARK(BM_LunarYearOf_1700to2200)->Unit(benchmark::kMillisecond);

// Every lunar year the calendar offers, 1600 to 9999, in one pass.
static void BM_LunarYearOf_AllYears(benchmark::State& state) {
  for (auto _ : state) {
    for (int year = 1600; year <= 9999; ++year) benchmark::DoNotOptimize(LunarYearOf(year).NewMoons.data());
  }
}
BENCHMARK(BM_LunarYearOf_AllYears)->Unit(benchmark::kMillisecond)->Iterations(1);
