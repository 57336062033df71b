#include "commands.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <optional>

#include "conversions.h"
#include "date_search.h"
#include "date_text.h"
#include "day_panel.h"
#include "ganzhi.h"
#include "ics.h"
#include "local_clock.h"
#include "month_view.h"
#include "term_times.h"
#include "year_table.h"

namespace {

constexpr int kFirstYear = 1600;
constexpr int kLastYear = 9999;
const QString kYearRange = QStringLiteral("a year from 1600 to 9999");
const QString kDateForms = QStringLiteral("write it as 2012-4-1, 2012-04-01 or 2012年4月1日, years 1600 to 9999");

// Bad input: the one line that says what was wrong and what is accepted.
// Thrown by the argument readers and turned into exit status 2 in RunNongli;
// it never leaves this file.
struct BadInput {
  QString message;
};

[[noreturn]] void Reject(const QString& message) { throw BadInput{message}; }

QString Quoted(const QString& text) { return u'\'' + text + u'\''; }

// ---------------------------------------------------------------- arguments

struct Arguments {
  QStringList positional;
  QSet<QString> flags;
  QHash<QString, QString> values;

  bool Has(const QString& flag) const { return flags.contains(flag); }
};

struct Command {
  QString name;
  QString usage;      // e.g. "nongli table YEAR [--json]"
  QStringList flags;  // options without a value
  QStringList valued; // options with a value
  int minPositional = 0;
  int maxPositional = 0;
  QString help;       // what it does, options, examples
};

// Reads options (--name, --name=value, --name value; -h for --help; "--"
// ends the options) and positional arguments.
Arguments ReadArguments(const QStringList& words, const Command& command) {
  Arguments read;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString& word = words[i];
    if (optionsEnded || !word.startsWith(u'-') || word.size() == 1) {
      read.positional << word;
      continue;
    }
    if (word == QStringLiteral("--")) {
      optionsEnded = true;
      continue;
    }
    QString name = word == QStringLiteral("-h") ? QStringLiteral("--help") : word;
    std::optional<QString> value;
    if (const qsizetype equals = word.indexOf(u'='); word.startsWith(QStringLiteral("--")) && equals > 2) {
      name = word.left(equals);
      value = word.mid(equals + 1);
    }
    if (name == QStringLiteral("--help") || command.flags.contains(name)) {
      if (value) Reject(QStringLiteral("%1 takes no value; usage: %2").arg(name, command.usage));
      read.flags.insert(name);
    } else if (command.valued.contains(name)) {
      if (!value) {
        if (i + 1 >= words.size()) Reject(QStringLiteral("%1 needs a value; usage: %2").arg(name, command.usage));
        value = words[++i];
      }
      read.values.insert(name, *value);
    } else {
      Reject(QStringLiteral("unknown option %1; usage: %2").arg(Quoted(word), command.usage));
    }
  }
  return read;
}

void CheckCount(const Arguments& read, const Command& command) {
  if (read.positional.size() < command.minPositional)
    Reject(QStringLiteral("missing argument; usage: %1").arg(command.usage));
  if (read.positional.size() > command.maxPositional)
    Reject(QStringLiteral("unexpected argument %1; usage: %2")
               .arg(Quoted(read.positional[command.maxPositional]), command.usage));
}

// A whole number written with digits only, in [low, high].
std::optional<int> NumberIn(const QString& text, int low, int high) {
  static const QRegularExpression kDigits(QStringLiteral("^[0-9]{1,6}$"));
  if (!kDigits.match(text).hasMatch()) return std::nullopt;
  const int value = text.toInt();
  if (value < low || value > high) return std::nullopt;
  return value;
}

int ReadYear(const QString& text) {
  const auto year = NumberIn(text, kFirstYear, kLastYear);
  if (!year) Reject(QStringLiteral("%1 is not %2").arg(Quoted(text), kYearRange));
  return *year;
}

int ReadMonth(const QString& text) {
  const auto month = NumberIn(text, 1, 12);
  if (!month) Reject(QStringLiteral("%1 is not a month; give a month from 1 to 12").arg(Quoted(text)));
  return *month;
}

