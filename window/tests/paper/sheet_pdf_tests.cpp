// The PDF the window writes without a window (wannianli --pdf), read back
// through poppler's pdftotext and pdfinfo: every day of the sheet once, in
// order, with the texts the library gives it, the pages and their size, and
// the statuses and messages of bad arguments and unwritable files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "wannianli/calendar.h"

namespace {

using namespace std::chrono;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

struct Outcome {
  int status = -1;
  QString out, err;
};

// Runs a program with the data directories pointed at an empty one, so that
// only the built-in notices of days off and working days count.
Outcome RunProgram(const QString& program, const QStringList& arguments, const QString& emptyDirectory) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), emptyDirectory);
  environment.insert(QStringLiteral("XDG_DATA_DIRS"), emptyDirectory);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), emptyDirectory);
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

class SheetPdfTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(directory_.isValid()); }

  Outcome Wannianli(const QStringList& arguments) const {
    return RunProgram(QStringLiteral(WANNIANLI_PROGRAM), arguments, directory_.path());
  }
  // The text layer in the order it was drawn, one page a form feed.
  QString Text(const QString& pdf) const {
    return RunProgram(QStringLiteral(PDFTOTEXT_PROGRAM), {QStringLiteral("-raw"), pdf, QStringLiteral("-")},
                      directory_.path())
        .out;
  }
  QString Info(const QString& pdf) const {
    return RunProgram(QStringLiteral(PDFINFO_PROGRAM), {pdf}, directory_.path()).out;
  }
  QString Path(const char* name) const { return directory_.filePath(QString::fromUtf8(name)); }

  QTemporaryDir directory_;
};

QStringList Words(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// What a month holds on paper, as the library describes its days: its name,
// the weekdays from Sunday, then each day's number, the text under it (the
// term, the month's name on 初一, 春节, else the lunar day), the festivals it
// does not already name, and 休 or 班.
QStringList MonthWords(year_month month, wannianli::Reckoning reckoning, wannianli::Script script) {
  QStringList words{QStringLiteral("%1月").arg(unsigned(month.month()))};
  for (unsigned d = 0; d < 7; ++d) words << FromUtf8(wannianli::WeekdayName(weekday{d}, script));
  for (sys_days day{month / 1}; day <= sys_days{month / last}; day += days{1}) {
    const wannianli::DayInfo info = *wannianli::Describe(day, reckoning);
    const QString cell = FromUtf8(wannianli::CellTextOf(info, wannianli::MonthStyle::Numbered, script).text);
    words << QString::number(unsigned(year_month_day{day}.day())) << cell;
    QStringList festivals;
    for (const wannianli::Festival festival : info.festivals)
      if (const QString name = FromUtf8(wannianli::FestivalName(festival, script)); name != cell) festivals << name;
    if (!festivals.isEmpty()) words << festivals.join(u'、');
    if (info.holiday) words << (info.holiday->offDay ? QStringLiteral("休") : QStringLiteral("班"));
  }
  return words;
}

// The words of the sheet's months, from the first month's name on, as many
// as `expected` holds.
void ExpectMonths(const QStringList& words, const QStringList& expected, const QString& context) {
  const qsizetype start = words.indexOf(expected.front());
  ASSERT_GE(start, 0) << context.toStdString() << ": no " << expected.front().toStdString();
  const QStringList found = words.mid(start, expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i)
    ASSERT_EQ(found.value(i).toStdString(), expected[i].toStdString())
        << context.toStdString() << ": word " << i << " after "
        << expected.mid(std::max<qsizetype>(0, i - 6), 6).join(u' ').toStdString();
}

struct SheetCase {
  const char* name;
  QStringList arguments;  // beside --pdf FILE --year 2027
  wannianli::Reckoning reckoning;
  wannianli::Script script;
  std::vector<unsigned> months;  // the months, in page order
  int pages;
  const char* pageSize;  // as pdfinfo writes it
  const char* footer;    // the reckoning named at the foot
};

void PrintTo(const SheetCase& sheet, std::ostream* os) { *os << sheet.name; }

class SheetContentTest : public SheetPdfTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetContentTest, HoldsEveryDayWithItsTexts) {
  const SheetCase& sheet = GetParam();
  const QString pdf = Path("sheet.pdf");
  const Outcome run = Wannianli(
      QStringList{QStringLiteral("--pdf"), pdf, QStringLiteral("--year"), QStringLiteral("2027")} + sheet.arguments);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QString text = Text(pdf);
  EXPECT_EQ(text.count(u'\f'), sheet.pages);
  EXPECT_TRUE(Info(pdf).contains(QString::fromUtf8(sheet.pageSize))) << Info(pdf).toStdString();
  EXPECT_EQ(text.count(QString::fromUtf8(sheet.footer)), sheet.pages) << text.toStdString();

