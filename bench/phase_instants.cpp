// Prints the universal reckoning's Moon phases in TT, one line per phase:
// year, quarter (0 new moon, 1 first quarter, 2 full moon, 3 last quarter),
// Julian Ephemeris Day; every `stride`-th lunation from the first of FIRST_YEAR
// to the last of LAST_YEAR.  Read by scripts/measure_moon_phases.py, which
// compares them with DE431.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "new_moons.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: phase_instants FIRST_YEAR LAST_YEAR [STRIDE]\n");
    return 2;
  }
  const int first = std::atoi(argv[1]), last = std::atoi(argv[2]);
  const int stride = argc == 4 ? std::atoi(argv[3]) : 1;
  if (stride < 1 || first > last) {
    std::fprintf(stderr, "phase_instants: no such range\n");
    return 2;
  }
  // Lunation 0 is the new moon of 2000 January 6; 12.3685 lunations a year.
  const long begin = std::lround(std::floor((first - 2000) * 12.3685));
  const long end = std::lround(std::ceil((last + 1 - 2000) * 12.3685));
  for (long k = begin; k < end; k += stride)
    for (int quarter = 0; quarter < 4; ++quarter) {
      const double tt = ModuleQuenboXelmar::MoonPhaseOn(static_cast<double>(k), quarter,
                                                        ModuleQuenboXelmar::TimeScale::ObservedUniversal);
      std::printf("%.0f %d %.9f\n", std::floor(2000.0 + (tt - 2451545.0) / 365.25), quarter, tt);
    }
  return 0;
}
