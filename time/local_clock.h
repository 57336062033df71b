// The one place the programs read "now": the local calendar date and time of
// day.  The window and nongli read it here (the clock label, today's cell,
// today's month, the current double-hour); tests replace the source, and the
// environment may stand it on a fixed day.  Not part of the library, which
// reads no clock.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace ModuleQuenboXelmar {

struct LocalDateTime {
  std::chrono::year_month_day date;
  std::chrono::seconds timeOfDay;  // 0 .. 86399
};

// The environment variable that stands both programs' clock on a day, for
// tests and pictures: WANNIANLI_TODAY=yyyy-mm-dd (the time of day running)
// or yyyy-mm-ddThh:mm:ss (standing still), in the forms of
// wannianli::ParseDateAndTime.
inline constexpr const char* kTodayVariable = "WANNIANLI_TODAY";

// The system clock in local civil time.
LocalDateTime SystemLocalNow();

// Reads the current source (the system clock unless replaced).
LocalDateTime LocalNow();

// Replaces the source; an empty function restores the system clock.
void SetLocalNowSource(std::function<LocalDateTime()> source);

// Stands the clock on a date: at timeOfDay, or with the system clock's time
// of day running when none is given.
void FixLocalNow(std::chrono::year_month_day date, std::optional<std::chrono::seconds> timeOfDay);

}  // namespace ModuleQuenboXelmar
