#include <gtest/gtest.h>

#include <cmath>

#include "day_numbers.h"
#include "reference.h"
#include "series_tables.h"

using namespace ModuleQuenboXelmar;

namespace {

// The solar series evaluated the plain way, every row with both its sine and
// its cosine, followed by the same reduction to right ascension and declination.
void PlainSunEphemeris(double JD, double& ra, double& dec, double& distance) {
  const double U = (JD - 2451545) / 3652500;
  double SL = 0, SR = 0;
  for (int i = 0; i < 50; ++i) {
    const double a = U * SolarSeriesFrequency[i] + SolarSeriesPhase[i];
    SL += std::sin(a) * SolarSeriesLongitude[i];
    SR += std::cos(a) * SolarSeriesDistance[i];
  }
  const double lambda = FloorRemainder(4.9353929 + 62833.196168 * U + 1e-7 * SL, 6.28318530717959);
  distance = 1.0001026 + 1e-7 * SR;
  const double t = 100 * U;
  const double eps = (0.001813 * (t * t * t) - 0.00059 * (t * t) - 46.815 * t + 84381.448) / 206264.806247096;
  ra = FloorRemainder(ArcTan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) * 57.2957795130823, 360) / 15;
  dec = ArcSin(std::sin(eps) * std::sin(lambda)) * 57.2957795130823;
}

double Length(const Vector3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

void ExpectNear(const Vector3& actual, const Vector3& expected, double tolerance) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], tolerance) << "component " << k;
}

}  // namespace

TEST(ArcSin, ThroughTheArcTangentWithTheLiteralHalfTurn) {
  EXPECT_EQ(ArcSin(1), 3.14159265358979 / 2);
  EXPECT_EQ(ArcSin(-1), -3.14159265358979 / 2);
  EXPECT_NEAR(ArcSin(0.5), std::acos(-1.0) / 6, 1e-15);
}

TEST(SunEphemeris, AtJ2000) {
  double ra = 0, dec = 0, distance = 0;
  SunEphemeris(2451545.0, ra, dec, distance);
  EXPECT_NEAR(ra, 18.75254, 5e-6);
  EXPECT_NEAR(dec, -23.03355, 5e-6);
  EXPECT_NEAR(distance, 0.983326, 5e-7);
}

TEST(SunEphemeris, RightAscensionStaysInTheDayAndDistanceNearOneAu) {
  // 1600 to 9999 in steps that visit every season.
  for (double jd = 2305447.5; jd <= 5373484.5; jd += 997.3) {
    double ra = 0, dec = 0, distance = 0;
    SunEphemeris(jd, ra, dec, distance);
    EXPECT_GE(ra, 0.0) << jd;
    EXPECT_LT(ra, 24.0) << jd;
    EXPECT_LE(std::fabs(dec), 24.3) << jd;
    EXPECT_NEAR(distance, 1.0, 0.018) << jd;
  }
}

// The unrolled series gives the bits of the plain one, 1600 to 9999.
TEST(SunEphemeris, IsBitIdenticalToThePlainEvaluation) {
  for (int i = 0; i <= 300; ++i) {
    const double jd = 2305447.5 + (5373484.5 - 2305447.5) * i / 300 + std::fmod(i * 0.618033988749895, 1.0);
    double ra = 0, dec = 0, distance = 0, plainRa = 0, plainDec = 0, plainDistance = 0;
    SunEphemeris(jd, ra, dec, distance);
    PlainSunEphemeris(jd, plainRa, plainDec, plainDistance);
    EXPECT_EQ(ra, plainRa) << jd;
    EXPECT_EQ(dec, plainDec) << jd;
    EXPECT_EQ(distance, plainDistance) << jd;
  }
}

TEST(SolarSystemState, EarthAtJ2000) {
  Vector3 position{}, velocity{};
  ASSERT_EQ(SolarSystemState(2451545.0, 3, 1, position, velocity), 0);
  ExpectNear(position, {-0.177134, 0.887425, 0.384746}, 5e-7);
  ExpectNear(velocity, {-0.0172076, -0.0028977, -0.0012563}, 5e-8);

  Vector3 barycentric{}, barycentricVelocity{};
  ASSERT_EQ(SolarSystemState(2451545.0, 3, 0, barycentric, barycentricVelocity), 0);
  ExpectNear(barycentric, {-0.184438, 0.884665, 0.383549}, 5e-7);
}

TEST(SolarSystemState, BodyCodesTwoAndThreeAreTheEarth) {
  for (int32_t origin : {0, 1, 5}) {
    Vector3 p2{}, v2{}, p3{}, v3{};
    SolarSystemState(2460000.5, 2, origin, p2, v2);
    SolarSystemState(2460000.5, 3, origin, p3, v3);
    EXPECT_EQ(p2, p3);
    EXPECT_EQ(v2, v3);
  }
}

TEST(SolarSystemState, TheSunIsTheHeliocentricOriginAndNearTheBarycentre) {
  for (int32_t body : {0, 1, 10}) {
    Vector3 position = {9, 9, 9}, velocity = {9, 9, 9};
    ASSERT_EQ(SolarSystemState(2451545.0, body, 1, position, velocity), 0);
    EXPECT_EQ(position, (Vector3{0, 0, 0})) << body;
    EXPECT_EQ(velocity, (Vector3{0, 0, 0})) << body;

    ASSERT_EQ(SolarSystemState(2451545.0, body, 0, position, velocity), 0);
    EXPECT_NEAR(Length(position), 0.0078991, 5e-8) << body;
  }
  for (double jd = 2305447.5; jd <= 5373484.5; jd += 1733.1) {
    Vector3 position{}, velocity{};
    SolarSystemState(jd, 0, 0, position, velocity);
    EXPECT_LT(Length(position), 0.011) << jd;
  }
}

// The Sun's barycentric offset is what separates the two origins of the Earth.
TEST(SolarSystemState, OriginsDifferByTheSunsBarycentricState) {
  const double jd = 2455000.25;
  Vector3 earthHelio{}, earthHelioV{}, earthBary{}, earthBaryV{}, sunBary{}, sunBaryV{};
  SolarSystemState(jd, 3, 1, earthHelio, earthHelioV);
  SolarSystemState(jd, 3, 0, earthBary, earthBaryV);
  SolarSystemState(jd, 0, 0, sunBary, sunBaryV);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(earthBary[k], earthHelio[k] + sunBary[k], 1e-15);
    EXPECT_NEAR(earthBaryV[k], earthHelioV[k] + sunBaryV[k], 1e-17);
  }
}

TEST(SolarSystemState, UnknownBodyReturnsTwoAndTouchesNothing) {
  for (int32_t body : {5, 4, 9, 11, -1, -3}) {
    Vector3 position = {1.5, -2.5, 3.5}, velocity = {-4.5, 5.5, -6.5};
    for (int32_t origin : {0, 1}) {
      EXPECT_EQ(SolarSystemState(2451545.0, body, origin, position, velocity), 2) << body;
      EXPECT_EQ(position, (Vector3{1.5, -2.5, 3.5})) << body;
      EXPECT_EQ(velocity, (Vector3{-4.5, 5.5, -6.5})) << body;
    }
  }
}
