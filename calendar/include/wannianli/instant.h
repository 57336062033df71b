// Astronomical instants and China's civil time.
// Part of wannianli/calendar.h, which includes every part.
//
// Every solar term, new moon and phase of the Moon is computed as an instant
// of dynamical time and becomes civil time through CivilTimeOf below, the one
// conversion the library applies: the instant's time on its scale plus the
// offset of China's civil time in force at that instant.
#pragma once

#include <chrono>

#include "wannianli/dates.h"

namespace wannianli {

// The time scales an astronomical instant is counted in.
//   TT: dynamical time (Terrestrial Time), the uniform time the ephemerides
//       run on.
//   UT: universal time, the time of the Earth's rotation that civil clocks
//       follow (UTC keeps within 0.9 s of it); it runs ΔT = TT − UT behind
//       dynamical time, about 69 s in 2021 (see Reckoning).
enum class TimeStandard { TT, UT };

// The scale a reckoning counts its instants in: TT for Dynamical, whose rule
// takes dynamical time as universal time; UT for Universal (its instants from
// a modern ephemeris, with the observed ΔT) and for Historical (its computed
// years from 1929 and its phases of the Moon from the calendar's series, with
// the ΔT of the official tables; see DeltaTModel).
constexpr TimeStandard TimeStandardOf(Reckoning reckoning) {
  return reckoning == Reckoning::Dynamical ? TimeStandard::TT : TimeStandard::UT;
}

// Which ΔT = TT − UT an instant counted in UT is read with.
//   Observed    ΔT from observation: the spline of Stephenson, Morrison and
//               Hohenkerk (2016, with its 2020 addendum) before 1955, the U.S.
//               Naval Observatory's half-yearly values to 1971, the IERS
//               values from 1972 to mid-2025, then the integrated length of
//               day of Morrison et al. (2021) joined to the last observed
//               value (about 72 s in 2050 and 87 s in 2100, uncertain by
//               about 5 s and 10–20 s there, by an hour or more after 5000).
//               Universal's instants.
//   Polynomial  the polynomials of Espenak and Meeus (2006), with which the
//               official tables from 1929 on were computed: Historical's
//               instants.
enum class DeltaTModel { Observed, Polynomial };

// An astronomical instant: the moment as the library computes it, a Julian
// Ephemeris Day of dynamical time, and the scale it is counted in.  Counted
// in TT its time is the Julian Ephemeris Day itself; counted in UT it is ΔT
// earlier.  E.g. the new moon of January 2012, Julian Ephemeris Day
// 2455949.819763 (07:40:27 TT on 2012-01-23), is 15:40:27 civil time counted
// in TT, 15:39:20 counted in UT with the observed ΔT (66.6 s) and 15:39:19
// with the polynomial one (67.6 s).
struct Instant {
  double julianEphemerisDay = 0;
  TimeStandard standard = TimeStandard::TT;
  DeltaTModel deltaT = DeltaTModel::Observed;  // for an instant counted in UT
  friend bool operator==(const Instant&, const Instant&) = default;
};

// China's civil time at an instant, truncated to the millisecond: the
// instant's time on its scale plus the offset in force, the local mean time
// of 116°25′ E (UTC+7:45:40) before 1928-01-01 00:00 local, UTC+8 from then
// on.  The clock went from 1927-12-31 23:59:59 straight to 1928-01-01
// 00:14:20; which offset is in force is decided by the civil time it gives.
// Counted in TT, dynamical time is taken as universal time (the calendar's
// own rule).
std::chrono::local_time<std::chrono::milliseconds> CivilTimeOf(Instant instant);

// The same civil time as a Julian Day of civil time, unrounded (its day
// number, the Julian Day of the civil day's noon, is floor(x + 0.5)).  E.g.
// 2455950.153096 for the new moon above counted in TT, 2455950.152314 in UT
// with the polynomial ΔT.
double CivilJulianDayOf(Instant instant);

// How far civil time at an instant runs ahead of the instant's scale:
// 7 h 45 min 40 s before 1928-01-01 00:00 local, 8 h from then on.  For an
// instant counted in UT, the offset from UTC that ISO 8601 and iCalendar
// write beside its civil time.
std::chrono::seconds UtcOffsetOf(Instant instant);

// The same for the civil time of a Gregorian year: 7 h 45 min 40 s before
// 1928, 8 h from 1928 on.  An instant of SolarTermsOf(year) falls in its year
// and has this offset.
std::chrono::seconds UtcOffsetOf(std::chrono::year year);

// The instant as a Julian Day of its own scale: the Julian Ephemeris Day
// counted in TT; counted in UT, its civil time less the offset (the Julian
// Day of universal time, with ΔT taken at the civil time): 2455949.818980 for
// the new moon above with the polynomial ΔT.
double JulianDayOf(Instant instant);

}  // namespace wannianli
