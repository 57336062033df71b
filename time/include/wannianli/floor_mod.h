// The remainder of a division that keeps the sign of the divisor (floor
// modulo), as the calendar's cycles count: the sixty pairs, the twelve
// branches, the four phases of the Moon, the seconds of a day.
// Part of the installed headers (wannianli/ganzhi.h uses it).  It lives with
// the day numbers, the lowest layer, so that the date arithmetic, the lunar
// year and the library above them all read this one definition.
#pragma once

#include <concepts>
#include <type_traits>

namespace wannianli {

// x mod n for a divisor n > 0: always in 0 .. n − 1, whatever the sign of x.
// FloorMod(-1, 60) is 59 and FloorMod(61, 60) is 1, where C++'s % keeps the
// sign of x (-1 % 60 is -1).  n is taken in the type of x, so that
// FloorMod(seconds.count(), 86400) needs no cast.
template <std::integral T>
constexpr T FloorMod(T x, std::type_identity_t<T> n) {
  const T r = x % n;
  return r < 0 ? static_cast<T>(r + n) : r;
}

}  // namespace wannianli
