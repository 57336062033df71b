#include "time_scale.h"

#include "delta_t.h"
#include "new_moons.h"
#include "solar_terms.h"

namespace ModuleQuenboXelmar {

double OnScale(double localDynamical, TimeScale scale) {
  return scale == TimeScale::Universal ? localDynamical - DeltaTDays(localDynamical) : localDynamical;
}

double SolarTermOfYear(int32_t year, int i, TimeScale scale) { return OnScale(SolarTermOfYear(year, i), scale); }

double WinterSolsticeBefore(int32_t year, TimeScale scale) { return OnScale(WinterSolsticeBefore(year), scale); }

void SolarTermsOfYear(int32_t year, double& solstice, std::vector<double>& terms, TimeScale scale) {
  SolarTermsOfYear(year, solstice, terms);
  if (scale == TimeScale::Dynamical) return;
  solstice = OnScale(solstice, scale);
  for (size_t i = 0; i < 24 && i < terms.size(); ++i) terms[i] = OnScale(terms[i], scale);
}

void NewMoonsBetween(JulianDay start, JulianDay end, std::vector<double>& list, TimeScale scale) {
  if (scale == TimeScale::Dynamical) return NewMoonsBetween(start, end, list);
  // An instant u in universal time is u + ΔT in dynamical time: the moons
  // wanted lie in [start + ΔT, end + ΔT) dynamically.  A day more on either
  // side allows for the change of ΔT across the range; the list is then
  // moved to universal time and cut to [start, end).
  std::vector<double> dynamical;
  NewMoonsBetween(start + DeltaTDays(start) - 1.0, end + DeltaTDays(end) + 1.0, dynamical);
  list.clear();
  for (double t : dynamical) {
    const double u = OnScale(t, scale);
    if (u >= start && u < end) list.push_back(u);
  }
}

}  // namespace ModuleQuenboXelmar
