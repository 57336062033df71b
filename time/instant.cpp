#include "instant.h"

#include "delta_t.h"

namespace ModuleQuenboXelmar {

namespace {

// Civil time as a local JulianDay, and the offset it was read with.
struct CivilReading {
  JulianDay julianDay;
  double offset;
};

// The instant's civil time with an offset: the Julian Ephemeris Day plus the
// offset, less ΔT at that time on a universal scale.
JulianDay WithOffset(Instant instant, double offset) {
  const JulianDay local = instant.dynamical + offset;
  switch (instant.scale) {
    case TimeScale::Universal:
      return local - DeltaTDays(local);
    case TimeScale::ObservedUniversal:
      return local - ObservedDeltaTDays(local);
    case TimeScale::Dynamical:
      break;
  }
  return local;
}

// Local mean time is in force while the civil time it gives lies before
// 1928-01-01 00:00; zone time from then on.
CivilReading ReadCivilTime(Instant instant) {
  const JulianDay localMean = WithOffset(instant, LocalMeanTimeOffset);
  if (CivilTimeOffsetAt(localMean) == LocalMeanTimeOffset) return {localMean, LocalMeanTimeOffset};
  return {WithOffset(instant, ZoneTimeOffset), ZoneTimeOffset};
}

}  // namespace

JulianDay CivilJulianDay(Instant instant) { return ReadCivilTime(instant).julianDay; }

double CivilTimeOffset(Instant instant) { return ReadCivilTime(instant).offset; }

JulianDay JulianDayOnScale(Instant instant) {
  if (instant.scale == TimeScale::Dynamical) return instant.dynamical;
  const CivilReading civil = ReadCivilTime(instant);
  return civil.julianDay - civil.offset;
}

}  // namespace ModuleQuenboXelmar
