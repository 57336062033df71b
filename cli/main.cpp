// nongli: the Chinese lunisolar calendar in the terminal.  See nongli --help
// and the manual page nongli(1).
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "arguments.h"
#include "commands.h"
#include "local_clock.h"
#include "readers.h"

namespace {

// The clock as the environment sets it, so that tests see a fixed today:
// NONGLI_TODAY=yyyy-mm-dd[Thh:mm:ss] (at 12:00:00 when no time is given),
// else WANNIANLI_TODAY as both programs read it (the time of day running when
// none is given), else the system clock.  False, with the message said, for a
// variable that is no date and time.
bool SetClock() {
  const char* nongliToday = std::getenv("NONGLI_TODAY");
  const char* variable = nongliToday ? "NONGLI_TODAY" : ModuleQuenboXelmar::kTodayVariable;
  const char* today = nongliToday ? nongliToday : std::getenv(variable);
  if (today == nullptr || (!nongliToday && *today == '\0')) return true;
  const std::optional<wannianli::DateAndTime> fixed = wannianli::ParseDateAndTime(today);
  if (!fixed) {
    std::fprintf(stderr, "nongli: %s=%s is not a date and time; write it as yyyy-mm-dd or yyyy-mm-ddThh:mm:ss\n",
                 variable, Quoted(today).c_str());
    return false;
  }
  const bool standsAtNoon = nongliToday && !fixed->timeOfDay;
  ModuleQuenboXelmar::FixLocalNow(fixed->day, standsAtNoon ? std::chrono::hours{12} : fixed->timeOfDay);
  return true;
}

// The terminal's width: the size of the terminal on standard output, else
// COLUMNS when set to a positive number, else 80.
int TerminalColumns() {
  winsize size{};
  if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  if (const char* text = std::getenv("COLUMNS"); text != nullptr && *text != '\0') {
    char* end = nullptr;
    errno = 0;
    const long columns = std::strtol(text, &end, 0);
    while (*end == ' ' || *end == '\t') ++end;
    if (errno == 0 && *end == '\0' && columns > 0 && columns <= 1 << 30) return int(columns);
  }
  return 80;
}

// Standard output could not take what was written (a full disk, a closed
// descriptor): errno of the failing call.
struct WriteFailed {
  int error = 0;
};

// Whether anything was handed to standard output.
bool wroteOut = false;

void WriteOut(std::string_view bytes) {
  if (bytes.empty()) return;
  wroteOut = true;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) throw WriteFailed{errno ? errno : EIO};
}

// Hands the rest of the output to the system and closes standard output, so
// that a failure of the last write is seen too.  A run that wrote nothing
// has lost nothing, even where standard output is closed.
void FinishOut() {
  if (!wroteOut) return;
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
  const int flushError = errno;
  if (!flushed) throw WriteFailed{flushError ? flushError : EIO};
  if (std::fclose(stdout) != 0) throw WriteFailed{errno ? errno : EIO};
}

}  // namespace

int main(int argc, char** argv) {
  if (!SetClock()) return 2;
  Surroundings surroundings;
  surroundings.now = ModuleQuenboXelmar::LocalNow();
  surroundings.isTerminal = isatty(STDOUT_FILENO) == 1;
  const char* noColor = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  surroundings.noColor =
      (noColor != nullptr && *noColor != '\0') || (term != nullptr && std::string_view(term) == "dumb");
  surroundings.columns = TerminalColumns();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(name);
    if (locale == nullptr || *locale == '\0') continue;
    surroundings.script = wannianli::ScriptOfLocale(locale);
    break;
  }

  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0')
    surroundings.holidayFolder = std::string(dataHome) + "/wannianli/holidays/";

  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0')
    surroundings.sourceDateEpoch = epoch;

  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    const Outcome outcome = RunNongli(arguments, surroundings, WriteOut, [](std::string_view line) {
      std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    // Bad input has written nothing: its own message and status, whatever
    // standard output is.
    if (outcome.status == 2) {
      std::fprintf(stderr, "%s\n", outcome.message.c_str());
      return 2;
    }
    WriteOut(outcome.out);
    FinishOut();
    if (!outcome.message.empty()) std::fprintf(stderr, "%s\n", outcome.message.c_str());
    return outcome.status;
  } catch (const WriteFailed& failed) {
    // Like the core utilities: the reason, and failure whatever was asked.
    std::fprintf(stderr, "nongli: write error: %s\n", std::strerror(failed.error));
    return 1;
  }
}
