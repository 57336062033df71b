// Runs the real nongli program and reads what it prints.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <vector>

#include "ics.h"

namespace {

struct Finished {
  int status = -1;
  QString out;
  QString err;
  QByteArray rawOut;
};

// Runs nongli with a fixed today, no NO_COLOR and the given extra environment.
Finished Nongli(const QStringList& arguments, const std::map<QString, QString>& environment = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("NO_COLOR"));
  env.remove(QStringLiteral("COLUMNS"));
  env.insert(QStringLiteral("NONGLI_TODAY"), QStringLiteral("2012-05-21T10:00:00"));
  for (const auto& [name, value] : environment) env.insert(name, value);
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(NONGLI_PATH), arguments);
  EXPECT_TRUE(process.waitForFinished(120000)) << arguments.join(u' ').toStdString();
  Finished run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.rawOut = process.readAllStandardOutput();
  run.out = QString::fromUtf8(run.rawOut);
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Runs nongli with standard output on a pseudo-terminal, today fixed, with
// or without NO_COLOR.
QString NongliOnTerminal(const QStringList& arguments, bool noColor) {
  std::vector<QByteArray> words = {QByteArrayLiteral(NONGLI_PATH)};
  for (const QString& a : arguments) words.push_back(a.toUtf8());
  std::vector<QByteArray> environment = {"NONGLI_TODAY=2012-05-21"};
  if (noColor) environment.push_back("NO_COLOR=1");
  for (char** e = environ; *e != nullptr; ++e) {
    const QByteArray entry(*e);
    if (!entry.startsWith("NO_COLOR=") && !entry.startsWith("COLUMNS=") && !entry.startsWith("NONGLI_TODAY="))
      environment.push_back(entry);
  }
  std::vector<char*> argv, envp;
  for (QByteArray& w : words) argv.push_back(w.data());
  for (QByteArray& e : environment) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  QByteArray out;
  char buffer[4096];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return QString::fromUtf8(out);
}

// Terminal columns of a text, counted independently of the program: CJK
// ideographs and fullwidth forms take two.
int Columns(const QString& text) {
  int columns = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    columns += (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFF60) ? 2 : 1;
  }
  return columns;
}

// The words of a line, each with the column just after its last character.
std::vector<std::pair<QString, int>> WordsWithRightEdges(const QString& line) {
  std::vector<std::pair<QString, int>> words;
  int column = 0;
  QString word;
  for (const QChar c : line + u' ') {
    if (c == u' ') {
      if (!word.isEmpty()) words.emplace_back(word, column);
      word.clear();
      column += 1;
    } else {
      word += c;
      column += Columns(QString(c));
    }
  }
  return words;
}

// A month grid read back from the view: day → (lunar text, column 0..6), and
// whether every day number and lunar text stands right-aligned under a
// weekday head.
struct ReadGrid {
  std::map<int, std::pair<QString, int>> days;
  bool aligned = true;
  int width = 0;
};

ReadGrid ReadMonth(const QStringList& lines) {
  ReadGrid grid;
  qsizetype head = -1;
  for (qsizetype i = 0; i < lines.size() && head < 0; ++i)
    if (lines[i].simplified() == QStringLiteral("日 一 二 三 四 五 六")) head = i;
  if (head < 0) {
    grid.aligned = false;
    return grid;
  }
  std::vector<int> edges;
  for (const auto& [word, edge] : WordsWithRightEdges(lines[head])) edges.push_back(edge);
  if (edges.size() != 7) grid.aligned = false;
  for (const QString& line : lines) grid.width = std::max(grid.width, Columns(line));
  for (qsizetype i = head + 1; i + 1 < lines.size(); i += 2) {
    const auto numbers = WordsWithRightEdges(lines[i]);
    const auto texts = WordsWithRightEdges(lines[i + 1]);
    if (numbers.empty()) break;
    if (numbers.size() != texts.size()) grid.aligned = false;
    for (size_t k = 0; k < numbers.size() && k < texts.size(); ++k) {
      const auto column = std::find(edges.begin(), edges.end(), numbers[k].second) - edges.begin();
      if (column >= 7 || texts[k].second != numbers[k].second) grid.aligned = false;
      grid.days[numbers[k].first.toInt()] = {texts[k].first, int(column)};
    }
  }
  return grid;
}

QStringList LinesOf(const QString& text) { return text.split(u'\n'); }

// ------------------------------------------------------------- month views

