#include "new_moons.h"

#include <cmath>
#include <cstdint>

#include "constants.h"
#include "growable_array.h"

namespace ModuleQuenboXelmar {

namespace {

double SinDegrees(double degrees) { return std::sin(NormalizedRadians(degrees)); }

// The lunation of the first-edition mean new moon; the guess below divides by
// a slightly different literal, which only decides how many corrections follow.
constexpr double GuessLunation = 29.53058853;

}  // namespace

double NewMoonOfLunation(double k) {
  const double T = k / 1236.85;
  const double T2 = T * T;
  double jde = MeanNewMoonEpoch + 29.530588853 * k + T2 * (0.0001337 + T * (-0.00000015 + 0.00000000073 * T));
  const double E = 1.0 + T * (-0.002516 - 0.0000074 * T);
  const double E2 = E * E;

  const double M = 2.5534 + 29.10535669 * k + T2 * (-0.0000218 - 0.00000011 * T);
  const double Mp = 201.5643 + 385.81693528 * k + T2 * (0.0107438 + T * (0.00001239 - 0.000000058 * T));
  const double F = 160.7108 + 390.67050274 * k + T2 * (-0.0016341 + T * (-0.00000227 + 0.000000011 * T));
  const double Om = 124.7746 - 1.5637558 * k + T2 * (0.0020691 + 0.00000215 * T);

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

  // Planetary arguments A1 .. A14 and their terms.
  struct PlanetaryTerm {
    double constant, perLunation, amplitude;
  };
  static constexpr PlanetaryTerm kPlanetary[14] = {
      {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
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
  return jde;
}

void NewMoonsBetween(JulianDay start, JulianDay end, std::vector<double>& list) {
  const double d = start < 2425245.0 ? LocalMeanTimeOffset : ZoneTimeOffset;
  auto k = static_cast<int32_t>(std::nearbyint((start - d - MeanNewMoonEpoch) / GuessLunation));
  double t = NewMoonOfLunation(k) + d;
  while (t - start > ShortestLunationDays) t = NewMoonOfLunation(--k) + d;
  while (t < start) t = NewMoonOfLunation(++k) + d;
  list.assign(1, t);
  while (t < end - ShortestLunationDays) {
    t = NewMoonOfLunation(++k) + d;
    if (t < end) AppendElement(list, t);
  }
}

}  // namespace ModuleQuenboXelmar
