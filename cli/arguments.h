// The words nongli is run with: the options of every command in one table,
// options and positional arguments read in any order, what the options that
// every command takes decide (time scale, script, colour), and bad input,
// the one line that says what was wrong and what is accepted.
#pragma once

#include <wannianli/calendar.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"

// Bad input.  Thrown by the argument and input readers and turned into exit
// status 2 by RunNongli; it never leaves the commands.
struct BadInput {
  std::string message;
};

[[noreturn]] void Reject(std::string message);

// A text as it may be shown on one line of a terminal: control characters
// as \n, \t, \r or \xNN (\x1b for ESC), the C1 controls and the line and
// paragraph separators and the bidirectional controls as \u0085, \u2028, …,
// and every byte that is no part of a UTF-8 character as \xNN.  Everything
// else is kept.
std::string Escaped(std::string_view text);

// The first character of a text that a calendar file cannot carry, as
// Escaped shows it (\x1b, \u0085, \xff): a control character other than the
// tab and the line break (which a TEXT value holds, the line break escaped),
// or a byte that is no part of a UTF-8 character.  Nothing when every
// character can be carried.
std::optional<std::string> UncarriedIn(std::string_view text);

// A text typed by the user, in quotes and Escaped; a long one is cut after
// its first 40 characters, with … for the rest.
std::string Quoted(std::string_view text);

// The month and year views (nongli, nongli YEAR, nongli YEAR MONTH) in the
// option table below: the command without a name.
inline constexpr std::string_view kViews = "";

// An option of nongli: its long name, its one-letter form (empty for none),
// whether it takes a value, and the commands that take it (kViews for the
// month and year views; none listed: every command).
struct Option {
  std::string_view name;
  std::string_view letter;
  bool valued = false;
  std::vector<std::string_view> commands;

  bool For(std::string_view command) const;
};

// Every option of every command, in the order of nongli --help.
const std::vector<Option>& Options();

// What a command takes on its command line besides its options.
struct Command {
  std::string name;   // kViews for the month and year views
  std::string usage;  // e.g. "nongli table YEAR [--json]"
  size_t minPositional = 0;
  size_t maxPositional = 0;
};

// The commands by name (without the views), in the order of nongli --help.
std::vector<Command> NongliCommands();

// An option as it stood on the command line.
struct GivenOption {
  std::string word;                  // as typed, e.g. --from=2000-1-1, or -3 from -3m
  const Option* option = nullptr;    // nullptr: no option of nongli
  std::optional<std::string> value;  // --name=value or --name value
  bool valueMissing = false;         // a valued option last, without its value
};

struct Arguments {
  std::vector<std::string> positional;
  std::vector<GivenOption> options;  // in the order given

  bool Has(std::string_view name) const;
  // The value of an option given with one (the last one given wins).
  std::optional<std::string> ValueOf(std::string_view name) const;
  std::string Value(std::string_view name, std::string fallback) const;
};

// Reads options (--name, --name=value, --name value, -h, -3, -y, -m, and
// letters run together such as -3m, a letter's value in the same word or the
// next, -A2 or -A 2; a bare --color is --color=always; "--" ends the
// options) and positional
// arguments, anywhere on the line.  Nothing is rejected yet: the command is
// known only when every word has been read (see CheckOptions).
Arguments ReadArguments(const std::vector<std::string>& words);

// Rejects, in the order given, an unknown option, a value given to an option
// without one or missing for one that needs it, and an option the command
// does not take.
void CheckOptions(const Arguments& read, const Command& command);

// Rejects too few or too many positional arguments.
void CheckCount(const Arguments& read, const Command& command);

// A whole number written with digits only (ASCII or full-width, read by
// wannianli::ParseWholeNumber), in [low, high].
std::optional<int> NumberIn(std::string_view text, int low, int high);

// Whether a word is meant as a number though it may be none that nongli
// reads: digits with a sign, a decimal point or an exponent (+2026, 2026.0,
// 1e4), or too many digits; so that a message speaks of the number.
bool NumberLike(std::string_view text);

// One run of nongli: where it runs and what the options of every command
// have decided.
struct Context {
  Surroundings surroundings;
  OutputStream stream;
  std::string commandName;                                       // for messages
  wannianli::TimeScale scale = wannianli::TimeScale::Dynamical;  // --ut: Universal
  wannianli::Script script = wannianli::Script::Simplified;      // the locale's, or --script
  // Where a warning goes that does not stop the run (a holiday file that
  // cannot be read): one line each, without its line break.
  OutputStream warn;

  // The notices of days off and working days: the built-in ones and the
  // files of the data directories, read on first use, once per run; each
  // file with a problem is reported through warn as
  // "nongli: PATH:LINE: REASON; ignored" and left out.
  const wannianli::Holidays& Holidays() const;

 private:
  mutable std::optional<wannianli::Holidays> holidays_;
};

// The options every command takes that decide how it computes and writes
// (--ut, --script): the time scale and the script of every computation and
// name that follows.
void UseCommonOptions(const Arguments& read, Context& context);

// --color=auto|always|never (--color alone: always): whether the calendar
// views are coloured.
bool UseColor(const Arguments& read, const Surroundings& surroundings);
