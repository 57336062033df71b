// The two time scales the lunar calendar can be reckoned in.  The astronomy
// gives every instant in dynamical time (TT); the calendar's own rule takes
// that as universal time and adds the local-time offset.  Reckoned by
// universal time, each instant is first moved back by ΔT = TT − UT, so the day
// of a term or a new moon is the civil day of the instant in universal time,
// as official tables have it.
#pragma once

#include <cstdint>
#include <vector>

#include "day_numbers.h"

namespace ModuleQuenboXelmar {

enum class TimeScale { Dynamical, Universal };

// A local JulianDay reckoned in dynamical time, moved to the given scale.
double OnScale(double localDynamical, TimeScale scale);

// SolarTermOfYear, WinterSolsticeBefore and SolarTermsOfYear on a scale;
// with TimeScale::Dynamical exactly those procedures.
double SolarTermOfYear(int32_t year, int i, TimeScale scale);
double WinterSolsticeBefore(int32_t year, TimeScale scale);
void SolarTermsOfYear(int32_t year, double& solstice, std::vector<double>& terms, TimeScale scale);

// NewMoonsBetween on a scale: the new moons whose local instants on that
// scale lie in [start, end) (the first one at or after start, then every one
// before end).  With TimeScale::Dynamical exactly NewMoonsBetween.
void NewMoonsBetween(JulianDay start, JulianDay end, std::vector<double>& list, TimeScale scale);

}  // namespace ModuleQuenboXelmar
