/*
 * Turns a command line that contains --pdf into a calendar PDF without opening a window.
 * RunPdfCommand first looks for --pdf, so any other command line is left alone. It then starts an
 * offscreen QGuiApplication and lets ReadPdfArguments turn the arguments into a file path and a
 * SheetRequest, or into an exit status. The request goes to WriteSheetPdf with the loaded
 * holidays. Every bad argument ends in PdfUsage, which prints the problem and the usage and yields
 * status 2; a failed write yields 1.
 */
#include "pdf_command.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <string_view>
#include <variant>

#include "form_dravik.h"
#include "sheet_output.h"
#include "window_script.h"

namespace {

constexpr const char* kPdfUsage =
    "usage: wannianli --pdf FILE --year YEAR [--month M | --months] [--paper a4|a3] [--landscape]\n"
    "                 [--traditional | --script=traditional|simplified] [--ut | --historical]\n";

// Prints the problem and then the usage text on standard error. Its result 2 is returned as the
// exit status for every bad argument.
int PdfUsage(const QString& problem) {
  std::fprintf(stderr, "wannianli: %s\n%s", qPrintable(problem), kPdfUsage);
  return 2;
}

// path is the PDF file to write; request is what goes on it, built up option by option, with its
// defaults kept for whatever is not given.
struct PdfChoices {
  QString path;
  SheetRequest request;
};

// A whole number of `text`, nothing for anything else.
std::optional<int> Number(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// Gives either the choices read or the exit status to end with. It starts at index 1 to skip the
// program name. An option that takes a value consumes the following argument, so "--year 2024"
// reads 2024 and the loop moves past it. Only --script also takes its value after "=".
std::variant<PdfChoices, int> ReadPdfArguments(const QStringList& arguments) {
  PdfChoices choices;
  bool haveYear = false, haveMonth = false, everyMonth = false;
  std::optional<wannianli::Reckoning> reckoning;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // The options that take a value, given as the next argument or after =.
    QString value;
    const bool valued = argument == u"--pdf" || argument == u"--year" || argument == u"--month" ||
                        argument == u"--paper" || argument == u"--script";
    if (valued) {
      // A valued option given as the last argument has nothing to read and is refused before any
      // index past the end is used.
      if (i + 1 >= arguments.size()) return PdfUsage(QStringLiteral("%1 needs a value").arg(argument));
      value = arguments[++i];
    }
    if (argument == u"--pdf") {
      if (value.isEmpty()) return PdfUsage(QStringLiteral("--pdf needs a file name"));
      choices.path = value;
    } else if (argument == u"--year") {
      const std::optional<int> year = Number(value);
      // Number("2024") gives 2024, which passes if the calendar's range holds that year; "20x"
      // gives nothing and is refused with the range in the message.
      if (!year || !wannianli::InRange(std::chrono::year{*year}))
        return PdfUsage(QStringLiteral("--year '%1' is no year of %2 to %3")
                            .arg(value)
                            .arg(int(wannianli::FirstYear))
                            .arg(int(wannianli::LastYear)));
      choices.request.year = *year;
      haveYear = true;
    } else if (argument == u"--month") {
      const std::optional<int> month = Number(value);
      if (!month || *month < 1 || *month > 12)
        return PdfUsage(QStringLiteral("--month '%1' is no month 1 to 12").arg(value));
      choices.request.month = unsigned(*month);
      haveMonth = true;
    } else if (argument == u"--months") {
      everyMonth = true;
    } else if (argument == u"--paper") {
      if (value.compare(u"a4", Qt::CaseInsensitive) == 0)
        choices.request.paper = QPageSize::A4;
      else if (value.compare(u"a3", Qt::CaseInsensitive) == 0)
        choices.request.paper = QPageSize::A3;
      else
        return PdfUsage(QStringLiteral("--paper takes a4 or a3, not '%1'").arg(value));
    } else if (argument == u"--landscape") {
      choices.request.orientation = QPageLayout::Landscape;
    } else if (argument == u"--traditional") {
      choices.request.choices.script = wannianli::Script::Traditional;
    } else if (argument == u"--script" || argument.startsWith(u"--script=")) {
      const std::optional<wannianli::Script> script =
          ParseScriptName(argument == u"--script" ? value : argument.section(u'=', 1));
      if (!script) return PdfUsage(QStringLiteral("--script takes traditional or simplified"));
      choices.request.choices.script = *script;
    } else if (argument == u"--ut" || argument == u"--historical") {
      const wannianli::Reckoning chosen =
          argument == u"--ut" ? wannianli::Reckoning::Universal : wannianli::Reckoning::Historical;
      // The same reckoning given twice is accepted; only two different ones are refused.
      if (reckoning && *reckoning != chosen)
        return PdfUsage(QStringLiteral("--ut and --historical choose different reckonings; give one of them"));
      reckoning = chosen;
    } else {
      return PdfUsage(QStringLiteral("unknown argument '%1'").arg(argument));
    }
  }
  // Checks that involve more than one option wait until every argument is read, so the order of
  // options does not matter. With neither --month nor --months, the whole year goes on one page.
  if (!haveYear) return PdfUsage(QStringLiteral("--pdf needs --year"));
  if (haveMonth && everyMonth) return PdfUsage(QStringLiteral("--month and --months exclude each other"));
  choices.request.form = haveMonth    ? SheetRequest::Form::Month
                         : everyMonth ? SheetRequest::Form::EveryMonth
                                      : SheetRequest::Form::Year;
  // The scale is set only when one was asked for; otherwise the request's default stands.
  if (reckoning) choices.request.choices.scale = *reckoning;
  return choices;
}

}  // namespace

std::optional<int> RunPdfCommand(int argc, char** argv) {
  bool asked = false;
  // A plain scan of argv before any Qt object exists. A command line without --pdf returns nothing
  // here, and the caller goes on as usual.
  for (int i = 1; i < argc; ++i) asked = asked || std::string_view(argv[i]) == "--pdf";
  if (!asked) return std::nullopt;
  // No window is opened: the offscreen platform draws the fonts without a
  // display, unless the caller chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application is built after the platform variable is set, so it picks the platform up, and
  // it must exist before any fonts are drawn.
  QGuiApplication app(argc, argv);
  const std::variant<PdfChoices, int> read = ReadPdfArguments(QGuiApplication::arguments());
  // A status in the variant means the arguments were refused and their message is already printed.
  if (const int* status = std::get_if<int>(&read)) return *status;
  const PdfChoices& choices = std::get<PdfChoices>(read);
  if (const QString problem = WriteSheetPdf(choices.path, choices.request, FormDravik::LoadedHolidays());
      !problem.isEmpty()) {
    std::fprintf(stderr, "wannianli: cannot write %s: %s\n", qPrintable(QDir::toNativeSeparators(choices.path)),
                 qPrintable(problem));
    return 1;
  }
  return 0;
}
