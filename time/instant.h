// Astronomical instants and China's civil time.
//
// The astronomy gives every instant in dynamical time (TT), as a Julian
// Ephemeris Day.  An Instant is that Julian Ephemeris Day together with the
// time scale it is counted in:
//   Dynamical  dynamical time taken as universal time: the calendar's own
//              rule, which applies no difference between the two;
//   Universal  universal time, ΔT = TT − UT earlier by the clock, ΔT by the
//              polynomials of Espenak and Meeus (DeltaTDays, delta_t.h), as
//              the official tables of 1929 on were computed;
//   ObservedUniversal  universal time with ΔT from observation and its
//              extrapolation (ObservedDeltaTDays), for instants of the modern
//              ephemeris: the Earth's rotation as it was and is expected.
// China's civil time is the instant's time on its scale plus the offset in
// force at that instant: the local mean time of 116°25′ E (7 h 45 min 40 s)
// before 1928-01-01 00:00 local, the zone time of 120° E (8 h, UTC+8) from
// then on.  The civil clock jumps from 1927-12-31 23:59:59.999 to 1928-01-01
// 00:14:20, so every instant has exactly one civil time and each civil time
// outside that gap belongs to exactly one instant.
//
// Civil time is written as a local JulianDay (day_numbers.h): days and
// fractions reckoned in civil time, with the day number of a civil day at its
// noon.
#pragma once

#include "day_numbers.h"

namespace ModuleQuenboXelmar {

enum class TimeScale { Dynamical, Universal, ObservedUniversal };

struct Instant {
  double dynamical = 0;  // the Julian Ephemeris Day of the instant (TT)
  TimeScale scale = TimeScale::Dynamical;
  friend bool operator==(const Instant&, const Instant&) = default;
};

// The two offsets of civil time, in days: the east longitude of the meridian
// divided by 360.
// 116°25′ E: local mean time, 7 h 45 min 40 s = 0.32337962962962963 day.
inline constexpr double LocalMeanTimeOffset = (116.0 + 25.0 / 60.0) / DegreesPerTurn;
// 120° E: zone time, 8 h = 1/3 day.
inline constexpr double ZoneTimeOffset = 120.0 / DegreesPerTurn;
// The first civil instant of zone time, 1928-01-01 00:00 local, as a local
// JulianDay (JulianDayFromDate(1928, 1, 1, 0)).
inline constexpr JulianDay ZoneTimeFrom = 2425246.5;

// The offset in force at a civil time given as a local JulianDay:
// LocalMeanTimeOffset before ZoneTimeFrom, ZoneTimeOffset from it on.
constexpr double CivilTimeOffsetAt(JulianDay civil) {
  return civil < ZoneTimeFrom ? LocalMeanTimeOffset : ZoneTimeOffset;
}

// China's civil time at an instant, as a local JulianDay, unrounded: the
// instant's time on its scale plus the offset in force.  Whether the earlier
// offset is in force is decided by the civil time it gives, so that the clock
// runs on without a step back.  On the universal scale ΔT is taken at the
// civil time reckoned in dynamical time, and subtracted after the offset is
// added.  The new moon of lunation 149, Julian Ephemeris Day 2455949.819763
// (2012-01-23 07:40:27 TT), is 2455950.153096 (15:40:27) on the dynamical
// scale and 2455950.152314 (15:39:19, ΔT 67.6 s) on the universal scale.
JulianDay CivilJulianDay(Instant instant);

// The offset of civil time at an instant, in days: LocalMeanTimeOffset or
// ZoneTimeOffset, as CivilJulianDay applies it.
double CivilTimeOffset(Instant instant);

// The instant as a Julian Day of its own scale: the Julian Ephemeris Day on
// the dynamical scale; on the universal scale, its civil time less the offset
// (universal time with ΔT taken at the civil time, as CivilJulianDay takes it).
JulianDay JulianDayOnScale(Instant instant);

}  // namespace ModuleQuenboXelmar
