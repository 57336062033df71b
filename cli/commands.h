// The commands of nongli: the calendar of the window in the terminal and for
// scripts.  Every date, lunar text and stem-branch name comes from the
// window's headless logic; this layer reads arguments and lays out text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// What nongli knows about where its output goes.
struct OutputTarget {
  bool isTerminal = false;  // standard output is a terminal
  bool noColor = false;     // NO_COLOR is set to a non-empty text
  int columns = 80;         // the terminal's width
};

struct Outcome {
  int status = 0;   // 0 done, 1 nothing found, 2 bad input
  QByteArray out;   // for standard output (UTF-8); always empty with status 2
  QString message;  // one line for standard error, empty for none
};

// Where a long output goes while it is made (the iCalendar file of many
// years); everything else comes back in Outcome::out.  Nothing is streamed
// before the arguments have been found good.
using OutputStream = std::function<void(const QByteArray&)>;

// Runs nongli with its arguments (without the program name).
Outcome RunNongli(const QStringList& arguments, const OutputTarget& target, const OutputStream& stream);