TEST(NongliMonthView, GridTextsUnderTheirWeekdaysAligned) {
  const struct {
    int year, month;
    int firstColumn;  // of the 1st, 0 = Sunday
    int days;
    std::map<int, QString> lunar;
    QString lunarMonths;
  } cases[] = {
      {2012, 5, 2, 31, {{1, "十一"}, {20, "小满"}, {21, "闰四月"}, {22, "初二"}}, "农历:壬辰(龙)年闰四月小21日始"},
      {2012, 4, 0, 30, {{1, "十一"}, {4, "清明"}, {21, "四月"}}, "农历:壬辰(龙)年四月大21日始"},
      {2012, 1, 0, 31, {{1, "初八"}, {23, "春节"}}, ""},
      {2012, 12, 6, 31, {{13, "十一月"}, {21, "冬至"}}, ""},
      {2033, 12, 4, 31, {{22, "闰十一月"}, {21, "冬至"}}, "闰冬月"},
      {2012, 2, 3, 29, {{4, "立春"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
    const Finished run = Nongli({QString::number(c.year), QString::number(c.month)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(u' ') && run.out.contains(QStringLiteral("%1年%2月").arg(c.year).arg(c.month)));
    EXPECT_TRUE(run.out.contains(c.lunarMonths));
    const ReadGrid grid = ReadMonth(LinesOf(run.out));
    EXPECT_TRUE(grid.aligned) << run.out.toStdString();
    ASSERT_EQ(int(grid.days.size()), c.days) << run.out.toStdString();
    EXPECT_EQ(grid.days.at(1).second, c.firstColumn);
    for (const auto& [day, text] : c.lunar) EXPECT_EQ(grid.days.at(day).first, text) << day;
  }
}

TEST(NongliMonthView, TodayWithPanelAndColoursOnlyWhenAsked) {
  // No arguments: the month of today, then today's panel lines.
  const Finished today = Nongli({});
  ASSERT_EQ(today.status, 0);
  EXPECT_EQ(today.out, Nongli({"2012", "5"}).out + QStringLiteral("\n日期  2012-05-21  今天\n农历  壬辰(龙)年闰四月初一\n"
                                                                   "干支  壬辰年 乙巳月 壬午日\n纳音  常流水\n"));
  EXPECT_FALSE(today.out.contains(u'\x1b'));  // not a terminal

  const QString colored = Nongli({"--color=always"}).out;
  // Today's cell reversed, both lines, the whole width of the cell.
  EXPECT_TRUE(colored.contains(QStringLiteral("\x1b[7m    21\x1b[0m")));
  EXPECT_TRUE(colored.contains(QStringLiteral("\x1b[7m闰四月\x1b[0m")));
  EXPECT_EQ(colored.count(QStringLiteral("\x1b[7m")), 2);
  EXPECT_TRUE(colored.contains(QStringLiteral("\x1b[31m小满\x1b[0m")));
  EXPECT_TRUE(colored.contains(QStringLiteral("\x1b[31m立夏\x1b[0m")));
  EXPECT_FALSE(colored.contains(QStringLiteral("\x1b[31m十一")));
  EXPECT_FALSE(Nongli({"--color=never"}, {{"NONGLI_TODAY", "2012-05-21"}}).out.contains(u'\x1b'));

  // On a terminal: coloured unless NO_COLOR is set.
  const QString terminal = NongliOnTerminal({}, false);
  EXPECT_TRUE(terminal.contains(QStringLiteral("\x1b[31m小满"))) << terminal.toStdString();
  EXPECT_TRUE(terminal.contains(QStringLiteral("\x1b[7m")));
  const QString plain = NongliOnTerminal({}, true);
  EXPECT_TRUE(plain.contains(QStringLiteral("小满")));
  EXPECT_FALSE(plain.contains(u'\x1b'));
}

TEST(NongliYearView, ThreeAcrossOnWideTerminalsOtherwiseOneUnderAnother) {
  const Finished narrow = Nongli({"2033"}, {{"COLUMNS", "131"}});
  ASSERT_EQ(narrow.status, 0);
  QStringList titles;
  for (const QString& line : LinesOf(narrow.out))
    if (line.contains(QStringLiteral("2033年")) && line.contains(u'月')) titles << line.trimmed();
  ASSERT_EQ(titles.size(), 12);
  EXPECT_EQ(titles.first(), QStringLiteral("2033年1月"));
  // December read as a month on its own: 22 December opens 闰冬月.
  const QStringList lines = LinesOf(narrow.out);
  const qsizetype december = lines.indexOf(QRegularExpression(QStringLiteral("^ *2033年12月$")));
  const ReadGrid grid = ReadMonth(lines.mid(december));
  EXPECT_TRUE(grid.aligned);
  EXPECT_EQ(grid.days.at(22).first, QStringLiteral("闰十一月"));
  EXPECT_LE(grid.width, 80);

  const Finished wide = Nongli({"2033"}, {{"COLUMNS", "132"}});
  ASSERT_EQ(wide.status, 0);
  int titleRows = 0;
  int widest = 0;
  bool leapUnder22 = false;
  const QStringList wideLines = LinesOf(wide.out);
  for (qsizetype i = 0; i < wideLines.size(); ++i) {
    const QString& line = wideLines[i];
    widest = std::max(widest, Columns(line));
    if (line.contains(QStringLiteral("2033年10月"))) {
      EXPECT_TRUE(line.contains(QStringLiteral("2033年11月")) && line.contains(QStringLiteral("2033年12月")));
    }
    if (line.contains(QRegularExpression(QStringLiteral("2033年\\d+月")))) ++titleRows;
    // The day numbers right above 闰十一月 end in the same column, 22.
    for (const auto& [word, edge] : WordsWithRightEdges(line)) {
      if (word != QStringLiteral("闰十一月") || i == 0) continue;
      for (const auto& [number, numberEdge] : WordsWithRightEdges(wideLines[i - 1]))
        if (numberEdge == edge) leapUnder22 = number == QStringLiteral("22");
    }
  }
  EXPECT_EQ(titleRows, 4);
  EXPECT_LE(widest, 132);
  EXPECT_TRUE(leapUnder22) << wide.out.toStdString();
}

// --------------------------------------------------------------- day panel

TEST(NongliDay, AllPanelTexts) {
  const struct {
    QStringList arguments;
    QStringList lines;
  } cases[] = {
      {{"day", "2012-12-21", "--time", "00:30:00"},
       {"日期  2012-12-21", "农历  壬辰(龙)年十一月初九", "干支  壬辰年 壬子月 丙辰日", "纳音  常流水",
        "时辰  戊子 己丑 庚寅 辛卯 壬辰 癸巳 甲午 乙未 丙申 丁酉 戊戌 己亥", "八字  壬辰年 壬子月 丙辰日 戊子时"}},
      {{"day", "2034-01-05"}, {"农历  癸丑(牛)年闰十一月十五"}},
      // From 23:00 the eight characters move to the next day's name.
      {{"day", "2012-12-12", "--time=23:30:00"}, {"干支  壬辰年 壬子月 丁未日", "八字  壬辰年 壬子月 戊申日 壬子时"}},
      {{"day", "2012年1月20日"}, {"农历  辛卯(兔)年十二月廿七", "干支  辛卯年 辛丑月 庚辰日", "纳音  常流水"}},
      {{"day", "2012-05-21"}, {"日期  2012-05-21  今天"}},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = LinesOf(run.out);
    for (const QString& line : c.lines) EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << run.out.toStdString();
  }
}

// ------------------------------------------------------- one-line commands

TEST(NongliCommands, PrintTheTextOfTheConversion) {
  const struct {
    QStringList arguments;
    int status;
    QString out;
  } cases[] = {
      {{"lunar", "2012-4-1"}, 0, "壬辰(龙)年三月十一日\n"},
      {{"lunar", "2012年05月21日"}, 0, "壬辰(龙)年闰四月初一日\n"},
      {{"lunar", "2012-01-20"}, 0, "辛卯(兔)年腊月廿七日\n"},
      {{"solar", "2012-4-1"}, 0, "2012-04-21\n"},
      {{"solar", "2012-4-1", "--leap"}, 0, "2012-05-21\n"},
      {{"solar", "2013-4-1", "--leap"}, 1, ""},
      {{"solar", "2011-12-20"}, 0, "2012-01-13\n"},
      {{"solar", "2012年2月30日"}, 1, ""},  // 二月 of 2012 has 29 days
      {{"solar", "1651-1-1", "--leap"}, 0, "1651-02-20\n"},
      {{"solar", "1651-1-1"}, 0, "1651-01-21\n"},
      {{"bazi", "2012-12-21"}, 0, "壬辰年 壬子月 丙辰日\n"},
      {{"bazi", "2012-12-21", "1"}, 0, "壬辰年 壬子月 丙辰日 戊子时\n"},
      {{"bazi", "2012-12-21", "12"}, 0, "壬辰年 壬子月 丙辰日 己亥时\n"},
      {{"bazi", "2012-2-4"}, 0, "壬辰年 壬寅月 乙未日\n"},
      {{"hours", "2012-12-19"}, 0, "甲子 乙丑 丙寅 丁卯 戊辰 己巳 庚午 辛未 壬申 癸酉 甲戌 乙亥 \n"},  // a 甲 day
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(run.out, c.out) << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(run.err, QString());
  }
}

TEST(NongliCommands, TableAndTerms) {
  const Finished table = Nongli({"table", "2012"});
  ASSERT_EQ(table.status, 0);
  const QStringList items = table.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(items.size(), 366);
  EXPECT_EQ(items.first(), QStringLiteral("2012-01-01日辛卯(兔)年腊月初八空空"));
  EXPECT_EQ(items[141], QStringLiteral("2012-05-21一壬辰(龙)年闰四月初一空空"));
  EXPECT_EQ(Nongli({"table", "2013"}).out.count(u'\n'), 365);

  const Finished terms = Nongli({"terms", "2012"});
  ASSERT_EQ(terms.status, 0);
  const QStringList lines = terms.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 24);
  const QRegularExpression form(QStringLiteral("^(\\d+)\\t(\\S\\S)\\t(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\\t(\\d+\\.\\d{6})$"));
  for (int i = 0; i < 24; ++i) {
    const auto match = form.match(lines[i]);
    ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
    EXPECT_EQ(match.captured(1).toInt(), i);
  }
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2\t立春\t2012-02-04 18:2")));
  EXPECT_TRUE(lines[23].startsWith(QStringLiteral("23\t冬至\t2012-12-21 19:1")));
  // Each term falls on the day that the year table gives it.
  for (const QString& line : lines) {
    const QStringList fields = line.split(u'\t');
    EXPECT_TRUE(table.out.contains(QRegularExpression(QStringLiteral("^%1.*%2$").arg(fields[2].left(10), fields[1]),
                                                      QRegularExpression::MultilineOption)))
        << line.toStdString();
  }
}

TEST(NongliCommands, SearchListsFoundDatesThenTheMessage) {
  const QString all = QStringLiteral("1713年01月03日\n1772年12月19日\n2012年12月21日\n2072年12月06日\n");
  const struct {
    QStringList arguments;
    int status;
    QString out;
    QString err;
  } cases[] = {
      {{"search", "壬辰年 壬子月 丙辰日"}, 0, all, "查询完毕！共有 4 项。点击即可显示！ \n"},
      {{"search", "壬辰年 壬子月 丙辰日 庚子时"}, 0, all, "查询完毕！共有 4 项。点击即可显示！ \n"},
      {{"search", "壬辰壬子丙辰", "--from", "2000-1-1", "--to=2020-1-1"}, 0, "2012年12月21日\n",
       "查询完毕！共有 1 项。点击即可显示！ \n"},
      // Days of January before 立春 still carry the previous year's name.
      {{"search", "壬辰年 癸丑月 丙戌日", "--from", "2013-1-1", "--to", "2013-2-3"}, 0, "2013年01月20日\n",
       "查询完毕！共有 1 项。点击即可显示！ \n"},
      {{"search", "壬辰年 甲子月 丙辰日"}, 1, "", "查询完毕！没有 壬辰年 甲子月 丙辰日 项。请检查输入正确与否！ \n"},
      {{"search", "壬辰年 壬子月 丙辰日", "--from", "1600-1-1", "--to", "1650-1-1"}, 1, "", "没有结果！\n"},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(run.out, c.out) << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(run.err, c.err) << c.arguments.join(u' ').toStdString();
  }
}

// -------------------------------------------------------------------- JSON

QJsonObject JsonOf(const QStringList& arguments, int status = 0) {
  const Finished run = Nongli(arguments + QStringList{"--json"});
  EXPECT_EQ(run.status, status) << arguments.join(u' ').toStdString();
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(run.rawOut, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  EXPECT_TRUE(document.isObject());
  return document.object();
}

TEST(NongliJson, EveryCommandGivesOneDocument) {
  const QJsonObject table = JsonOf({"table", "2012"});
  EXPECT_EQ(table["year"].toInt(), 2012);
  const QJsonArray days = table["days"].toArray();
  ASSERT_EQ(days.size(), 366);
  EXPECT_EQ(days[0]["item"].toString(), QStringLiteral("2012-01-01日辛卯(兔)年腊月初八空空"));
  EXPECT_EQ(days[34]["term"].toString(), QStringLiteral("立春"));
  EXPECT_TRUE(days[0]["term"].isNull());
  EXPECT_EQ(days[141]["lunar"].toString(), QStringLiteral("壬辰(龙)年闰四月初一"));
  EXPECT_EQ(days[141]["weekday"].toString(), QStringLiteral("一"));

  const QJsonArray terms = JsonOf({"terms", "2012"})["terms"].toArray();
  ASSERT_EQ(terms.size(), 24);
  EXPECT_EQ(terms[2]["name"].toString(), QStringLiteral("立春"));
  EXPECT_TRUE(terms[2]["local"].toString().startsWith(QStringLiteral("2012-02-04 ")));
  EXPECT_NEAR(terms[2]["julianDay"].toDouble(), 2455962.27, 0.01);

  EXPECT_EQ(JsonOf({"lunar", "2012-4-1"})["lunar"].toString(), QStringLiteral("壬辰(龙)年三月十一日"));
  const QJsonObject solar = JsonOf({"solar", "2012-4-1", "--leap"});
  EXPECT_EQ(solar["date"].toString(), QStringLiteral("2012-05-21"));
  EXPECT_TRUE(solar["leap"].toBool());
  const QJsonObject bazi = JsonOf({"bazi", "2012-1-20", "3"});
  EXPECT_EQ(bazi["ganzhi"].toString(), QStringLiteral("辛卯年 辛丑月 庚辰日 戊寅时"));
  EXPECT_EQ(bazi["nayin"].toString(), QStringLiteral("常流水"));
  EXPECT_EQ(JsonOf({"hours", "2012-12-21"})["names"].toArray().size(), 12);
  const QJsonObject search = JsonOf({"search", "壬辰年 壬子月 丙辰日"});
  EXPECT_EQ(search["found"].toArray().size(), 4);
  EXPECT_EQ(search["message"].toString(), QStringLiteral("查询完毕！共有 4 项。点击即可显示！ "));
  EXPECT_EQ(JsonOf({"search", "壬辰年 甲子月 丙辰日"}, 1)["found"].toArray().size(), 0);
  const QJsonObject day = JsonOf({"day", "2034-01-05", "--time", "12:00:00"});
  EXPECT_EQ(day["lunar"].toString(), QStringLiteral("癸丑(牛)年闰十一月十五"));
  EXPECT_EQ(day["hours"].toArray().size(), 12);
}

// ----------------------------------------------------------------- bad input

TEST(NongliBadInput, OneLineOnStandardErrorStatusTwoNothingOnStandardOutput) {
  const struct {
    QStringList arguments;
    QString mentions;  // what the message must name
  } cases[] = {
      {{"table", "1599"}, "1600 to 9999"},
      {{"table", "10000"}, "1600 to 9999"},
      {{"table", "abc"}, "1600 to 9999"},
      {{"table", "2012.5"}, "1600 to 9999"},
      {{"table"}, "usage: nongli table YEAR"},
      {{"table", "2012", "2013"}, "'2013'"},
      {{"terms", "-5"}, "unknown option"},
      {{"terms", ""}, "1600 to 9999"},
      {{"lunar", "2012-13-1"}, "2012年4月1日"},
      {{"lunar", "2012/4/1"}, "2012-04-01"},
      {{"lunar", "1599-12-31"}, "1600 to 9999"},
      {{"lunar", "2012-2-30"}, "2012-4-1"},
      {{"solar", "2012-13-1"}, "month 1 to 12"},
      {{"solar", "2012-4-31"}, "day 1 to 30"},
      {{"solar", "2012-4-1", "--leap=yes"}, "takes no value"},
      {{"bazi", "2012-1-1", "0"}, "1 to 12"},
      {{"bazi", "2012-1-1", "13"}, "1 to 12"},
      {{"bazi", "2012-1-1", "子"}, "1 to 12"},
      {{"hours", "tomorrow"}, "2012-4-1"},
      {{"search", "壬辰壬子丙"}, "输入的八字错误"},
      {{"search", "壬辰年 壬子月 丙辰日", "--from", "2100-1-1", "--to", "2000-1-1"}, "起始日期在终止日期之后"},
      {{"search", "abcdefgh"}, "壬辰年 壬子月 丙辰日"},
      {{"search", "壬辰年 壬子月 丙辰日", "--from", "2012-13-1"}, "start date"},
      {{"search", "壬辰年 壬子月 丙辰日", "--to"}, "needs a value"},
      {{"day", "2012-2-30"}, "2012-4-1"},
      {{"day", "2012-2-3", "--time", "24:00:00"}, "HH:MM:SS"},
      {{"ics", "2013", "2012"}, "YEAR2 >= YEAR"},
      {{"ics", "1599"}, "1600 to 9999"},
      {{"2012", "13"}, "1 to 12"},
      {{"2012", "0"}, "1 to 12"},
      {{"12345"}, "1600 to 9999"},
      {{"2012", "5", "6"}, "usage"},
      {{"2012", "5", "--color=rainbow"}, "--color=always"},
      {{"frobnicate"}, "commands"},
      {{"--bogus"}, "unknown option"},
      {{"help", "nothing"}, "commands"},
      {{"lunar", "--json=1", "2012-1-1"}, "takes no value"},
  };
  for (const auto& c : cases) {
    const Finished run = Nongli(c.arguments);
    const std::string what = c.arguments.join(u' ').toStdString();
    EXPECT_EQ(run.status, 2) << what;
    EXPECT_TRUE(run.rawOut.isEmpty()) << what;
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("nongli"))) << what;
    EXPECT_EQ(run.err.count(u'\n'), 1) << what << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(u'\n'));
    EXPECT_TRUE(run.err.contains(c.mentions)) << what << ": " << run.err.toStdString();
  }
  const Finished badClock = Nongli({}, {{"NONGLI_TODAY", "yesterday"}});
  EXPECT_EQ(badClock.status, 2);
  EXPECT_TRUE(badClock.rawOut.isEmpty());
}

// ---------------------------------------------------------- help, version

TEST(NongliHelp, ShortUsageWithExamplesForEachCommand) {
  const Finished help = Nongli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("Examples:")));
  for (const QString command : {"table", "terms", "lunar", "solar", "bazi", "hours", "search", "day", "ics"}) {
    EXPECT_TRUE(help.out.contains(QStringLiteral("nongli ") + command)) << command.toStdString();
    for (const QStringList& arguments : {QStringList{command, "--help"}, QStringList{"help", command},
                                         QStringList{command, "2012", "-h"}}) {
      const Finished run = Nongli(arguments);
      EXPECT_EQ(run.status, 0) << arguments.join(u' ').toStdString();
      EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: nongli ") + command)) << run.out.toStdString();
      EXPECT_TRUE(run.out.contains(QStringLiteral("Example"))) << command.toStdString();
    }
  }
  const Finished version = Nongli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.contains(QRegularExpression(QStringLiteral("^nongli \\d+\\.\\d+\\.\\d+\\n$"))));
}

