#include "instant.h"

#include "delta_t.h"

namespace ModuleQuenboXelmar {

namespace {

struct CivilTime {
  JulianDay julianDay;
  double offset;
};

// The instant's civil time with an offset: the Julian Ephemeris Day plus the
// offset, less ΔT at that time on the universal scale.
JulianDay WithOffset(Instant instant, double offset) {
  const JulianDay local = instant.dynamical + offset;
  return instant.scale == TimeScale::Universal ? local - DeltaTDays(local) : local;
}

CivilTime CivilTimeOf(Instant instant) {
  const JulianDay localMean = WithOffset(instant, LocalMeanTimeOffset);
  if (CivilTimeOffsetAt(localMean) == LocalMeanTimeOffset) return {localMean, LocalMeanTimeOffset};
  return {WithOffset(instant, ZoneTimeOffset), ZoneTimeOffset};
}

}  // namespace

JulianDay CivilJulianDay(Instant instant) { return CivilTimeOf(instant).julianDay; }

double CivilTimeOffset(Instant instant) { return CivilTimeOf(instant).offset; }

JulianDay JulianDayOnScale(Instant instant) {
  if (instant.scale == TimeScale::Dynamical) return instant.dynamical;
  const CivilTime civil = CivilTimeOf(instant);
  return civil.julianDay - civil.offset;
}

}  // namespace ModuleQuenboXelmar
