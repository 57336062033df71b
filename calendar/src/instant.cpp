// Astronomical instants and China's civil time: the library's form of the
// core's one conversion (time/instant.h).
#include "wannianli/instant.h"

#include <algorithm>
#include <cmath>

#include "year_data.h"

namespace wannianli {

namespace detail {

std::chrono::local_time<std::chrono::milliseconds> LocalInstant(double julianDay) {
  using namespace std::chrono;
  const double dayNumber = std::floor(julianDay + 0.5);
  const auto msOfDay = static_cast<long long>(std::floor((julianDay + 0.5 - dayNumber) * 86400000.0));
  const long long dayCount = static_cast<long long>(dayNumber) - kDayNumberOf1970;
  return local_time<milliseconds>{milliseconds{dayCount * 86400000LL + std::min(msOfDay, 86399999LL)}};
}

ModuleQuenboXelmar::TimeScale ScaleOf(Reckoning reckoning) {
  switch (reckoning) {
    case Reckoning::Universal:
      return ModuleQuenboXelmar::TimeScale::ObservedUniversal;
    case Reckoning::Historical:
      return ModuleQuenboXelmar::TimeScale::Universal;
    case Reckoning::Dynamical:
      break;
  }
  return ModuleQuenboXelmar::TimeScale::Dynamical;
}

ModuleQuenboXelmar::Instant CoreInstant(Instant instant) {
  using ModuleQuenboXelmar::TimeScale;
  const TimeScale scale = instant.standard == TimeStandard::TT        ? TimeScale::Dynamical
                          : instant.deltaT == DeltaTModel::Polynomial ? TimeScale::Universal
                                                                      : TimeScale::ObservedUniversal;
  return {instant.julianEphemerisDay, scale};
}

Instant LibraryInstant(ModuleQuenboXelmar::Instant instant) {
  using ModuleQuenboXelmar::TimeScale;
  switch (instant.scale) {
    case TimeScale::Universal:
      return {instant.dynamical, TimeStandard::UT, DeltaTModel::Polynomial};
    case TimeScale::ObservedUniversal:
      return {instant.dynamical, TimeStandard::UT, DeltaTModel::Observed};
    case TimeScale::Dynamical:
      break;
  }
  return {instant.dynamical, TimeStandard::TT};
}

}  // namespace detail

namespace {

// An offset of civil time, a fraction of a day, in whole seconds (both are).
std::chrono::seconds InSeconds(double offset) {
  return std::chrono::seconds{std::llround(offset * ModuleQuenboXelmar::SecondsPerDay)};
}

}  // namespace

std::chrono::local_time<std::chrono::milliseconds> CivilTimeOf(Instant instant) {
  return detail::LocalInstant(CivilJulianDayOf(instant));
}

double CivilJulianDayOf(Instant instant) { return ModuleQuenboXelmar::CivilJulianDay(detail::CoreInstant(instant)); }

std::chrono::seconds UtcOffsetOf(Instant instant) {
  return InSeconds(ModuleQuenboXelmar::CivilTimeOffset(detail::CoreInstant(instant)));
}

std::chrono::seconds UtcOffsetOf(std::chrono::year year) {
  // The offset in force at the year's first midnight; a year outside the
  // range has that of the nearest year in it.
  const int y = std::clamp(static_cast<int>(year), static_cast<int>(FirstYear), static_cast<int>(LastYear));
  return InSeconds(ModuleQuenboXelmar::CivilTimeOffsetAt(ModuleQuenboXelmar::JulianDayFromDate(y, 1, 1, 0)));
}

double JulianDayOf(Instant instant) { return ModuleQuenboXelmar::JulianDayOnScale(detail::CoreInstant(instant)); }

}  // namespace wannianli
