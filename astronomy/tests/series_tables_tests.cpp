#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <vector>

#include "series_tables.h"

using namespace ModuleQuenboXelmar;

namespace {

// Integer multipliers of (l, l′, F, D, Ω).
using Multipliers = std::array<int, 5>;

Multipliers Add(const Multipliers& a, const Multipliers& b, int sign) {
  Multipliers r{};
  for (int i = 0; i < 5; ++i) r[i] = a[i] + sign * b[i];
  return r;
}

// Decodes the angle recipe (base pairs, sum pairs, triples) into the multipliers
// of each of the 106 angles, checking that every reference is to an angle
// already defined.
std::vector<Multipliers> DecodeAngles() {
  std::vector<Multipliers> angles;
  for (int j = 0; j < 5; ++j) {
    Multipliers m{};
    m[NutationBaseArgs[2 * j]] = 1 + NutationBaseArgs[2 * j + 1];
    angles.push_back(m);
  }
  for (int j = 0; j < 5; ++j) {
    const int a = NutationSumPairs[2 * j];
    const int b = NutationSumPairs[2 * j + 1];
    EXPECT_LT(a, static_cast<int>(angles.size()));
    EXPECT_LT(b, static_cast<int>(angles.size()));
    angles.push_back(Add(angles[a], angles[b], 1));
  }
  for (std::size_t i = 0; i < NutationRecipe.size(); i += 3) {
    const int mode = NutationRecipe[i];
    const int a = NutationRecipe[i + 1];
    const int b = NutationRecipe[i + 2];
    EXPECT_TRUE(mode >= 0 && mode <= 2) << "triple " << i / 3;
    EXPECT_LT(a, static_cast<int>(angles.size())) << "triple " << i / 3;
    EXPECT_LT(b, static_cast<int>(angles.size())) << "triple " << i / 3;
    const Multipliers sum = Add(angles[a], angles[b], 1);
    const Multipliers difference = Add(angles[a], angles[b], -1);
    if (mode == 0) angles.push_back(sum);
    if (mode == 1) angles.push_back(difference);
    if (mode == 2) {
      angles.push_back(sum);
      angles.push_back(difference);
    }
  }
  return angles;
}

// Index of the entry of `indexes` that names `angle`, or −1.
template <std::size_t N>
int EntryFor(const std::array<int16_t, N>& indexes, int angle) {
  const auto it = std::find(indexes.begin(), indexes.end(), angle);
  return it == indexes.end() ? -1 : static_cast<int>(it - indexes.begin());
}

}  // namespace

TEST(NutationRecipe, DecodesTo106DistinctAngles) {
  const std::vector<Multipliers> angles = DecodeAngles();
  ASSERT_EQ(angles.size(), 106u);

  // Distinct even up to sign: no argument appears twice, not even reversed.
  std::set<Multipliers> seen;
  for (const Multipliers& m : angles) {
    Multipliers negated{};
    for (int i = 0; i < 5; ++i) negated[i] = -m[i];
    EXPECT_TRUE(seen.insert(m).second);
    EXPECT_EQ(seen.count(negated), m == negated ? 1u : 0u);
  }

  struct Known {
    int angle;
    Multipliers multipliers;  // of l, l′, F, D, Ω
  };
  const Known known[] = {
      {0, {1, 0, 0, 0, 0}},     {1, {0, 1, 0, 0, 0}},  {2, {0, 0, 2, 0, 0}},   {3, {0, 0, 0, 1, 0}},
      {4, {0, 0, 0, 0, 1}},     {5, {2, 0, 0, 0, 0}},  {6, {3, 0, 0, 0, 0}},   {7, {0, 2, 0, 0, 0}},
      {8, {0, 0, 0, 2, 0}},     {9, {0, 0, 0, 0, 2}},  {10, {1, 1, 0, 0, 0}},  {11, {1, -1, 0, 0, 0}},
      {12, {2, 0, -2, 0, 0}},   {16, {2, 0, 0, 2, 0}}, {17, {2, 0, 0, -2, 0}}, {44, {0, 0, 2, 0, 2}},
      {45, {0, 0, 2, 0, 1}},    {53, {1, 0, 2, 0, 2}}, {79, {0, 0, 2, -2, 2}}, {101, {0, 1, 2, -2, 2}},
      {103, {0, 1, -2, 2, -2}},
  };
  for (const Known& k : known) EXPECT_EQ(angles[k.angle], k.multipliers) << "angle " << k.angle;
}

TEST(NutationTables, IndexTablesNameValidAnglesAndLongitudeIndexIsAPermutation) {
  std::array<int16_t, 106> sorted = NutationLonIndex;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 106; ++i) EXPECT_EQ(sorted[i], i);

  auto inRange = [](int16_t k) { return k >= 0 && k <= 105; };
  EXPECT_TRUE(std::all_of(NutationLonRateIndex.begin(), NutationLonRateIndex.end(), inRange));
  EXPECT_TRUE(std::all_of(NutationOblIndex.begin(), NutationOblIndex.end(), inRange));
  EXPECT_TRUE(std::all_of(NutationOblRateIndex.begin(), NutationOblRateIndex.end(), inRange));
}

TEST(NutationTables, AmplitudesAscendInAbsoluteValue) {
  auto ascending = [](const auto& table) {
    for (std::size_t k = 1; k < table.size(); ++k)
      if (std::abs(table[k - 1]) > std::abs(table[k])) return false;
    return true;
  };
  EXPECT_TRUE(ascending(NutationLonCoef));
  EXPECT_TRUE(ascending(NutationLonRate));
  EXPECT_TRUE(ascending(NutationOblCoef));
  EXPECT_TRUE(ascending(NutationOblRate));
}

// The largest terms of the IAU 1980 series, read back through the index tables.
TEST(NutationTables, LargestTermsDecodeToTheirAmplitudes) {
  struct Term {
    int angle;
    double longitude, longitudeRate, obliquity, obliquityRate;
    bool hasLongitudeRate, hasObliquityRate;
  };
  const Term terms[] = {
      {4, -171996, -174.2, 92025, 8.9, true, true}, {79, -13187, -1.6, 5736, -3.1, true, true},
      {44, -2274, -0.2, 977, -0.5, true, true},     {9, 2062, 0.2, -895, 0.5, true, true},
      {1, 1426, -3.4, 54, -0.1, true, true},        {0, 712, 0.1, -7, 0, true, false},
      {101, -517, 1.2, 224, -0.6, true, true},      {45, -386, -0.4, 200, 0, true, false},
      {53, -301, 0, 129, -0.1, false, true},        {103, -217, 0.5, -95, 0.3, true, true},
  };
  for (const Term& t : terms) {
    SCOPED_TRACE(t.angle);
    const int lon = EntryFor(NutationLonIndex, t.angle);
    ASSERT_GE(lon, 0);
    EXPECT_EQ(NutationLonCoef[lon], t.longitude);
    const int obl = EntryFor(NutationOblIndex, t.angle);
    ASSERT_GE(obl, 0);
    EXPECT_EQ(NutationOblCoef[obl], t.obliquity);

    const int lonRate = EntryFor(NutationLonRateIndex, t.angle);
    EXPECT_EQ(lonRate >= 0, t.hasLongitudeRate);
    if (lonRate >= 0) {
      EXPECT_EQ(NutationLonRate[lonRate], t.longitudeRate);
    }
    const int oblRate = EntryFor(NutationOblRateIndex, t.angle);
    EXPECT_EQ(oblRate >= 0, t.hasObliquityRate);
    if (oblRate >= 0) {
      EXPECT_EQ(NutationOblRate[oblRate], t.obliquityRate);
    }
  }
}