  // Each page holds its months' days in order, each day once.
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), sheet.pages);
  const bool yearPage = sheet.months.size() > 1 && sheet.pages == 1;
  for (size_t m = 0; m < sheet.months.size(); ++m) {
    const year_month month = year{2027} / std::chrono::month{sheet.months[m]};
    const QString& page = pages[yearPage ? 0 : qsizetype(m)];
    // On a month's own page the lunar months stand where the month's name
    // stands on the year's page.
    QStringList expected = MonthWords(month, sheet.reckoning, sheet.script);
    if (!yearPage) expected.removeFirst();
    ExpectMonths(Words(page), expected,
                 QStringLiteral("%1 month %2").arg(QString::fromUtf8(sheet.name)).arg(sheet.months[m]));
  }
  // The year's name with its 干支 and animal heads every page.
  for (const QString& page : pages)
    EXPECT_TRUE(page.section(u'\n', 0, 0).contains(FromUtf8(wannianli::LunarYearName(2027, sheet.script))))
        << page.section(u'\n', 0, 0).toStdString();
}

const std::vector<unsigned> kYear{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr wannianli::Reckoning kOwn = wannianli::Reckoning::Dynamical;
constexpr wannianli::Script kSimplified = wannianli::Script::Simplified, kTraditional = wannianli::Script::Traditional;

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetContentTest,
    ::testing::Values(SheetCase{"YearA4", {}, kOwn, kSimplified, kYear, 1, "595 x 842 pts (A4)", "按本历法推算"},
                      SheetCase{"YearTraditionalA3Landscape",
                                {QStringLiteral("--traditional"), QStringLiteral("--paper"), QStringLiteral("a3"),
                                 QStringLiteral("--landscape")},
                                kOwn,
                                kTraditional,
                                kYear,
                                1,
                                "1191 x 842 pts (A3)",
                                "按本曆法推算"},
                      SheetCase{"YearUniversal",
                                {QStringLiteral("--ut")},
                                wannianli::Reckoning::Universal,
                                kSimplified,
                                kYear,
                                1,
                                "(A4)",
                                "按世界时（ΔT）推算"},
                      SheetCase{"EveryMonthHistorical",
                                {QStringLiteral("--months"), QStringLiteral("--historical")},
                                wannianli::Reckoning::Historical,
                                kSimplified,
                                kYear,
                                12,
                                "(A4)",
                                "按历史历书"},
                      SheetCase{
                          "OneMonthTraditional",
                          {QStringLiteral("--month"), QStringLiteral("2"), QStringLiteral("--script=traditional")},
                          kOwn,
                          kTraditional,
                          {2},
                          1,
                          "(A4)",
                          "按本曆法推算"}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// Facts of 2027 read straight from the page: 春节 under 6 in February, and
// each of the year's 24 terms once.
TEST_F(SheetPdfTest, YearPageNamesSpringFestivalAndEveryTerm) {
  const QString pdf = Path("2027.pdf");
  ASSERT_EQ(Wannianli({QStringLiteral("--pdf"), pdf, QStringLiteral("--year"), QStringLiteral("2027")}).status, 0);
  const QStringList words = Words(Text(pdf));
  const qsizetype february = words.indexOf(QStringLiteral("2月"));
  ASSERT_GE(february, 0);
  const qsizetype sixth = words.indexOf(QStringLiteral("6"), february);
  ASSERT_GE(sixth, 0);
  EXPECT_EQ(words.value(sixth + 1), QStringLiteral("春节"));
  for (int term = 0; term < 24; ++term) {
    const QString name = FromUtf8(wannianli::SolarTermName(term));
    EXPECT_EQ(words.count(name), 1) << name.toStdString();
  }
}

// The file's fonts are embedded: the page reads the same wherever it is
// printed.
TEST_F(SheetPdfTest, EmbedsItsFonts) {
  const QString pdf = Path("fonts.pdf");
  ASSERT_EQ(Wannianli({QStringLiteral("--pdf"), pdf, QStringLiteral("--year"), QStringLiteral("1600")}).status, 0);
  const Outcome fonts = RunProgram(QStringLiteral(PDFFONTS_PROGRAM), {pdf}, directory_.path());
  ASSERT_EQ(fonts.status, 0);
  const QStringList lines = fonts.out.split(u'\n', Qt::SkipEmptyParts).mid(2);  // below the heading
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& line : lines) EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << line.toStdString();
}

struct RefusalCase {
  const char* name;
  QStringList arguments;  // the file is added where %FILE% stands
  int status;
  const char* message;
};

void PrintTo(const RefusalCase& refusal, std::ostream* os) { *os << refusal.name; }

class RefusalTest : public SheetPdfTest, public ::testing::WithParamInterface<RefusalCase> {};

// A run that fails says why, with its status, and leaves no file behind.
TEST_P(RefusalTest, SaysWhyAndWritesNothing) {
  const QString pdf = Path("refused.pdf");
  QStringList arguments = GetParam().arguments;
  arguments.replaceInStrings(QStringLiteral("%FILE%"), pdf);
  arguments.replaceInStrings(QStringLiteral("%DIRECTORY%"), directory_.path());
  const Outcome run = Wannianli(arguments);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().message))) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(QDir(directory_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"NoYear", {QStringLiteral("--pdf"), QStringLiteral("%FILE%")}, 2, "--pdf needs --year"},
        RefusalCase{
            "YearOutside",
            {QStringLiteral("--pdf"), QStringLiteral("%FILE%"), QStringLiteral("--year"), QStringLiteral("1599")},
            2,
            "--year '1599' is no year of 1600 to 9999"},
        RefusalCase{
            "YearNoNumber",
            {QStringLiteral("--pdf"), QStringLiteral("%FILE%"), QStringLiteral("--year"), QStringLiteral("二〇二七")},
            2,
            "is no year of 1600 to 9999"},
        RefusalCase{"MonthThirteen",
                    {QStringLiteral("--pdf"), QStringLiteral("%FILE%"), QStringLiteral("--year"),
                     QStringLiteral("2027"), QStringLiteral("--month"), QStringLiteral("13")},
                    2,
                    "--month '13' is no month 1 to 12"},
        RefusalCase{
            "MonthAndMonths",
            {QStringLiteral("--pdf"), QStringLiteral("%FILE%"), QStringLiteral("--year"), QStringLiteral("2027"),
             QStringLiteral("--month"), QStringLiteral("1"), QStringLiteral("--months")},
            2,
            "--month and --months exclude each other"},
        RefusalCase{"PaperA5",
                    {QStringLiteral("--pdf"), QStringLiteral("%FILE%"), QStringLiteral("--year"),
                     QStringLiteral("2027"), QStringLiteral("--paper"), QStringLiteral("a5")},
                    2,
                    "--paper takes a4 or a3, not 'a5'"},
        RefusalCase{"TwoReckonings",
                    {QStringLiteral("--pdf"), QStringLiteral("%FILE%"), QStringLiteral("--year"),
                     QStringLiteral("2027"), QStringLiteral("--ut"), QStringLiteral("--historical")},
                    2,
                    "--ut and --historical choose different reckonings"},
        RefusalCase{"UnknownOption",
                    {QStringLiteral("--pdf"), QStringLiteral("%FILE%"), QStringLiteral("--year"),
                     QStringLiteral("2027"), QStringLiteral("--colour")},
                    2,
                    "unknown argument '--colour'"},
        RefusalCase{"FileMissing",
                    {QStringLiteral("--year"), QStringLiteral("2027"), QStringLiteral("--pdf")},
                    2,
                    "--pdf needs a value"},
        RefusalCase{"DirectoryMissing",
                    {QStringLiteral("--pdf"), QStringLiteral("%FILE%/no/such/directory/2027.pdf"),
                     QStringLiteral("--year"), QStringLiteral("2027")},
                    1,
                    "cannot write"},
        // Where no one may create a file, whoever runs the test.
        RefusalCase{"FileSystemRefuses",
                    {QStringLiteral("--pdf"), QStringLiteral("/proc/wannianli-2027.pdf"), QStringLiteral("--year"),
                     QStringLiteral("2027")},
                    1,
                    "cannot write /proc/wannianli-2027.pdf"},
        RefusalCase{
            "FileIsDirectory",
            {QStringLiteral("--pdf"), QStringLiteral("%DIRECTORY%"), QStringLiteral("--year"), QStringLiteral("2027")},
            1,
            "cannot write"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
