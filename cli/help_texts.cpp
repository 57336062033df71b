#include "help_texts.h"

#include <map>

#include "readers.h"

namespace {

std::string JsonHelp() { return "  --json        one JSON document instead of text\n"; }

// How nongli writes the eleventh and twelfth lunar months (see kMonthStyle).
std::string MonthNames() { return "Lunar months 11 and 12 are written 冬月 and 腊月 in every output.\n"; }

// When year and month pillars change, the two rules that nongli uses.
std::string PillarRules() {
  return "The stems and branches of a day (干支) change year on the day of 立春 and month on the day of\n"
         "each sectional term; those of a moment (八字) at the instant of the term.\n";
}

std::map<std::string_view, std::string> MakeHelps() {
  const std::string years = YearsText();
  return {
      {"table", "The year table of YEAR (" + years +
                    "): one line per day with the date, the weekday, the\n"
                    "lunar year, month and day, and the solar term of the day (空空 when none falls on it).\n\n"
                    "  --tsv    for scripts: the four parts apart, a tab between two, the term empty on a\n"
                    "           day without one (2012-01-01<TAB>日<TAB>辛卯(兔)年腊月初八<TAB>)\n" +
                    JsonHelp() +
                    "\nExamples:\n"
                    "  nongli table 2012              366 lines, the first 2012-01-01日辛卯(兔)年腊月初八空空\n"
                    "  nongli table 2033 | grep 闰    the days of the leap month\n"},
      {"terms", "The 24 solar terms of YEAR (" + years +
                    "), 小寒 to 冬至, one per line: index 0-23, name,\n"
                    "local date and time (yyyy-mm-dd hh:mm:ss) and the Julian Day of the instant (as\n"
                    "julianDay in JSON), separated by tabs.\n"
                    "Local time is China's zone time of 120°E (UTC+8) from 1928 on, Beijing's local mean time\n"
                    "(UTC+7:45:40) before.  In JSON each term's local time is written with its offset\n"
                    "(2024-01-06T04:50:10+08:00) and julianDay is the Julian Day of the instant.\n\n" +
                    JsonHelp() + "\nExample:\n  nongli terms 2012\n"},
      {"lunar", "The lunar date of a Gregorian DATE, e.g. 壬辰(龙)年三月十一日.\n\n" + JsonHelp() +
                    "\nExamples:\n  nongli lunar 2012-4-1\n  nongli lunar 2012年5月21日\n"
                    "  nongli lunar 2013-1-20          壬辰(龙)年腊月初九日\n"},
      {"solar",
       "The Gregorian date (yyyy-mm-dd) of a lunar date given as numbers: lunar year, month and\n"
       "day, e.g. 2012-4-1 for the first day of the fourth month of the lunar year that begins in\n"
       "2012.  When there is no such day, says why on standard error (e.g. 甲辰年正月只有二十九天)\n"
       "and exits with status 1.  Lunar years run from " +
           std::to_string(static_cast<int>(wannianli::FirstYear) - 1) + " (its days from " +
           std::to_string(static_cast<int>(wannianli::FirstYear)) + "-01-01 on) to " +
           std::to_string(static_cast<int>(wannianli::LastYear)) +
           ".\n\n"
           "  --leap        the leap month of that number instead of the ordinary month\n" +
           JsonHelp() +
           "\nExamples:\n"
           "  nongli solar 2012-4-1          2012-04-21\n"
           "  nongli solar 2012-4-1 --leap   2012-05-21 (闰四月)\n"
           "  nongli solar 2011-12-20        2012-01-13 (腊月 of 辛卯)\n"},
      {"bazi",
       "The stems and branches of the year, month and day of DATE, as a calendar page names the\n"
       "day: the year changes on the day of 立春, the month on the day of each sectional term.\n"
       "With HOUR (1 = 子 … 12 = 亥), the eight characters of the moment that double-hour begins\n"
       "on DATE (子 at 00:00, so that the day stays DATE's; 丑 01:00, 寅 03:00, … 亥 21:00): then\n"
       "year and month change at the instant of the term, as 八字 are reckoned.\n\n" +
           JsonHelp() +
           "\nExamples:\n"
           "  nongli bazi 2012-12-21         壬辰年 壬子月 丙辰日\n"
           "  nongli bazi 2012-12-21 1       壬辰年 壬子月 丙辰日 戊子时\n"
           "  nongli bazi 2024-02-04         甲辰年 丙寅月 戊戌日\n"
           "  nongli bazi 2024-02-04 6       癸卯年 乙丑月 戊戌日 丁巳时 (立春 at 16:27)\n"},
      {"hours", "The stems and branches of the twelve double-hours of DATE, from 子 to 亥.\n\n" + JsonHelp() +
                    "\nExample:\n  nongli hours 2012-12-21\n"},
      {"search",
       "Every date from --from to --to whose year, month and day carry the stems and branches of\n"
       "QUERY, one per line (yyyy-mm-dd), then on standard error how many were found in which range.\n"
       "Without --from and --to the range is " +
           std::to_string(static_cast<int>(wannianli::FirstYear)) +
           "-01-01 to 2100-12-31; --from alone searches 500 years from\n"
           "that date, or to 9999-12-31.  QUERY names the three by their stems and branches, each\n"
           "optionally followed by 年, 月 or 日, blanks between them allowed; one of the day's\n"
           "double-hours with 时 or 時 may follow (it is checked against the day's stem, not searched\n"
           "for).  Anything else in QUERY is bad input.\n"
           "Exit status 0 when dates were found, 1 when none, 2 on bad input.\n\n"
           "  --from DATE   first date of the range\n"
           "  --to DATE     last date of the range\n" +
           JsonHelp() +
           "\nExamples:\n"
           "  nongli search \"壬辰年 壬子月 丙辰日\"\n"
           "  nongli search 甲子丙子甲子 --from 1900-1-1 --to 2100-12-31   1924-12-11\n"},
      {"day",
       "Everything the calendar tells about one day: the date, its lunar date, the stems and\n"
       "branches of its year, month and day (干支), the 纳音 of that year pillar, the twelve\n"
       "double-hours, the eight characters (八字) at the current time of day (or at --time), the\n"
       "solar term that falls on the day with its local time (节气), and the day's festivals when\n"
       "it has any.  Then the almanac (黄历): 建除 (the duty of the day, 建 … 闭), 值神 (its spirit,\n"
       "黄道 or 黑道), 冲煞 (the animal and pair the day clashes with, the direction of 煞), 星宿\n"
       "(the lunar mansion, 吉 or 凶), 彭祖 (the sayings of the day's stem and branch), 物候 (the\n"
       "pentad), 数九 and 三伏 on their days (一九第1天 from 冬至, 初伏第3天), and 月相 (the Moon's\n"
       "phase; on the day of 朔, 上弦, 望 or 下弦 also the phase and its local time, hh:mm).\n" +
           PillarRules() +
           "So on 2024-02-04 (立春 at 16:27) 干支 is 甲辰年 丙寅月 all day, 八字 at 10:00 癸卯年 乙丑月.\n"
           "From 23:00 the eight characters take the name of the next day.\n" +
           MonthNames() +
           "\n"
           "  --time HH:MM:SS   the time of day for the eight characters\n" +
           JsonHelp() +
           "\nExamples:\n"
           "  nongli day 2012-12-21\n"
           "  nongli day 2012-12-12 --time 23:30:00\n"},
      {"holidays",
       "The days that the State Council's notice for YEAR makes days off (休) or make-up working\n"
       "days (班), one per line: date, weekday, the holiday's name as the notice gives it, 休 or 班.\n"
       "The notices of 2007-2026 are built in.  For a later year, put its file (the format the\n"
       "holiday-cn project publishes, one file per year, e.g. 2027.json) into\n"
       "$XDG_DATA_HOME/wannianli/holidays/ (~/.local/share/wannianli/holidays/) or into\n"
       "wannianli/holidays/ under a folder of $XDG_DATA_DIRS; it replaces the built-in notice of\n"
       "its year.  The file must be named for its year: a file whose \"year\" is not the year of its\n"
       "name, any other *.json there (notes.json), and a file whose names hold control characters\n"
       "are reported on standard error and ignored, as is a file that cannot be read.\n"
       "Exit status 1, with a message on standard error, when no notice for YEAR is known.\n\n" +
           JsonHelp() + "\nExamples:\n  nongli holidays 2026\n  nongli holidays 2025 --json\n"},
      {"yearly",
       "The Gregorian day of a lunar month and day in each year, as a birthday kept by the lunar\n"
       "calendar falls: date, weekday, the lunar date it falls on, and the age (years since the\n"
       "first year).  LUNAR-DATE is a month and day in words (三月初五, 闰二月初五) or numbers\n"
       "(3-5), or a full lunar date (2025-3-5) whose year is the first.  By default this year (or\n"
       "the year of the date) and the next 20.  A 30th in a year whose month has 29 days falls\n"
       "on the 29th; a leap-month date falls in the ordinary month where the year has no such\n"
       "leap month.\n\n"
       "  --leap          the leap month of that number\n"
       "  --from YEAR     the first year\n"
       "  --to YEAR       the last year\n"
       "  --next-day      a missing 30th falls on 初一 of the next month instead\n"
       "  --ics           an iCalendar file, one all-day event per year (stable UIDs: importing\n"
       "                  again updates the events)\n"
       "  --summary TEXT  the title of the events of --ics (no control characters)\n" +
           JsonHelp() +
           "\nExamples:\n"
           "  nongli yearly 三月初五 --from 2025 --to 2027   2025-04-02, 2026-04-21, 2027-04-11\n"
           "  nongli yearly 八月三十 --from 2025 --to 2026   2025-10-20, 2026-10-09 (the 29th)\n"
           "  nongli yearly 三月初五 --ics --summary 妈妈生日 > birthday.ics\n"},
      {"moon",
       "The Moon's four principal phases (朔 new moon, 上弦 first quarter, 望 full moon, 下弦 last\n"
       "quarter) of YEAR (" +
           years +
           ") or of its MONTH (1-12), one per line in order of time:\n"
           "local date, weekday, local time (hh:mm, seconds truncated) and phase.  Local time is\n"
           "China's zone time (UTC+8) from 1928 on, Beijing's local mean time (UTC+7:45:40) before;\n"
           "the instants are reckoned as the calendar's new moons, by universal time with --ut and\n"
           "with --historical (whose printed calendars give no times: the phases are computed).\n"
           "In JSON each phase's time is written with its offset (2026-03-03T19:39:00+08:00).\n\n" +
           JsonHelp() +
           "\nExamples:\n"
           "  nongli moon 2026 3             2026-03-03 二 19:39 望, …\n"
           "  nongli moon 2026 | grep 望     the full moons of the year\n"},
      {"ics",
       "An iCalendar file (RFC 5545) of the years YEAR to YEAR2 on standard output, for import\n"
       "into calendar programs: an all-day event for each solar term (its local time in the\n"
       "description), each 初一 and 十五 of a lunar month, and each festival that nongli day\n"
       "names (元旦 from 1912, 劳动节 and 国庆节 from 1950); on a festival its event stands for\n"
       "the 初一 or 十五.  Days off and make-up working days by notice are events too (国庆节 休,\n"
       "国庆节调休 班; see nongli holidays), and so is each full moon (望, its local time in the\n"
       "description, category 月相).\n\n"
       "Term and full-moon times are written with their civil time, e.g. UTC+8（北京时间）.\n"
       "Every event's DTSTAMP is SOURCE_DATE_EPOCH when it is set, else 00:00 UTC on 1 January\n"
       "of YEAR, so the same years always give the same file.\n\n"
       "Example:\n  nongli ics 2024 2026 > nongli.ics\n"},
  };
}

}  // namespace

