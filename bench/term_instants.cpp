// Prints the universal reckoning's solar-term instants in TT, one line per
// term: year, index (0 小寒 .. 23 冬至), Julian Ephemeris Day.  Read by
// scripts/measure_solar_terms.py, which compares them with DE431.
#include <cstdio>
#include <cstdlib>

#include "solar_terms.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: term_instants FIRST_YEAR LAST_YEAR\n");
    return 2;
  }
  const int first = std::atoi(argv[1]), last = std::atoi(argv[2]);
  for (int year = first; year <= last; ++year)
    for (int i = 0; i < 24; ++i)
      std::printf(
          "%d %d %.9f\n", year, i,
          ModuleQuenboXelmar::SolarTermInstant(year, i, ModuleQuenboXelmar::TimeScale::ObservedUniversal).dynamical);
  return 0;
}