QDate ReadDate(const QString& text, const QString& what = QStringLiteral("date")) {
  const std::optional<QDate> date = ParseDateText(text);
  if (!date || date->year() < kFirstYear || date->year() > kLastYear)
    Reject(QStringLiteral("%1 is not a %2; %3").arg(Quoted(text), what, kDateForms));
  return *date;
}

QTime ReadTime(const QString& text) {
  static const QRegularExpression kTime(QStringLiteral("^([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?$"));
  const auto match = kTime.match(text);
  const QTime time = match.hasMatch() ? QTime(match.captured(1).toInt(), match.captured(2).toInt(),
                                              match.capturedLength(3) ? match.captured(3).toInt() : 0)
                                      : QTime();
  if (!time.isValid()) Reject(QStringLiteral("%1 is not a time of day; write it as HH:MM:SS, e.g. 23:30:00").arg(Quoted(text)));
  return time;
}

// A lunar date as numbers: lunar year, month and day.
struct LunarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

LunarDate ReadLunarDate(const QString& text) {
  static const QRegularExpression kForms(
      QStringLiteral("^([0-9]{4})(?:-([0-9]{1,2})-([0-9]{1,2})|年([0-9]{1,2})月([0-9]{1,2})日)$"));
  const auto match = kForms.match(text.trimmed());
  if (match.hasMatch()) {
    const bool dashed = match.capturedLength(2) > 0;
    const LunarDate date{match.captured(1).toInt(), match.captured(dashed ? 2 : 4).toInt(),
                         match.captured(dashed ? 3 : 5).toInt()};
    if (date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
        date.day <= 30)
      return date;
  }
  Reject(QStringLiteral("%1 is not a lunar date; write lunar year, month and day as numbers, e.g. 2012-4-1 or "
                        "2012年4月1日 (year 1600 to 9999, month 1 to 12, day 1 to 30; --leap for a leap month)")
             .arg(Quoted(text)));
}

// ------------------------------------------------------------------- output

QByteArray Lines(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) out += line.toUtf8() + '\n';
  return out;
}

QByteArray Json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Indented); }

QJsonValue TextOrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }

