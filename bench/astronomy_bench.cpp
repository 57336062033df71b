#include <benchmark/benchmark.h>

#include "reference.h"
#include "solar_longitude.h"

using namespace ModuleQuenboXelmar;

// One evaluation of the apparent solar longitude, the hot path of the solar-term
// search (the library's one-pass evaluation); the instant moves a little each
// time, as in a search.
static void BM_SolarLongitudeFromWinterSolstice(benchmark::State& state) {
  double jd = 2456293.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(detail::SampleSolarLongitude(jd));
    jd += 0.37;
    if (jd > 2456293.5 + 366.0) jd -= 366.0;
  }
}
BENCHMARK(BM_SolarLongitudeFromWinterSolstice);

// The 106-term IAU 1980 nutation series, as the reference evaluates it.
static void BM_NutationAngles(benchmark::State& state) {
  double T = 0.13;
  for (auto _ : state) {
    double dpsi = 0.0;
    double deps = 0.0;
    NutationAngles(T, dpsi, deps);
    benchmark::DoNotOptimize(dpsi);
    benchmark::DoNotOptimize(deps);
    T += 1e-5;
  }
}
BENCHMARK(BM_NutationAngles);
