#include <gtest/gtest.h>

#include <cmath>

#include "reference.h"

using namespace ModuleQuenboXelmar;

namespace {

double Length(const Vector3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double Distance(const Vector3& a, const Vector3& b) { return Length({a[0] - b[0], a[1] - b[1], a[2] - b[2]}); }

// Assorted directions and lengths, including the poles and the equinox.
const Vector3 Vectors[] = {
    {1.0, 0.0, 0.0},   {0.0, 1.0, 0.0},       {0.0, 0.0, 1.0}, {-0.177134, 0.887425, 0.384746},
    {3.5, -2.25, 7.0}, {-0.01, -0.02, 0.005},
};

// 1600-01-01 to 9999-12-31 and a few instants between.
const double Instants[] = {2305447.5, 2415020.0, 2451545.0, 2460000.25, 3000000.0, 5373484.5};

}  // namespace

TEST(PrecessionAngles, OverOneJulianCentury) {
  double zeta = 0, z = 0, theta = 0;
  PrecessionAngles(2451545.0, 2488070.0, zeta, z, theta);
  EXPECT_NEAR(zeta, 2306.537978, 5e-7);
  EXPECT_NEAR(z, 2307.330983, 5e-7);
  EXPECT_NEAR(theta, 2003.842417, 5e-7);
}

TEST(Precess, SameEpochIsTheIdentity) {
  for (const Vector3& v : Vectors) {
    Vector3 out{};
    Precess(2460000.25, v, 2460000.25, out);
    EXPECT_EQ(out, v);
  }
}

TEST(Precess, ThereAndBackKeepsTheVectorAndItsLength) {
  for (double jd : Instants) {
    for (const Vector3& v : Vectors) {
      Vector3 there{}, back{};
      Precess(2451545.0, v, jd, there);
      Precess(jd, there, 2451545.0, back);
      EXPECT_NEAR(Length(there), Length(v), 1e-12 * Length(v)) << jd;
      EXPECT_LE(Distance(back, v), 1e-12 * Length(v)) << jd;
    }
  }
}

TEST(Nutate, MeanToTrueAndBackKeepsTheVectorAndItsLength) {
  for (double jd : Instants) {
    for (const Vector3& v : Vectors) {
      Vector3 trueOfDate{}, back{};
      Nutate(jd, 0, v, trueOfDate);
      Nutate(jd, 1, trueOfDate, back);
      EXPECT_NEAR(Length(trueOfDate), Length(v), 1e-12 * Length(v)) << jd;
      EXPECT_LE(Distance(back, v), 1e-12 * Length(v)) << jd;
      // Nutation is a turn of a few arcseconds, not the identity.
      EXPECT_GT(Distance(trueOfDate, v), 1e-6 * Length(v)) << jd;
    }
  }
}

TEST(Nutate, AnyNonZeroDirectionIsTheInverse) {
  const Vector3 v = Vectors[3];
  Vector3 one{}, minusOne{}, seven{};
  Nutate(2451545.0, 1, v, one);
  Nutate(2451545.0, -1, v, minusOne);
  Nutate(2451545.0, 7, v, seven);
  EXPECT_EQ(one, minusOne);
  EXPECT_EQ(one, seven);
}

TEST(RaDecToVector, AxesAndPole) {
  Vector3 out{};
  RaDecToVector(0.0, 0.0, 1.0, out);
  EXPECT_EQ(out, (Vector3{1.0, 0.0, 0.0}));

  RaDecToVector(6.0, 0.0, 2.0, out);  // six hours: the y axis
  EXPECT_NEAR(out[0], 0.0, 1e-14);
  EXPECT_NEAR(out[1], 2.0, 1e-14);

  RaDecToVector(3.7, 90.0, 2.5, out);
  EXPECT_DOUBLE_EQ(out[2], 2.5);
  EXPECT_LT(std::fabs(out[0]), 1e-15 * 2.5);
  EXPECT_LT(std::fabs(out[1]), 1e-15 * 2.5);
}

TEST(TdbToTt, DifferenceStaysWithinItsAmplitude) {
  double largest = 0.0;
  for (double jd = 2451545.0; jd < 2451545.0 + 4333.0; jd += 0.75) {  // a Jupiter period
    double tt = 0, seconds = 0;
    TdbToTt(jd, tt, seconds);
    EXPECT_LE(std::fabs(seconds), 0.00167873) << jd;
    EXPECT_EQ(tt, jd - seconds / 86400.0);
    largest = std::max(largest, std::fabs(seconds));
  }
  EXPECT_GT(largest, 0.00165);  // the annual term is really there
}

TEST(Aberrate, TurnsTowardsTheVelocityByTheConstantOfAberration) {
  const Vector3 position = {1.0, 0.0, 0.0};
  const Vector3 velocity = {0.0, 0.0172, 0.0};
  for (double lightTime : {0.0, 1.0 / SpeedOfLight}) {
    Vector3 out{};
    Aberrate(position, velocity, lightTime, out);
    const double turn = std::atan2(out[1], out[0]) * ArcsecondsPerRadian;
    EXPECT_NEAR(turn, 20.49, 5e-3) << lightTime;
    EXPECT_EQ(out[2], 0.0);
    EXPECT_NEAR(Length(out), 1.0, 1e-8);
  }
}

TEST(Aberrate, MotionAlongTheLineOfSightLeavesTheDirection) {
  const Vector3 position = {0.3, -0.4, 0.5};
  const Vector3 velocity = {0.3 * 0.02, -0.4 * 0.02, 0.5 * 0.02};
  Vector3 out{};
  Aberrate(position, velocity, 0.0, out);
  const double scale = out[0] / position[0];
  EXPECT_NEAR(out[1], position[1] * scale, 1e-15);
  EXPECT_NEAR(out[2], position[2] * scale, 1e-15);
}