QString DateKeyText(QDate date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

struct Context {
  OutputTarget target;
  OutputStream stream;
  YearTable table;
  DateConversions conversions{table};
  QString commandName;  // for messages
};

// ----------------------------------------------------------------- commands

Outcome TableCommand(const Arguments& read, Context& context) {
  const int year = ReadYear(read.positional[0]);
  context.table.EnsureYear(year);
  const QStringList& items = context.table.List汇总;
  if (!read.Has(QStringLiteral("--json"))) return {0, Lines(items), {}};
  QJsonArray days;
  for (const QString& item : items) {
    const QString term = item.right(2);
    days.append(QJsonObject{{"item", item},
                            {"date", item.left(10)},
                            {"weekday", item.mid(10, 1)},
                            {"lunar", ItemLunarText(item)},
                            {"term", TextOrNull(term == QStringLiteral("空空") ? QString() : term)}});
  }
  return {0, Json({{"year", year}, {"days", days}}), {}};
}

Outcome TermsCommand(const Arguments& read, Context&) {
  const int year = ReadYear(read.positional[0]);
  const std::vector<SolarTermInstant> terms = SolarTermInstants(year);
  if (read.Has(QStringLiteral("--json"))) {
    QJsonArray list;
    for (const SolarTermInstant& term : terms)
      list.append(QJsonObject{
          {"index", term.index}, {"name", term.name}, {"local", LocalTimeText(term)}, {"julianDay", term.julianDay}});
    return {0, Json({{"year", year}, {"terms", list}}), {}};
  }
  QStringList lines;
  for (const SolarTermInstant& term : terms)
    lines << QStringLiteral("%1\t%2\t%3\t%4")
                 .arg(term.index)
                 .arg(term.name, LocalTimeText(term))
                 .arg(term.julianDay, 0, 'f', 6);
  return {0, Lines(lines), {}};
}

// A conversion's text on one line, or in a JSON document; an empty text is
// "nothing found" (status 1, no output).
Outcome TextResult(const Arguments& read, const QString& text, QJsonObject json) {
  if (text.isEmpty()) return {1, {}, {}};
  if (!read.Has(QStringLiteral("--json"))) return {0, text.toUtf8() + '\n', {}};
  return {0, Json(json), {}};
}

Outcome LunarCommand(const Arguments& read, Context& context) {
  const QDate date = ReadDate(read.positional[0]);
  const QString text = context.conversions.公历转为农历(date);
  return TextResult(read, text, {{"date", DateKeyText(date)}, {"lunar", text}});
}

Outcome SolarCommand(const Arguments& read, Context& context) {
  const LunarDate lunar = ReadLunarDate(read.positional[0]);
  const bool leap = read.Has(QStringLiteral("--leap"));
  const QString text = context.conversions.农历转为公历(lunar.year, lunar.month, lunar.day, leap ? 0 : -1);
  return TextResult(read, text,
                    {{"lunarYear", lunar.year},
                     {"lunarMonth", lunar.month},
                     {"lunarDay", lunar.day},
                     {"leap", leap},
                     {"date", text}});
}

Outcome BaziCommand(const Arguments& read, Context& context) {
  const QDate date = ReadDate(read.positional[0]);
  std::optional<int> hour;
  if (read.positional.size() > 1) {
    hour = NumberIn(read.positional[1], 1, 12);
    if (!hour)
      Reject(QStringLiteral("%1 is not a double-hour; give 1 to 12 (1 = 子 23:00-01:00, 2 = 丑, … 12 = 亥)")
                 .arg(Quoted(read.positional[1])));
  }
  const QString text = hour ? context.conversions.获取公历的干支八字(date, int16_t(*hour))
                            : context.conversions.获取公历的干支六字(date);
  return TextResult(read, text,
                    {{"date", DateKeyText(date)},
                     {"hour", hour ? QJsonValue(*hour) : QJsonValue()},
                     {"ganzhi", text},
                     {"nayin", TextOrNull(context.conversions.Lb纳音)}});
}

Outcome HoursCommand(const Arguments& read, Context& context) {
  const QDate date = ReadDate(read.positional[0]);
  const QString text = context.conversions.获取公历的时辰顺序(date);
  QJsonArray names;
  for (const QString& name : text.split(u' ', Qt::SkipEmptyParts)) names.append(name);
  return TextResult(read, text, {{"date", DateKeyText(date)}, {"hours", text}, {"names", names}});
}

// The first six characters of a query, without the blanks and the 年 月 日 时
// that the search ignores, must be three stem-branch names.
bool NamesStemsAndBranches(const QString& query) {
  QString names = query;
  for (const char* separator : {" ", "年", "月", "日", "时"}) names.remove(QString::fromUtf8(separator));
  if (names.size() < 6) return true;  // the search itself says what is wrong
  for (int i = 0; i < 6; i += 2)
    if (Module干支::GanzhiPosition(names.mid(i, 2).toStdString()) == 0) return false;
  return true;
}

Outcome SearchCommand(const Arguments& read, Context& context) {
  const QString query = read.positional[0];
  const QDate from = ReadDate(read.values.value(QStringLiteral("--from"), QStringLiteral("1600-1-1")),
                              QStringLiteral("start date"));
  const QDate to = ReadDate(read.values.value(QStringLiteral("--to"), QStringLiteral("2100-12-31")),
                            QStringLiteral("end date"));
  if (from <= to && !NamesStemsAndBranches(query))
    Reject(QStringLiteral("%1 does not name a year, month and day by their stems and branches; write six "
                          "characters such as \"壬辰年 壬子月 丙辰日\" or \"壬辰壬子丙辰\"")
               .arg(Quoted(query)));

  const SearchOutcome found = 干支六字转公历日期(context.conversions, query, from, to);
  if (!found.listReplaced && found.message.icon == MessageIcon::Error) {
    const QString hint = from > to ? QStringLiteral("the start %1 is after the end %2; give --from on or before --to")
                                         .arg(DateKeyText(from), DateKeyText(to))
                                   : QStringLiteral("the query needs the names of year, month and day, six "
                                                    "characters such as \"壬辰年 壬子月 丙辰日\"");
    Reject(found.message.text.trimmed() + QStringLiteral(" (") + hint + u')');
  }
  const int status = found.found.isEmpty() ? 1 : 0;
  if (read.Has(QStringLiteral("--json"))) {
    return {status,
            Json({{"query", query},
                  {"from", DateKeyText(from)},
                  {"to", DateKeyText(to)},
                  {"found", QJsonArray::fromStringList(found.found)},
                  {"message", found.message.text}}),
            {}};
  }
  return {status, Lines(found.found), found.message.text};
}

// The panel of the window for one day: all of it, or the lines that the
// month view shows under today's month.
QStringList PanelLines(const DayPanel& panel, bool full) {
  QStringList lines;
  lines << QStringLiteral("日期  ") + panel.Lb选定日 + (panel.isToday ? QStringLiteral("  今天") : QString());
  lines << QStringLiteral("农历  ") + panel.Lb年代;
  lines << QStringLiteral("干支  ") + panel.Lb年月日;
  lines << QStringLiteral("纳音  ") + panel.Lb纳音;
  if (full) {
    lines << QStringLiteral("时辰  ") + panel.Lb时辰顺序.trimmed();
    lines << QStringLiteral("八字  ") + panel.Text干支;
  }
  return lines;
}

std::optional<DayPanel> PanelOf(YearTable& table, QDate date, const ModuleQuenboXelmar::LocalDateTime& now) {
  return SelectDayPanel(table, QString::number(date.year()), QString::number(date.month()),
                        QString::number(date.day()), now);
}

Outcome DayCommand(const Arguments& read, Context& context) {
  const QDate date = ReadDate(read.positional[0]);
  ModuleQuenboXelmar::LocalDateTime now = ModuleQuenboXelmar::LocalNow();
  if (read.values.contains(QStringLiteral("--time")))
    now.timeOfDay = std::chrono::seconds(ReadTime(read.values.value(QStringLiteral("--time"))).msecsSinceStartOfDay() / 1000);
  const std::optional<DayPanel> panel = PanelOf(context.table, date, now);
  if (!panel) Reject(QStringLiteral("%1 cannot be shown; %2").arg(Quoted(read.positional[0]), kDateForms));
  if (read.Has(QStringLiteral("--json"))) {
    QJsonArray hours;
    for (const QString& name : panel->Lb时辰顺序.split(u' ', Qt::SkipEmptyParts)) hours.append(name);
    return {0,
            Json({{"date", panel->Lb选定日},
                  {"today", panel->isToday},
                  {"lunar", panel->Lb年代},
                  {"ganzhi", panel->Lb年月日},
                  {"nayin", panel->Lb纳音},
                  {"hours", hours},
                  {"bazi", panel->Text干支}}),
            {}};
  }
  return {0, Lines(PanelLines(*panel, true)), {}};
}

Outcome IcsCommand(const Arguments& read, Context& context) {
  const int first = ReadYear(read.positional[0]);
  const int last = read.positional.size() > 1 ? ReadYear(read.positional[1]) : first;
  if (last < first)
    Reject(QStringLiteral("the last year %1 comes before the first year %2; give YEAR YEAR2 with YEAR2 >= YEAR")
               .arg(last)
               .arg(first));
  const ModuleQuenboXelmar::LocalDateTime now = ModuleQuenboXelmar::LocalNow();
  const QDateTime stamp(ToQDate(now.date), QTime(0, 0).addSecs(int(now.timeOfDay.count())), Qt::LocalTime);
  WriteLunarCalendarIcs(context.table, first, last, stamp, context.stream);
  return {0, {}, {}};
}

bool UseColor(const Arguments& read, const OutputTarget& target) {
  const QString when = read.values.value(QStringLiteral("--color"), QStringLiteral("auto"));
  if (when == QStringLiteral("always")) return true;
  if (when == QStringLiteral("never")) return false;
  if (when == QStringLiteral("auto")) return target.isTerminal && !target.noColor;
  Reject(QStringLiteral("%1 is not a colour choice; give --color=auto, --color=always or --color=never").arg(Quoted(when)));
}

// nongli, nongli YEAR, nongli YEAR MONTH.
Outcome CalendarCommand(const Arguments& read, Context& context) {
  ViewStyle style;
  style.color = UseColor(read, context.target);
  const ModuleQuenboXelmar::LocalDateTime now = ModuleQuenboXelmar::LocalNow();
  style.today = ToQDate(now.date);

  if (read.positional.isEmpty()) {
    const QDate today = style.today;
    if (!today.isValid() || today.year() < kFirstYear || today.year() > kLastYear)
      Reject(QStringLiteral("today's date %1 lies outside the years 1600 to 9999").arg(DateKeyText(today)));
    QString text = MonthView(context.table, today.year(), today.month(), style);
    if (const std::optional<DayPanel> panel = PanelOf(context.table, today, now))
      text += u'\n' + PanelLines(*panel, false).join(u'\n') + u'\n';
    return {0, text.toUtf8(), {}};
  }
  const int year = ReadYear(read.positional[0]);
  if (read.positional.size() > 1) {
    const int month = ReadMonth(read.positional[1]);
    return {0, MonthView(context.table, year, month, style).toUtf8(), {}};
  }
  return {0, YearView(context.table, year, context.target.columns, style).toUtf8(), {}};
}

// ------------------------------------------------------------------ the table

using Runner = Outcome (*)(const Arguments&, Context&);

struct Entry {
  Command command;
  Runner run;
};

const QString kJsonHelp = QStringLiteral("  --json        one JSON document instead of text\n");

const std::vector<Entry>& Commands() {
  static const std::vector<Entry> commands = {
      {{"table", "nongli table YEAR [--json]", {"--json"}, {}, 1, 1,
        "The year table of YEAR (1600 to 9999): one line per day with the date, the weekday, the\n"
        "lunar year, month and day, and the solar term of the day (空空 when none falls on it).\n\n" +
            kJsonHelp +
            "\nExamples:\n"
            "  nongli table 2012              366 lines, the first 2012-01-01日辛卯(兔)年腊月初八空空\n"
            "  nongli table 2033 | grep 闰    the days of the leap month\n"},
       TableCommand},
      {{"terms", "nongli terms YEAR [--json]", {"--json"}, {}, 1, 1,
        "The 24 solar terms of YEAR (1600 to 9999), 小寒 to 冬至, one per line: index 0-23, name,\n"
        "local date and time (yyyy-mm-dd hh:mm:ss) and local Julian day, separated by tabs.\n"
        "Local time is China's zone time of 120°E from 1928 on, Beijing's local mean time before.\n\n" +
            kJsonHelp + "\nExample:\n  nongli terms 2012\n"},
       TermsCommand},
      {{"lunar", "nongli lunar DATE [--json]", {"--json"}, {}, 1, 1,
        "The lunar date of a Gregorian DATE, e.g. 壬辰(龙)年三月十一日.\n\n" + kJsonHelp +
            "\nExamples:\n  nongli lunar 2012-4-1\n  nongli lunar 2012年5月21日\n"},
       LunarCommand},
      {{"solar", "nongli solar LUNAR-DATE [--leap] [--json]", {"--leap", "--json"}, {}, 1, 1,
        "The Gregorian date (yyyy-mm-dd) of a lunar date given as numbers: lunar year, month and\n"
        "day, e.g. 2012-4-1 for the first day of the fourth month of the lunar year that begins in\n"
        "2012.  Prints nothing and exits with status 1 when there is no such day.\n\n"
        "  --leap        the leap month of that number instead of the ordinary month\n" +
            kJsonHelp +
            "\nExamples:\n"
            "  nongli solar 2012-4-1          2012-04-21\n"
            "  nongli solar 2012-4-1 --leap   2012-05-21 (闰四月)\n"
            "  nongli solar 2011-12-20        2012-01-13 (腊月 of 辛卯)\n"},
       SolarCommand},
      {{"bazi", "nongli bazi DATE [HOUR] [--json]", {"--json"}, {}, 1, 2,
        "The stems and branches of the year, month and day of DATE (the year changes at 立春, the\n"
        "month at each sectional term), and with HOUR (1 = 子 … 12 = 亥) of that double-hour.\n\n" +
            kJsonHelp +
            "\nExamples:\n"
            "  nongli bazi 2012-12-21         壬辰年 壬子月 丙辰日\n"
            "  nongli bazi 2012-12-21 1       壬辰年 壬子月 丙辰日 戊子时\n"},
       BaziCommand},
      {{"hours", "nongli hours DATE [--json]", {"--json"}, {}, 1, 1,
        "The stems and branches of the twelve double-hours of DATE, from 子 to 亥.\n\n" + kJsonHelp +
            "\nExample:\n  nongli hours 2012-12-21\n"},
       HoursCommand},
      {{"search", "nongli search QUERY [--from DATE] [--to DATE] [--json]", {"--json"}, {"--from", "--to"}, 1, 1,
        "Every date from --from (default 1600-1-1) to --to (default 2100-12-31) whose year, month\n"
        "and day carry the stems and branches of QUERY, one per line, then a message on standard\n"
        "error.  Blanks and 年 月 日 时 in QUERY are ignored; an hour name after the day is ignored.\n"
        "Exit status 0 when dates were found, 1 when none, 2 on bad input.\n\n"
        "  --from DATE   first date of the range\n"
        "  --to DATE     last date of the range\n" +
            kJsonHelp +
            "\nExamples:\n"
            "  nongli search \"壬辰年 壬子月 丙辰日\"\n"
            "  nongli search 甲子丙子甲子 --from 1900-1-1 --to 2100-12-31   1924年12月11日\n"},
       SearchCommand},
      {{"day", "nongli day DATE [--time HH:MM:SS] [--json]", {"--json"}, {"--time"}, 1, 1,
        "Everything the calendar tells about one day: the date, its lunar date, the stems and\n"
        "branches of its year, month and day, the 纳音 of the year, the twelve double-hours, and the\n"
        "eight characters at the current time of day (or at --time; from 23:00 the day's name\n"
        "moves to the next day).\n\n"
        "  --time HH:MM:SS   the time of day for the eight characters\n" +
            kJsonHelp +
            "\nExamples:\n"
            "  nongli day 2012-12-21\n"
            "  nongli day 2012-12-12 --time 23:30:00\n"},
       DayCommand},
      {{"ics", "nongli ics YEAR [YEAR2]", {}, {}, 1, 2,
        "An iCalendar file (RFC 5545) of the years YEAR to YEAR2 on standard output, for import\n"
        "into calendar programs: an all-day event for each solar term (its local time in the\n"
        "description), each 初一 and 十五 of a lunar month, and the festivals 春节, 元宵, 端午, 七夕,\n"
        "中秋, 重阳, 腊八 and 除夕.\n\n"
        "Example:\n  nongli ics 2024 2026 > nongli.ics\n"},
       IcsCommand},
  };
  return commands;
}

const Command kCalendar{"", "nongli [YEAR [MONTH]] [--color=WHEN]", {}, {"--color"}, 0, 2, ""};

QString GeneralHelp() {
  return QStringLiteral(
      "nongli - the Chinese lunisolar calendar in the terminal\n"
      "\n"
      "Usage:\n"
      "  nongli                          this month; today marked, its lunar date below\n"
      "  nongli YEAR MONTH               one month\n"
      "  nongli YEAR                     the twelve months of a year\n"
      "  nongli day DATE [--time T]      everything about one day\n"
      "  nongli lunar DATE               the lunar date of a Gregorian date\n"
      "  nongli solar LUNAR-DATE [--leap]  the Gregorian date of a lunar date\n"
      "  nongli bazi DATE [HOUR]         stems and branches of year, month, day (and double-hour 1-12)\n"
      "  nongli hours DATE               stems and branches of the day's twelve double-hours\n"
      "  nongli search QUERY [--from DATE] [--to DATE]  dates whose year, month and day carry QUERY\n"
      "  nongli table YEAR               one line per day of the year\n"
      "  nongli terms YEAR               the 24 solar terms with their local time\n"
      "  nongli ics YEAR [YEAR2]         iCalendar file of solar terms, lunar days and festivals\n"
      "\n"
      "Options:\n"
      "  --json              one JSON document (table, terms, lunar, solar, bazi, hours, search, day)\n"
      "  --color=WHEN        auto (default: on a terminal unless NO_COLOR is set), always or never;\n"
      "                      today in reverse video, solar terms and 春节 in red\n"
      "  -h, --help          this help; nongli COMMAND --help for one command\n"
      "  --version           the version\n"
      "\n"
      "Dates are written 2012-4-1, 2012-04-01 or 2012年4月1日; years run from 1600 to 9999.\n"
      "Exit status: 0 done, 1 nothing found, 2 bad input.\n"
      "\n"
      "Examples:\n"
      "  nongli 2012 5\n"
      "  nongli day 2012-12-21\n"
      "  nongli search \"壬辰年 壬子月 丙辰日\" --from 2000-1-1\n"
      "  nongli ics 2024 > nongli.ics\n"
      "\n"
      "Environment: NO_COLOR turns colours off.  NONGLI_TODAY=yyyy-mm-dd[Thh:mm:ss] replaces the\n"
      "clock (for testing; 12:00:00 when no time is given).\n");
}

Outcome Help(const Command& command) {
  return {0, (QStringLiteral("Usage: ") + command.usage + QStringLiteral("\n\n") + command.help).toUtf8(), {}};
}

Outcome Dispatch(const QStringList& arguments, Context& context) {
  const QString first = arguments.value(0);
  if (first == QStringLiteral("--help") || first == QStringLiteral("-h")) return {0, GeneralHelp().toUtf8(), {}};
  if (first == QStringLiteral("--version") || first == QStringLiteral("-V"))
    return {0, QByteArrayLiteral("nongli " NONGLI_VERSION "\n"), {}};
  if (first == QStringLiteral("help")) {
    if (arguments.size() == 1) return {0, GeneralHelp().toUtf8(), {}};
    for (const Entry& entry : Commands())
      if (entry.command.name == arguments[1]) return Help(entry.command);
    Reject(QStringLiteral("no command %1; commands: table, terms, lunar, solar, bazi, hours, search, day, ics")
               .arg(Quoted(arguments[1])));
  }
  for (const Entry& entry : Commands()) {
    if (entry.command.name != first) continue;
    context.commandName = first;
    const Arguments read = ReadArguments(arguments.mid(1), entry.command);
    if (read.Has(QStringLiteral("--help"))) return Help(entry.command);
    CheckCount(read, entry.command);
    return entry.run(read, context);
  }
  const Arguments read = ReadArguments(arguments, kCalendar);
  if (read.Has(QStringLiteral("--help"))) return {0, GeneralHelp().toUtf8(), {}};
  if (!read.positional.isEmpty() && !NumberIn(read.positional[0], 0, 999999))
    Reject(QStringLiteral("no command %1; commands: table, terms, lunar, solar, bazi, hours, search, day, ics, "
                          "or YEAR [MONTH]; see nongli --help")
               .arg(Quoted(read.positional[0])));
  CheckCount(read, kCalendar);
  return CalendarCommand(read, context);
}

}  // namespace

Outcome RunNongli(const QStringList& arguments, const OutputTarget& target, const OutputStream& stream) {
  Context context;
  context.target = target;
  context.stream = stream;
  try {
    Outcome outcome = Dispatch(arguments, context);
    if (outcome.status == 2) outcome.out.clear();
    return outcome;
  } catch (const BadInput& bad) {
    const QString who =
        context.commandName.isEmpty() ? QStringLiteral("nongli") : QStringLiteral("nongli ") + context.commandName;
    return {2, {}, who + QStringLiteral(": ") + bad.message};
  }
}
