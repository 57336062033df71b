#include "term_times.h"

#include <algorithm>
#include <cmath>

#include "name_tables.h"
#include "solar_terms.h"

namespace {

// A local JulianDay as a local date and time.  The day number is the whole
// JulianDay of the day's noon, so the day begins at day number − 0.5; seconds
// are truncated, so the date always stays that of the day number.
void FromJulianDay(double julianDay, QDate& date, QTime& time) {
  const double dayNumber = std::floor(julianDay + 0.5);
  date = QDate::fromJulianDay(static_cast<qint64>(dayNumber));
  const auto seconds = static_cast<int>(std::floor((julianDay + 0.5 - dayNumber) * 86400.0));
  time = QTime(0, 0).addSecs(std::min(seconds, 86399));
}

}  // namespace

std::vector<SolarTermInstant> SolarTermInstants(int year) {
  double solstice = 0;
  std::vector<double> terms;
  ModuleQuenboXelmar::SolarTermsOfYear(year, solstice, terms);
  std::vector<SolarTermInstant> instants;
  for (size_t i = 0; i < 24 && i < terms.size() && i < ModuleQuenboXelmar::SolarTermNames.size(); ++i) {
    SolarTermInstant term{int(i), QString::fromUtf8(ModuleQuenboXelmar::SolarTermNames[i].data(), qsizetype(ModuleQuenboXelmar::SolarTermNames[i].size())), terms[i], {}, {}};
    FromJulianDay(terms[i], term.date, term.time);
    instants.push_back(term);
  }
  return instants;
}

QString LocalTimeText(const SolarTermInstant& term) {
  return term.date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + term.time.toString(QStringLiteral("HH:mm:ss"));
}
