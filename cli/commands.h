// The commands of nongli: the lunisolar calendar in the terminal and for
// scripts.  What a day is (its lunar date, term, pillars, festivals, the
// texts of its cells and names) is the calendar library's; nongli reads
// arguments and lays out what the library says.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "local_clock.h"

// What nongli knows about where it runs.
struct Surroundings {
  bool isTerminal = false;                // standard output is a terminal
  bool noColor = false;                   // NO_COLOR is set to a non-empty text, or TERM is dumb
  int columns = 80;                       // the terminal's width (its own size, else COLUMNS, else 80)
  ModuleQuenboXelmar::LocalDateTime now;  // the clock, read once at the start
  // The characters of names and texts, from the locale (LC_ALL, else
  // LC_MESSAGES, else LANG, the first set and not empty, read by
  // wannianli::ScriptOfLocale); --script overrides it.
  wannianli::Script script = wannianli::Script::Simplified;
  // SOURCE_DATE_EPOCH as set (nothing when unset or empty): the time stamp
  // of the iCalendar file, read by ics only.
  std::optional<std::string> sourceDateEpoch;
  // The folder where a person puts the holiday file of a year (in the
  // words of the environment: $XDG_DATA_HOME/wannianli/holidays/, else
  // ~/.local/share/wannianli/holidays/), for messages.
  std::string holidayFolder = "~/.local/share/wannianli/holidays/";
};

struct Outcome {
  int status = 0;       // 0 done, 1 nothing found, 2 bad input
  std::string out;      // for standard output (UTF-8); always empty with status 2
  std::string message;  // one line for standard error, empty for none
};

// Where a long output goes while it is made (the iCalendar file of many
// years); everything else comes back in Outcome::out.  Nothing is streamed
// before the arguments have been found good.
using OutputStream = std::function<void(std::string_view)>;

// Runs nongli with its arguments (without the program name).  warn takes
// the lines for standard error that do not end the run (a holiday file that
// is ignored), each without its line break, when they arise.
Outcome RunNongli(const std::vector<std::string>& arguments, const Surroundings& surroundings,
                  const OutputStream& stream, const OutputStream& warn);
