// The one place the program reads "now": the local calendar date and time of
// day.  Tests and the window may replace the source; everything that needs the
// clock (the current double-hour, today's cell, the clock label) reads it here.
#pragma once

#include <chrono>
#include <functional>

namespace ModuleQuenboXelmar {

struct LocalDateTime {
  std::chrono::year_month_day date;
  std::chrono::seconds timeOfDay;  // 0 .. 86399
};

// The system clock in local civil time.
LocalDateTime SystemLocalNow();

// Reads the current source (the system clock unless replaced).
LocalDateTime LocalNow();

// Replaces the source; an empty function restores the system clock.
void SetLocalNowSource(std::function<LocalDateTime()> source);

}  // namespace ModuleQuenboXelmar
