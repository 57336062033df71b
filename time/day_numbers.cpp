#include "day_numbers.h"

#include <cmath>

#include "constants.h"

namespace ModuleQuenboXelmar {

// C++'s integer division rounds toward zero.  For every 32-bit a and b > 0 it
// gives what the rule sign(a) × Int(|a| / b) gives with the quotient formed in
// double precision: |a| ≤ 2^31 is exact in a double, and a quotient q = |a| / b
// that is not whole lies at least 1 / b below the next whole number, while the
// double nearest to q is off by at most q × 2^−53 ≤ 2^−22 / b; so Int takes the
// same whole number from both.
int32_t TruncatedDivide(int32_t a, int32_t b) { return a / b; }

JulianDay JulianDayFromDate(int32_t year, int32_t month, int32_t day, double hours) {
  const int32_t e = TruncatedDivide(month - 14, 12);
  const int32_t a = TruncatedDivide(1461 * (year + 4800 + e), 4);
  const int32_t b = TruncatedDivide(367 * (month - 2 - 12 * e), 12);
  const int32_t c = TruncatedDivide(3 * TruncatedDivide(year + 4900 + e, 100), 4);
  const int32_t n = day - 32075 + a + b - c;
  return static_cast<double>(n) - 0.5 + hours / HoursPerDay;
}

double NormalizedRadians(double degrees) { return FloorRemainder(degrees, DegreesPerTurn) * DegreeToRadian; }

double ArcTan2(double y, double x) {
  if (x == 0.0) {
    if (y == 0.0) return 0.0;
    return (y > 0.0 ? 1.0 : -1.0) * Pi / 2.0;
  }
  const double a = std::atan(y / x);
  return x < 0.0 ? a + Pi : a;
}

}  // namespace ModuleQuenboXelmar
