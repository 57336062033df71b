// nongli: the Chinese lunisolar calendar in the terminal.  See nongli --help
// and the manual page nongli(1).
#include <sys/ioctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "commands.h"
#include "date_text.h"
#include "ganzhi.h"
#include "local_clock.h"

namespace {

// The terminal's width: COLUMNS when set, else the terminal's own, else 80.
int TerminalColumns() {
  bool ok = false;
  const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
  if (ok && columns > 0) return columns;
  winsize size{};
  if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// NONGLI_TODAY=yyyy-mm-dd[Thh:mm:ss] replaces the clock, so that tests see a
// fixed today.  Returns false when the text is no such date and time.
bool FixToday(const QString& text) {
  static const QRegularExpression kForm(QStringLiteral("^([^T ]+)(?:[T ]([0-9]{1,2}):([0-9]{2}):([0-9]{2}))?$"));
  const auto match = kForm.match(text.trimmed());
  if (!match.hasMatch()) return false;
  const std::optional<QDate> date = ParseDateText(match.captured(1));
  const QTime time = match.capturedLength(2)
                         ? QTime(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt())
                         : QTime(12, 0);
  if (!date || !time.isValid()) return false;
  using namespace std::chrono;
  const ModuleQuenboXelmar::LocalDateTime now{
      year{date->year()} / month{unsigned(date->month())} / day{unsigned(date->day())},
      seconds{time.msecsSinceStartOfDay() / 1000}};
  ModuleQuenboXelmar::SetLocalNowSource([now] { return now; });
  return true;
}

void Write(std::FILE* stream, const QByteArray& bytes) {
  if (!bytes.isEmpty()) std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Module干支::InitGanzhiTables();

  if (qEnvironmentVariableIsSet("NONGLI_TODAY") && !FixToday(qEnvironmentVariable("NONGLI_TODAY"))) {
    std::fprintf(stderr, "nongli: NONGLI_TODAY='%s' is not a date and time; write it as yyyy-mm-dd or "
                         "yyyy-mm-ddThh:mm:ss\n", qgetenv("NONGLI_TODAY").constData());
    return 2;
  }

  OutputTarget target;
  target.isTerminal = isatty(STDOUT_FILENO) == 1;
  target.noColor = !qEnvironmentVariableIsEmpty("NO_COLOR");
  target.columns = TerminalColumns();

  const Outcome outcome =
      RunNongli(QCoreApplication::arguments().mid(1), target, [](const QByteArray& bytes) { Write(stdout, bytes); });
  Write(stdout, outcome.out);
  std::fflush(stdout);
  if (!outcome.message.isEmpty()) Write(stderr, outcome.message.toUtf8() + '\n');
  return outcome.status;
}
