#include <benchmark/benchmark.h>

#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

// The days of the years first .. last in turn, one year an iteration, in a
// reckoning.
static void DaysOfEachYear(benchmark::State& state, int first, int last, Reckoning reckoning) {
  int y = first;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DaysOf(year{y}, reckoning).data());
    y = y == last ? first : y + 1;
  }
}

// What `look` says of the days of 2024 in turn, one day an iteration, the
// year already computed after the first.
template <typename Look>
static void EachDayOf2024(benchmark::State& state, Look look) {
  sys_days day{2024y / 1 / 1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(look(day));
    day = day == sys_days{2024y / 12 / 31} ? sys_days{2024y / 1 / 1} : day + days{1};
  }
}

// Every iteration asks for a year the library has not kept (it keeps the last
// sixteen): the lunar year and its days are computed.
static void BM_DaysOf_Cold(benchmark::State& state) { DaysOfEachYear(state, 1900, 2100, Reckoning::Dynamical); }
BENCHMARK(BM_DaysOf_Cold)->Unit(benchmark::kMicrosecond);

// The same in universal time: each term and new moon finished on the modern
// Sun and Moon.
static void BM_DaysOf_Cold_Universal(benchmark::State& state) {
  DaysOfEachYear(state, 1900, 2100, Reckoning::Universal);
}
BENCHMARK(BM_DaysOf_Cold_Universal)->Unit(benchmark::kMicrosecond);

// The same with the years taken 53 apart (1900, 1953, 2006, 2059, 1911, ...),
// so that no year finds the new moons of its neighbour already finished.
static void BM_DaysOf_Cold_Universal_Scattered(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DaysOf(year{1900 + i}, Reckoning::Universal).data());
    i = (i + 53) % 201;
  }
}
BENCHMARK(BM_DaysOf_Cold_Universal_Scattered)->Unit(benchmark::kMicrosecond);

// The same for the printed calendars of 1600-1928: read from the library's
// table instead of computed.
static void BM_DaysOf_Cold_Printed(benchmark::State& state) {
  DaysOfEachYear(state, 1600, 1928, Reckoning::Historical);
}
BENCHMARK(BM_DaysOf_Cold_Printed)->Unit(benchmark::kMicrosecond);

// Lunar dates of days of a year already computed.
static void BM_ToLunar_Warm(benchmark::State& state) {
  EachDayOf2024(state, [](sys_days day) { return ToLunar(day); });
}
BENCHMARK(BM_ToLunar_Warm);

// Gregorian days of the lunar dates of the lunar year 2024, its years already
// computed: the late days of each month, where a scan of the days would walk
// furthest.
static void BM_ToGregorian_Warm(benchmark::State& state) {
  const std::vector<LunarMonthSpan> months = MonthsOf(2024);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToGregorian({2024, months[i].month, 29}));
    i = (i + 1) % months.size();
  }
}
BENCHMARK(BM_ToGregorian_Warm);

// The description of a day of a year already computed.
static void BM_Describe_Warm(benchmark::State& state) {
  EachDayOf2024(state, [](sys_days day) { return Describe(day); });
}
BENCHMARK(BM_Describe_Warm);

// The stems-and-branches search over every year of the range.
static void BM_FindDays_WholeRange(benchmark::State& state) {
  const Ganzhi y = *ParseGanzhi("壬辰"), m = *ParseGanzhi("壬子"), d = *ParseGanzhi("丙辰");
  for (auto _ : state) benchmark::DoNotOptimize(FindDays({y, m, d}, FirstDay, LastDay).size());
}
BENCHMARK(BM_FindDays_WholeRange)->Unit(benchmark::kMillisecond);

// The almanac of a day of a year already computed: the duties, spirits,
// mansion, pentad, 数九 and 三伏 from the year's terms, and the Moon's phases
// near the day from the series.
static void BM_AlmanacOf_Warm(benchmark::State& state) {
  EachDayOf2024(state, [](sys_days day) { return AlmanacOf(day); });
}
BENCHMARK(BM_AlmanacOf_Warm);

// The Moon's phases of a year.
static void BM_MoonPhasesBetween_OneYear(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(MoonPhasesBetween(sys_days{2024y / 1 / 1}, sys_days{2024y / 12 / 31}).data());
}
BENCHMARK(BM_MoonPhasesBetween_OneYear)->Unit(benchmark::kMicrosecond);
