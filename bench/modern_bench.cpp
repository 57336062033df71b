#include <benchmark/benchmark.h>
#include <erfa.h>

#include "constants.h"
#include "erfa_series.h"
#include "modern_moon.h"
#include "modern_sun.h"

using namespace ModuleQuenboXelmar;

// One evaluation each of what the universal reckoning finishes its instants
// with, the instant moving a little each time; ERFA's own routines beside the
// library's one-pass evaluation of the same series.
template <typename Evaluate>
static void AtMovingInstants(benchmark::State& state, Evaluate evaluate) {
  double jde = 2460310.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluate(jde));
    jde += 14.77;
    if (jde > 2460310.5 + 3650.0) jde -= 3650.0;
  }
}

static void BM_Epv00(benchmark::State& state) {
  AtMovingInstants(state, [](double jde) {
    double pvh[2][3], pvb[2][3];
    eraEpv00(J2000, jde - J2000, pvh, pvb);
    return pvh[0][0];
  });
}
BENCHMARK(BM_Epv00);

static void BM_EarthHeliocentric(benchmark::State& state) {
  AtMovingInstants(state, [](double jde) { return EarthHeliocentric(jde).position[0]; });
}
BENCHMARK(BM_EarthHeliocentric);

static void BM_Nut06a(benchmark::State& state) {
  AtMovingInstants(state, [](double jde) {
    double dpsi = 0.0, deps = 0.0;
    eraNut06a(J2000, jde - J2000, &dpsi, &deps);
    return dpsi;
  });
}
BENCHMARK(BM_Nut06a);

static void BM_Nutation06aLongitude(benchmark::State& state) {
  AtMovingInstants(state, [](double jde) { return Nutation06aLongitude(jde); });
}
BENCHMARK(BM_Nutation06aLongitude);

static void BM_SunMeanApparentLongitude(benchmark::State& state) {
  AtMovingInstants(state, [](double jde) { return SunMeanApparentLongitude(jde); });
}
BENCHMARK(BM_SunMeanApparentLongitude);

static void BM_MoonMeanApparentLongitude(benchmark::State& state) {
  AtMovingInstants(state, [](double jde) { return MoonMeanApparentLongitude(jde).longitude; });
}
BENCHMARK(BM_MoonMeanApparentLongitude);
