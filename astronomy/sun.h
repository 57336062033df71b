// The Sun and the Earth: the 50-term solar series, and the position and
// velocity of the Earth (or the Sun) relative to the Sun or to the solar-system
// barycentre.
#pragma once

#include <cstdint>

#include "frames.h"

namespace ModuleQuenboXelmar {

// Body codes of SolarSystemState.
inline constexpr int32_t BodySun = 0;    // 1 and 10 also stand for the Sun
inline constexpr int32_t BodyEarth = 3;  // 2 also stands for the Earth
// Origin codes: the barycentre; any other value is the Sun's centre.
inline constexpr int32_t OriginBarycentre = 0;
inline constexpr int32_t OriginSun = 1;
// Result codes.
inline constexpr int32_t StateOk = 0;
inline constexpr int32_t StateUnknownBody = 2;

// The Sun's geometric position from the 50-term solar series (latitude 0),
// referred to the mean equator and equinox of date.
//   JD              Julian Day, dynamical time
//   rightAscension  receives hours, in [0, 24)
//   declination     receives degrees
//   distance        receives AU
void SunEphemeris(double JD, double& rightAscension, double& declination, double& distance);

// Position and velocity of a body in the mean equator and equinox of J2000.0.
//   JD        Julian Day, dynamical time
//   body      0, 1 or 10: the Sun; 2 or 3: the Earth
//   origin    0: the solar-system barycentre (from the four giant planets);
//             any other value: the Sun's centre
//   position  receives AU
//   velocity  receives AU per day; for the Earth the central difference of
//             three samples of the solar series at JD − 0.1, JD and JD + 0.1
// Returns 0, or 2 for an unrecognised body, leaving both vectors untouched.
int32_t SolarSystemState(double JD, int32_t body, int32_t origin, Vector3& position, Vector3& velocity);

}  // namespace ModuleQuenboXelmar
