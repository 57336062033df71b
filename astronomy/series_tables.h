// The constant tables of the solar astronomy.
//
// Tables of the nutation series: the 106 terms of the IAU 1980 theory of
// nutation, stored as amplitudes in ascending order of absolute value, each
// with the number of its angle.  The 106 angles are integer combinations of the
// five fundamental arguments (0 = l, 1 = l′, 2 = F, 3 = D, 4 = Ω) and are not
// stored as multipliers but as a recipe of sums and differences, so that the
// sines and cosines of all of them follow from five sine and five cosine
// evaluations (see NutationAngles).  Some angles are the negatives of the usual
// IAU 1980 arguments; their sine amplitudes carry the matching sign.
//
// Tables of the giant planets: Jupiter, Saturn, Uranus and Neptune on circular
// orbits, for the offset of the Sun from the solar-system barycentre.
//
// The solar series: the 50-term series for the Sun's geometric longitude and
// distance of Bretagnon and Simon's planetary tables.
//
// All tables are constant data, present from program start and never written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ModuleQuenboXelmar {

// Sine amplitudes of the 106 terms of the nutation in longitude, 0.0001
// arcsecond, in ascending order of absolute value.
inline constexpr std::array<double, 106> NutationLonCoef = {
    1,  1,  -1,  -1,   1,   -1,   -1,   -1,   -1,   -1,   -1,  1,    -1,   1,     -1,     1,      1,   -1,
    -1, 1,  1,   -1,   1,   -1,   1,    -1,   -1,   -1,   1,   -1,   -1,   1,     -1,     1,      2,   2,
    2,  2,  2,   -2,   2,   2,    2,    3,    -3,   -3,   3,   -3,   3,    -3,    3,      4,      4,   -4,
    -4, 4,  -4,  5,    5,   5,    -5,   6,    6,    6,    -6,  6,    -7,   7,     7,      -7,     -8,  10,
    11, 12, -13, -15,  -16, -16,  17,   -21,  -22,  26,   29,  29,   -31,  -38,   -46,    48,     -51, 58,
    59, 63, 63,  -123, 129, -158, -217, -301, -386, -517, 712, 1426, 2062, -2274, -13187, -171996};

// Secular rates of the 14 longitude amplitudes that vary with time, 0.0001
// arcsecond per Julian century, ascending absolute value.
inline constexpr std::array<double, 14> NutationLonRate = {0.1,  -0.1, 0.1, 0.1, 0.1,  0.1,  0.2,
                                                           -0.2, -0.4, 0.5, 1.2, -1.6, -3.4, -174.2};

// Cosine amplitudes of the 64 non-zero terms of the nutation in obliquity,
// 0.0001 arcsecond, ascending absolute value.
inline constexpr std::array<double, 64> NutationOblCoef = {
    1,   1,   1,  -1, -1,  -1, 1,  1,  1,   1,   1,  -1,  1,   -1,  1,   -1,  -1,   -1,  1,    -1,   1,  1,
    -1,  -2,  -2, -2, 3,   3,  -3, 3,  3,   -3,  3,  3,   -3,  3,   3,   5,   6,    7,   -7,   7,    -8, 9,
    -10, -12, 13, 16, -24, 26, 27, 32, -33, -53, 54, -70, -95, 129, 200, 224, -895, 977, 5736, 92025};

// Secular rates of the 8 obliquity amplitudes that vary, 0.0001 arcsecond per
// Julian century, ascending absolute value.
inline constexpr std::array<double, 8> NutationOblRate = {-0.1, -0.1, 0.3, 0.5, -0.5, -0.6, -3.1, 8.9};

// Five pairs (argument k, extra multiple m): angle j = (1 + m) × argument k,
// j = 0..4, giving l, l′, 2F, D, Ω.
inline constexpr std::array<int16_t, 10> NutationBaseArgs = {0, 0, 1, 0, 2, 1, 3, 0, 4, 0};

// Five pairs (a, b): angle 5 + j = angle a + angle b, giving 2l, 3l, 2l′, 2D,
// 2 Ω.
inline constexpr std::array<int16_t, 10> NutationSumPairs = {0, 0, 0, 5, 1, 1, 3, 3, 4, 4};