// ------------------------------------------------- iCalendar line folding

TEST(NongliIcsFolding, FoldsAtSeventyFiveOctetsBetweenCharacters) {
  const QByteArray ascii(200, 'a');
  const QByteArray chinese = QStringLiteral("中秋").repeated(40).toUtf8();  // 3 octets each
  for (const QByteArray& line : {QByteArray("SUMMARY:") + ascii, QByteArray("DESCRIPTION:") + chinese,
                                 QByteArray(75, 'x'), QByteArray(76, 'x'), QByteArray()}) {
    const QByteArray folded = FoldContentLine(line);
    ASSERT_TRUE(folded.endsWith("\r\n"));
    const QList<QByteArray> physical = folded.chopped(2).split('\n');
    QByteArray unfolded;
    for (qsizetype i = 0; i < physical.size(); ++i) {
      QByteArray part = physical[i];
      if (i + 1 < physical.size()) {
        ASSERT_TRUE(part.endsWith('\r'));
        part.chop(1);
      }
      EXPECT_LE(part.size(), 75);
      if (i > 0) {
        ASSERT_TRUE(part.startsWith(' '));
        part.remove(0, 1);
      }
      EXPECT_TRUE(QString::fromUtf8(part).toUtf8() == part) << "a character was split";
      unfolded += part;
    }
    EXPECT_EQ(unfolded, line);
    EXPECT_EQ(physical.size(), line.size() <= 75 ? 1 : physical.size());
  }
  EXPECT_EQ(EscapeText(QStringLiteral("a,b;c\\d\ne")), QStringLiteral("a\\,b\\;c\\\\d\\ne"));
}

}  // namespace