std::string GeneralHelpText() {
  return "nongli - the Chinese lunisolar calendar in the terminal\n"
         "\n"
         "Usage:\n"
         "  nongli                          this month; today marked, its lunar date below\n"
         "  nongli YEAR MONTH               one month (MONTH YEAR too, as cal takes it)\n"
         "  nongli YEAR                     the twelve months of a year\n"
         "  nongli -3 [YEAR MONTH]          the month before, the month and the month after\n"
         "  nongli -1 [YEAR MONTH]          one month (the default)\n"
         "  nongli -y [YEAR]                the twelve months of this year (or of YEAR)\n"
         "  nongli day DATE [--time T]      everything about one day, its almanac (黄历) too\n"
         "  nongli lunar DATE               the lunar date of a Gregorian date\n"
         "  nongli solar LUNAR-DATE [--leap]  the Gregorian date of a lunar date\n"
         "  nongli bazi DATE [HOUR]         stems and branches of year, month, day (and double-hour 1-12)\n"
         "  nongli hours DATE               stems and branches of the day's twelve double-hours\n"
         "  nongli search QUERY [--from DATE] [--to DATE]  dates whose year, month and day carry QUERY\n"
         "  nongli table YEAR [--tsv]       one line per day of the year\n"
         "  nongli terms YEAR               the 24 solar terms with their local time\n"
         "  nongli ics YEAR [YEAR2]         iCalendar file of solar terms, lunar days and festivals\n"
         "  nongli holidays YEAR            the days off (休) and working days (班) of the year's notice\n"
         "  nongli yearly LUNAR-DATE [--from YEAR] [--to YEAR] [--ics --summary TEXT]\n"
         "                                  the Gregorian days of a lunar date year after year\n"
         "  nongli moon YEAR [MONTH]        the Moon's phases (朔 上弦 望 下弦) with their local time\n"
         "\n"
         "Options:\n"
         "  -1, --one           one month (the views; the default)\n"
         "  -3, --three         three months side by side (the views)\n"
         "  -y, --year          a whole year, this one without YEAR (the views)\n"
         "  -A N, --after N     N more months after those shown (negative: N fewer) (the views)\n"
         "  -B N, --before N    N more months before those shown (negative: N fewer) (the views)\n"
         "  -m, -M, --monday    weeks begin on Monday (the views; -M as in Debian's cal, where -m\n"
         "                      takes a month)\n"
         "  -j, --day-of-year   days numbered from 1 January (the views)\n"
         "  --json              one JSON document (table, terms, lunar, solar, bazi, hours, search, day,\n"
         "                      holidays, yearly, moon);\n"
         "                      its shape is the JSON Schema " NONGLI_SCHEMA_PATH
         "\n"
         "  --color[=WHEN]      auto (default: on a terminal unless NO_COLOR is set or TERM is dumb),\n"
         "                      always (--color alone) or never;\n"
         "                      today in reverse video, solar terms and 春节 in red, the marks of\n"
         "                      days off (休) green and of working days (班) yellow\n"
         "  --ut                universal time: each term and new moon moved by ΔT (about a minute\n"
         "                      today), as official tables are computed; without it, dynamical\n"
         "                      time is taken as universal time, the calendar's own rule\n"
         "  --historical        the calendars as printed: to the lunar year 1928 the months and\n"
         "                      term days of the almanacs (times of day unknown: 时刻不详), then\n"
         "                      universal time; not together with --ut\n"
         "  --script=SCRIPT     traditional or simplified characters; by default traditional\n"
         "                      for a zh_TW, zh_HK, zh_MO or zh_Hant locale, else simplified\n"
         "  -h, --help          this help; nongli COMMAND --help for one command\n"
         "  --version           the version\n"
         "\n"
         "Options may come before or after the command and its arguments; an option that a command\n"
         "does not take is refused with the commands that take it.\n"
         "\n"
         "Dates are written 2012-4-1, 2012-04-01 or 2012年4月1日, numbers in ASCII or full-width\n"
         "digits (２０１２－４－１, --time １２：３０：００); years run from " +
         YearsText() +
         ".  Dates are\n"
         "proleptic Gregorian: the Gregorian calendar is carried back before 1582 and no days are\n"
         "missing in 1752 (unlike cal, which switches to the Julian calendar there).\n" +
         MonthNames() + PillarRules() +
         "The year view, -3, -A and -B lay as many months side by side as the terminal is wide (its\n"
         "size, else COLUMNS).\n"
         "Exit status: 0 done, 1 nothing found or a write error, 2 bad input.\n"
         "\n"
         "Examples:\n"
         "  nongli 2012 5\n"
         "  nongli 12 2026 -m\n"
         "  nongli -3\n"
         "  nongli -B 1 -A 2 2026 5         April to July 2026\n"
         "  nongli day 2012-12-21\n"
         "  nongli search \"壬辰年 壬子月 丙辰日\" --from 2000-1-1\n"
         "  nongli ics 2024 > nongli.ics\n"
         "  nongli --ut terms 2021         冬至 on 2021-12-21, as the official tables have it\n"
         "  nongli --historical day 1645-07-23   闰六月初一 as printed (the computed calendar: 六月初一)\n"
         "\n"
         "Environment: NO_COLOR or TERM=dumb turn colours off.  LC_ALL, else LC_MESSAGES, else LANG\n"
         "chooses the script.  COLUMNS gives the width where standard output is no terminal.\n"
         "SOURCE_DATE_EPOCH sets the time stamp of the iCalendar file.\n"
         "XDG_DATA_HOME and XDG_DATA_DIRS: where the holiday file of a later year is read from,\n"
         "wannianli/holidays/ below them (see nongli holidays --help).\n"
         "NONGLI_TODAY=yyyy-mm-dd[Thh:mm:ss] replaces the clock (for testing; 12:00:00 when no time\n"
         "is given); else WANNIANLI_TODAY, as the window reads it (the time of day running when none\n"
         "is given).\n";
}

std::string CommandHelpText(std::string_view command) {
  static const std::map<std::string_view, std::string> helps = MakeHelps();
  const auto found = helps.find(command);
  return found == helps.end() ? std::string() : found->second;
}
