// The commands of nongli: the lunisolar calendar in the terminal and for
// scripts.  Every date, lunar text and stem-branch name comes from the
// calendar library; this layer reads arguments and lays out text.
#pragma once

#include <wannianli/calendar.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A local civil date and time of day: what nongli takes as "now".
struct LocalDateTime {
  std::chrono::sys_days date;
  std::chrono::seconds timeOfDay{0};  // 0 .. 86399
};

// What nongli knows about where it runs.
struct Surroundings {
  bool isTerminal = false;  // standard output is a terminal
  bool noColor = false;     // NO_COLOR is set to a non-empty text, or TERM is dumb
  int columns = 80;         // the terminal's width
  LocalDateTime now;        // the clock
  // The characters of names and texts, from the locale (see ScriptOfLocale);
  // --script overrides it.
  wannianli::Script script = wannianli::Script::Simplified;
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

// Runs nongli with its arguments (without the program name).
Outcome RunNongli(const std::vector<std::string>& arguments, const Surroundings& surroundings,
                  const OutputStream& stream);

// The script a locale name asks for: traditional for Chinese as written in
// Taiwan, Hong Kong and Macau (zh_TW, zh_HK, zh_MO, with or without an
// encoding or modifier: zh_TW.UTF-8, zh_HK.Big5-HKSCS) and for the
// traditional script named outright (zh_Hant, zh-Hant-…); simplified for
// everything else, zh_Hans_… included.  nongli takes the locale from LC_ALL,
// else LC_MESSAGES, else LANG, the first that is set and not empty.
wannianli::Script ScriptOfLocale(std::string_view locale);

// A date written 2012-4-1, 2012-04-01 or 2012年4月1日 (blanks around it
// ignored) with a four-digit year from 1000; nothing for any other text.
std::optional<std::chrono::sys_days> ParseDateText(std::string_view text);

// A time of day written H:MM, HH:MM or HH:MM:SS; nothing for any other text.
std::optional<std::chrono::seconds> ParseTimeText(std::string_view text, bool secondsRequired);
