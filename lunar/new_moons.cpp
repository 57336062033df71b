#include "new_moons.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "constants.h"
#include "growable_array.h"
#include "modern_moon.h"
#include "wannianli/floor_mod.h"

namespace ModuleQuenboXelmar {

namespace {

double SinDegrees(double degrees) { return std::sin(NormalizedRadians(degrees)); }

// The lunation the first guess of a search divides by: a literal slightly
// different from SynodicMonth, which only decides how many corrections follow.
constexpr double GuessLunation = 29.53058853;

// Lunations in a Julian century: the series counts time T in centuries from
// the new moon of 2000 January 6 as k / 1236.85.
constexpr double LunationsPerCentury = 1236.85;

// The mean phase of lunation k (k + 0.25, + 0.5, + 0.75 for the first
// quarter, the full moon and the last quarter) and the arguments of its
// corrections, in degrees.
struct MeanPhase {
  double T, T2;  // Julian centuries from 2000.0, and its square
  double jde;    // the mean phase
  double E, E2;  // the eccentricity factor of the Earth's orbit, and its square
  double M, Mp, F, Om;
};

MeanPhase MeanPhaseOf(double k) {
  MeanPhase p;
  p.T = k / LunationsPerCentury;
  const double T = p.T;
  const double T2 = p.T2 = T * T;
  p.jde = MeanMoonPhase(k);
  p.E = 1.0 + T * (-0.002516 - 0.0000074 * T);
  p.E2 = p.E * p.E;
  p.M = 2.5534 + 29.10535669 * k + T2 * (-0.0000218 - 0.00000011 * T);
  p.Mp = 201.5643 + 385.81693528 * k + T2 * (0.0107438 + T * (0.00001239 - 0.000000058 * T));
  p.F = 160.7108 + 390.67050274 * k + T2 * (-0.0016341 + T * (-0.00000227 + 0.000000011 * T));
  p.Om = 124.7746 - 1.5637558 * k + T2 * (0.0020691 + 0.00000215 * T);
  return p;
}

// The planetary arguments A1 .. A14 and their terms, alike for every phase,
// added one by one.
void AddPlanetaryTerms(double k, double T2, double& jde) {
  struct PlanetaryTerm {
    double constant, perLunation, amplitude;
  };
  static constexpr PlanetaryTerm kPlanetary[14] = {
      {299.77, 0.107408, 0.000325},  {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
      {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.00011},  {141.74, 53.303771, 0.000062},
      {207.14, 2.453732, 0.00006},   {154.84, 7.30686, 0.000056},  {34.52, 27.261239, 0.000047},
      {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.00004},  {161.72, 24.198154, 0.000037},
      {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
  };
  for (int i = 0; i < 14; ++i) {
    double argument = kPlanetary[i].constant + kPlanetary[i].perLunation * k;
    if (i == 0) argument -= 0.009173 * T2;
    jde += kPlanetary[i].amplitude * SinDegrees(argument);
  }
}

// The periodic terms of the full moon and of the quarters: an amplitude in
// days, the power of E it carries, and the multiples of M, M', F and Ω in the
// argument.
struct PeriodicTerm {
  double amplitude;
  int powerOfE;
  int m, mp, f, om;
};

constexpr PeriodicTerm kFullMoonTerms[] = {
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0},   {0.01614, 0, 0, 2, 0, 0},    {0.01043, 0, 0, 0, 2, 0},
    {0.00734, 1, -1, 1, 0, 0}, {-0.00515, 1, 1, 1, 0, 0},  {0.00209, 2, 2, 0, 0, 0},    {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0}, {0.00056, 1, 1, 2, 0, 0},   {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},   {-0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},   {0.00003, 0, 1, 1, -2, 0},   {0.00003, 0, 0, 2, 2, 0},
    {-0.00003, 0, 1, 1, 2, 0}, {0.00003, 0, -1, 1, 2, 0},  {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

constexpr PeriodicTerm kQuarterTerms[] = {
    {-0.62801, 0, 0, 1, 0, 0},   {0.17172, 1, 1, 0, 0, 0},  {-0.01183, 1, 1, 1, 0, 0},  {0.00862, 0, 0, 2, 0, 0},
    {0.00804, 0, 0, 0, 2, 0},    {0.00454, 1, -1, 1, 0, 0}, {0.00204, 2, 2, 0, 0, 0},   {-0.0018, 0, 0, 1, -2, 0},
    {-0.0007, 0, 0, 1, 2, 0},    {-0.0004, 0, 0, 3, 0, 0},  {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0},   {-0.00028, 2, 2, 1, 0, 0}, {0.00027, 1, 1, 2, 0, 0},   {-0.00017, 0, 0, 0, 0, 1},
    {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},  {-0.00004, 0, 1, 1, 2, 0},  {0.00004, 0, -2, 1, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},   {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0},  {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

template <size_t N>
void AddPeriodicTerms(const PeriodicTerm (&terms)[N], const MeanPhase& p, double& jde) {
  for (const PeriodicTerm& t : terms) {
    const double factor = t.powerOfE == 0 ? 1.0 : t.powerOfE == 1 ? p.E : p.E2;
    jde += t.amplitude * factor * SinDegrees(t.m * p.M + t.mp * p.Mp + t.f * p.F + t.om * p.Om);
  }
}

double CosDegrees(double degrees) { return std::cos(NormalizedRadians(degrees)); }

}  // namespace

double MeanMoonPhase(double k) {
  const double T = k / LunationsPerCentury;
  const double T2 = T * T;
  return MeanNewMoonEpoch + SynodicMonth * k + T2 * (0.0001337 + T * (-0.00000015 + 0.00000000073 * T));
}

double NewMoonOfLunation(double k) {
  const MeanPhase p = MeanPhaseOf(k);
  const double E = p.E, E2 = p.E2, M = p.M, Mp = p.Mp, F = p.F, Om = p.Om;
  double jde = p.jde;

  jde += -0.4072 * SinDegrees(Mp);
  jde += 0.17241 * E * SinDegrees(M);
  jde += 0.01608 * SinDegrees(2 * Mp);
  jde += 0.01039 * SinDegrees(2 * F);
  jde += 0.00739 * E * SinDegrees(Mp - M);
  jde += -0.00514 * E * SinDegrees(Mp + M);
  jde += 0.00208 * E2 * SinDegrees(2 * M);
  jde += -0.00111 * SinDegrees(Mp - 2 * F);
  jde += -0.00057 * SinDegrees(Mp + 2 * F);
  jde += 0.00056 * E * SinDegrees(2 * Mp + M);
  jde += -0.00042 * SinDegrees(3 * Mp);
  jde += 0.00042 * E * SinDegrees(M + 2 * F);
  jde += 0.00038 * E * SinDegrees(M - 2 * F);
  jde += -0.00024 * E * SinDegrees(2 * Mp - M);
  jde += -0.00017 * SinDegrees(Om);
  jde += -0.00007 * SinDegrees(Mp + 2 * M);
  jde += 0.00004 * SinDegrees(2 * Mp - 2 * F);
  jde += 0.00004 * SinDegrees(3 * M);
  jde += 0.00003 * SinDegrees(Mp + M - 2 * F);
  jde += 0.00003 * SinDegrees(2 * Mp + 2 * F);
  jde += -0.00003 * SinDegrees(Mp + M + 2 * F);
  jde += 0.00003 * SinDegrees(Mp - M + 2 * F);
  jde += -0.00002 * SinDegrees(Mp - M - 2 * F);
  jde += -0.00002 * SinDegrees(3 * Mp + M);
  jde += 0.00002 * SinDegrees(4 * Mp);

  AddPlanetaryTerms(k, p.T2, jde);
  return jde;
}

double MoonPhaseOfLunation(double k, int quarter) {
  quarter = wannianli::FloorMod(quarter, 4);
  if (quarter == 0) return NewMoonOfLunation(k);
  k += 0.25 * quarter;
  const MeanPhase p = MeanPhaseOf(k);
  double jde = p.jde;
  if (quarter == 2) {
    AddPeriodicTerms(kFullMoonTerms, p, jde);
  } else {
    AddPeriodicTerms(kQuarterTerms, p, jde);
    // W: added at the first quarter, taken off at the last.
    const double W = 0.00306 - 0.00038 * p.E * CosDegrees(p.M) + 0.00026 * CosDegrees(p.Mp) -
                     0.00002 * CosDegrees(p.Mp - p.M) + 0.00002 * CosDegrees(p.Mp + p.M) +
                     0.00002 * CosDegrees(2 * p.F);
    jde += quarter == 1 ? W : -W;
  }
  AddPlanetaryTerms(k, p.T2, jde);
  return jde;
}

namespace {

// The phases last finished on the modern Moon, by lunation and quarter, on
// each thread: neighbouring years and months ask for the same new moons (a
// year's lunar months reach into the next year's), and a finished phase costs
// far more than the series.  A phase depends on nothing but its lunation and
// quarter, so a kept one is the same as one computed again.
struct FinishedPhase {
  int64_t key = INT64_MIN;
  double jde = 0.0;
};
constexpr std::size_t kFinishedKept = 256;
thread_local FinishedPhase finishedPhases[kFinishedKept];

double FinishedMoonPhase(double k, int quarter) {
  const double estimate = MoonPhaseOfLunation(k, quarter);
  if (k != std::floor(k) || std::abs(k) > 1e9) return ModernMoonPhase(estimate, quarter);
  const int64_t key = static_cast<int64_t>(k) * 4 + quarter;
  FinishedPhase& kept = finishedPhases[static_cast<std::size_t>(wannianli::FloorMod(key, int64_t{kFinishedKept}))];
  if (kept.key != key) kept = {key, ModernMoonPhase(estimate, quarter)};
  return kept.jde;
}

}  // namespace

double MoonPhaseOn(double k, int quarter, TimeScale scale) {
  quarter = wannianli::FloorMod(quarter, 4);
  if (scale != TimeScale::ObservedUniversal) return MoonPhaseOfLunation(k, quarter);
  return FinishedMoonPhase(k, quarter);
}

namespace {

// The series' new moons lie within two hours of the modern theory's over all
// the years of the calendar (within 41 s over 1600-2400): a new moon of the
// series further than this from a bound falls on the same side of it in
// universal time.
constexpr double kSeriesMargin = 0.25;

// The search of NewMoonsBetween; record(instant, civil, first) takes each new
// moon listed, first for the one that replaces the list.  The search steps on
// the series' new moons; in universal time each one listed, and each one that
// lies near enough to a bound for the side it falls on to be in doubt, is
// finished on the modern Moon (MoonPhaseOn), so that the list is what a search
// on the finished instants would give.
template <typename Record>
void SearchNewMoons(JulianDay start, JulianDay end, TimeScale scale, Record record) {
  const bool finishing = scale == TimeScale::ObservedUniversal;
  const double margin = finishing ? kSeriesMargin : 0.0;
  struct Moon {
    int32_t lunation = 0;
    Instant instant;
    double t = 0.0;  // civil Julian Day
    bool finished = false;
  };
  auto seriesMoon = [&](int32_t lunation) {
    Moon m;
    m.lunation = lunation;
    m.instant = {NewMoonOfLunation(lunation), scale};
    m.t = CivilJulianDay(m.instant);
    m.finished = !finishing;
    return m;
  };
  auto finish = [&](Moon& m) {
    if (m.finished) return;
    m.instant.dynamical = MoonPhaseOn(m.lunation, 0, scale);
    m.t = CivilJulianDay(m.instant);
    m.finished = true;
  };
  auto before = [&](Moon& m, double bound) {
    if (std::abs(m.t - bound) < margin) finish(m);
    return m.t < bound;
  };
  // A first guess of the lunation, made without the offset of civil time or
  // ΔT: the loops below correct it, so it decides only how many corrections
  // are made.
  auto k = static_cast<int32_t>(std::nearbyint((start - MeanNewMoonEpoch) / GuessLunation));
  Moon moon = seriesMoon(k);
  auto step = [&](int32_t by) { moon = seriesMoon(k += by); };
  // Back until the new moon before this one is surely before start, then
  // forward to the first at or after it.
  while (moon.t - start > ShortestLunationDays - margin) step(-1);
  while (before(moon, start)) step(1);
  finish(moon);
  record(moon.instant, moon.t, true);
  // On while the next new moon may still be before end.
  while (moon.t < end - ShortestLunationDays + margin) {
    step(1);
    if (before(moon, end)) {
      finish(moon);
      record(moon.instant, moon.t, false);
    }
  }
}

}  // namespace

void NewMoonsBetween(JulianDay start, JulianDay end, std::vector<double>& list, TimeScale scale) {
  SearchNewMoons(start, end, scale, [&](Instant, double t, bool first) {
    if (first)
      list.assign(1, t);
    else
      AppendElement(list, t);
  });
}

void NewMoonsBetween(JulianDay start, JulianDay end, std::vector<double>& list, std::vector<Instant>& instants,
                     TimeScale scale) {
  SearchNewMoons(start, end, scale, [&](Instant moon, double t, bool first) {
    if (first) {
      list.assign(1, t);
      instants.assign(1, moon);
    } else {
      AppendElement(list, t);
      AppendElement(instants, moon);
    }
  });
}

}  // namespace ModuleQuenboXelmar