// 61 triples (mode, a, b) defining angles 10..105 in order.  Mode 0: the sum
// a + b; mode 1: the difference a − b; mode 2: the sum, then the difference.
inline constexpr std::array<int16_t, 183> NutationRecipe = {
    2, 0,  1,  1, 5,  2,  2, 0,  2,  1, 0,  3,  2, 5,  8,  1, 17, 8,  1, 18, 0,  2, 0,  8,  0, 1,  3,
    2, 1,  8,  0, 17, 1,  1, 15, 1,  2, 21, 1,  1, 2,  8,  2, 0,  29, 1, 21, 2,  2, 1,  29, 2, 0,  9,
    2, 5,  4,  2, 0,  4,  0, 1,  9,  2, 1,  4,  0, 2,  9,  2, 2,  4,  1, 14, 44, 2, 0,  45, 2, 5,  44,
    2, 50, 0,  1, 36, 2,  2, 5,  45, 1, 37, 2,  2, 1,  45, 2, 1,  44, 2, 53, 1,  2, 8,  4,  1, 40, 3,
    2, 17, 4,  2, 0,  64, 1, 39, 8,  2, 27, 4,  1, 50, 18, 1, 21, 47, 2, 44, 3,  2, 44, 8,  2, 45, 8,
    1, 46, 8,  0, 67, 2,  1, 5,  74, 1, 0,  74, 2, 50, 8,  1, 5,  78, 2, 17, 53, 2, 53, 8,  2, 0,  80,
    2, 0,  81, 0, 7,  79, 1, 7,  81, 2, 1,  81, 2, 24, 44, 1, 1,  79, 2, 27, 44};

// Angle number of each entry of NutationLonCoef (a permutation of 0..105).
inline constexpr std::array<int16_t, 106> NutationLonIndex = {
    57, 25, 82, 34,  41, 66, 33, 36, 19, 88, 18, 104, 93, 84, 47, 28,  83, 86, 69,  75, 89, 30,  58, 73,  46, 77, 23,
    32, 59, 72, 31,  16, 74, 22, 98, 38, 62, 96, 37,  35, 6,  76, 85,  51, 26, 10,  13, 63, 105, 52, 102, 67, 99, 15,
    24, 14, 3,  100, 65, 11, 55, 68, 20, 87, 64, 95,  27, 60, 61, 80,  91, 94, 12,  43, 71, 42,  97, 70,  7,  49, 29,
    2,  5,  92, 50,  78, 56, 17, 48, 40, 90, 8,  39,  54, 81, 21, 103, 53, 45, 101, 0,  1,  9,   44, 79,  4};

// Angle number of each entry of NutationLonRate.
inline constexpr std::array<int16_t, 14> NutationLonRateIndex = {81, 7, 97, 0, 39, 40, 9, 44, 45, 103, 101, 79, 1, 4};

// Angle number of each entry of NutationOblCoef.
inline constexpr std::array<int16_t, 64> NutationOblIndex = {
    51, 98, 17, 21, 5,  2,   63, 105, 38, 52, 102, 62, 96,  37, 35, 76,  36, 88, 85, 104, 93, 84,
    83, 67, 99, 8,  68, 100, 60, 61,  91, 87, 64,  80, 95,  65, 55, 94,  43, 97, 0,  71,  70, 42,
    49, 92, 50, 78, 56, 90,  48, 40,  39, 54, 1,   81, 103, 53, 45, 101, 9,  44, 79, 4};

// Angle number of each entry of NutationOblRate.
inline constexpr std::array<int16_t, 8> NutationOblRateIndex = {53, 1, 103, 9, 44, 101, 79, 4};

// The giant planets on circular orbits in the ecliptic of J2000.0; index 0 is
// Jupiter, 1 Saturn, 2 Uranus, 3 Neptune.

// Mass of the Sun divided by the mass of the planet.
inline constexpr std::array<double, 4> PlanetInverseMass = {1047.349, 3497.898, 22903, 19412.2};

// Radius of the circular orbit, AU.
inline constexpr std::array<double, 4> PlanetSemiMajorAxis = {5.203363, 9.53707, 19.191264, 30.068963};

// Mean longitude at J2000.0 (JD 2451545.0), radians.
inline constexpr std::array<double, 4> PlanetMeanLongitude = {0.60047, 0.871693, 5.466933, 5.32116};

// Mean motion, radians per day.
inline constexpr std::array<double, 4> PlanetMeanMotion = {0.001450138, 0.0005841727, 0.0002047497, 0.0001043891};

// The mean terms the series is added to: the Sun's geometric longitude at
// J2000.0 (radians) and its rate (radians per 10000 Julian years, precession
// included, since the series refers to the mean equinox of date), and the
// mean distance (AU).
inline constexpr double SolarLongitudeAtJ2000 = 4.9353929;
inline constexpr double SolarLongitudeRate = 62833.196168;
inline constexpr double SolarMeanDistance = 1.0001026;

// The 50-term solar series, one column per quantity, term i (0 .. 49) at
// index i of each: (l_i, r_i, α_i, ν_i) = the longitude amplitude in 1e-7
// radian, the distance amplitude in 1e-7 AU, the phase in radians and the
// frequency in radians per 10000 Julian years.  With U = (JD − 2451545) /
// 3652500, term i adds l_i sin(α_i + ν_i U) to the longitude sum and
// r_i cos(α_i + ν_i U) to the distance sum.  Term 7 is a pure distance term;
// term 11, with the period of the synodic month, carries the Earth's monthly
// motion about the Earth–Moon barycentre, so the series describes the Earth's
// centre.
inline constexpr std::size_t SolarSeriesTerms = 50;

// Longitude amplitudes l_i, 1e-7 radian.
inline constexpr std::array<double, SolarSeriesTerms> SolarSeriesLongitude = {
    403406, 195207, 119433, 112392, 3891, 2819, 1721, 0,  660, 350, 334, 314, 268, 242, 234, 158, 132,
    129,    114,    99,     93,     86,   78,   72,   68, 64,  46,  38,  37,  32,  29,  28,  27,  27,
    25,     24,     21,     21,     20,   18,   17,   14, 13,  13,  13,  12,  10,  10,  10,  10};

// Distance amplitudes r_i, 1e-7 AU.
inline constexpr std::array<double, SolarSeriesTerms> SolarSeriesDistance = {
    0,   -97597, -59715, -56188, -1556, -1126, -861, 941, -264, -163, 0, 309, -158, 0,   -54, 0,  -93,
    -20, 0,      -47,    0,      0,     -33,   -32,  0,   -10,  -16,  0, 0,   -24,  -13, 0,   -9, 0,
    -17, -11,    0,      31,     -10,   0,     -12,  0,   -5,   0,    0, 0,   0,    0,   0,   -9};

// Phases α_i, radians.
inline constexpr std::array<double, SolarSeriesTerms> SolarSeriesPhase = {
    4.721964, 5.937458, 1.115589, 5.781616, 5.5474, 1.512, 4.1897, 1.163, 5.415, 4.315, 4.553, 5.198, 5.989,
    2.911,    1.423,    0.061,    2.317,    3.193,  2.828, 0.52,   4.65,  4.35,  2.75,  4.5,   3.23,  1.22,
    0.14,     3.44,     4.37,     1.14,     2.84,   5.96,  5.09,   1.72,  2.56,  1.92,  0.09,  5.98,  4.03,
    4.27,     0.79,     4.24,     2.01,     2.65,   4.98,  0.93,   2.21,  3.59,  1.5,   2.55};

// Frequencies ν_i, radians per 10000 Julian years.
inline constexpr std::array<double, SolarSeriesTerms> SolarSeriesFrequency = {
    1.621043, 62830.348067, 62830.821524, 62829.634302, 125660.5691, 125660.9845, 62832.4766, 0.813,      125659.31,
    57533.85, -33.931,      777137.715,   78604.191,    5.412,       39302.098,   -34.861,    115067.698, 15774.337,
    5296.67,  58849.27,     5296.11,      -3980.7,      52237.69,    55076.47,    261.08,     15773.85,   188491.03,
    -7756.55, 264.89,       117906.27,    55075.75,     -7961.39,    188489.81,   2132.19,    109771.03,  54868.56,
    25443.93, -55731.43,    60697.74,     2132.79,      109771.63,   -7752.82,    188491.91,  207.81,     29424.63,
    -7.99,    46941.14,     -68.29,       21463.25,     157208.4};

}  // namespace ModuleQuenboXelmar
