// Text as people type it: with a Chinese input method (full-width digits,
// the ideographic blank and punctuation), dates with other separators, a
// month alone, lunar dates in words.
#include <gtest/gtest.h>

#include "wannianli/calendar.h"

namespace {

using namespace std::chrono;
using namespace wannianli;

// Full-width ASCII forms fold to plain ASCII. So do the ideographic blank (to a space), the comma
// and 、 (to ","), 。 (to ".") and full-width brackets. Every other byte passes through unchanged,
// including bytes that are not UTF-8 and a character cut short at the end.
TEST(TypedText, FullWidthFormsAndInputMethodPunctuationFoldToAscii) {
  const std::pair<const char*, const char*> cases[] = {
      {"２０１２－４－１", "2012-4-1"},
      {"壬辰年　壬子月，丙辰日", "壬辰年 壬子月,丙辰日"},
      {"２０２６／１２．２５：", "2026/12.25:"},
      {"ＡＺａｚ！～", "AZaz!~"},
      {"甲子、乙丑。", "甲子,乙丑."},
      {"农历正月十五（元宵）", "农历正月十五(元宵)"},
      {"already ascii", "already ascii"},
      // Characters next to the folded ranges stay, and so do bytes that are
      // no UTF-8 or a character cut short.
      {"\uff00\uff5f\u3003\u2003", "\uff00\uff5f\u3003\u2003"},
      {"\xff\xfe"
       "2",
       "\xff\xfe"
       "2"},
      {"1\xef\xbc", "1\xef\xbc"},
      {"", ""},
  };
  // An empty input folds to an empty string.
  for (auto [typed, ascii] : cases) EXPECT_EQ(FoldFullWidth(typed), ascii) << typed;
}

// One separator kind is used throughout: "/", ".", 。 or "-", each in either width. Mixing
// separators, doubling one, a trailing separator and the full-width comma are all refused. So are
// the invalid dates 2023/2/29 and 12/32, and the year 10000.
TEST(TypedText, DatesWithSlashesDotsAndFullWidthDigits) {
  const std::pair<const char*, sys_days> read[] = {
      {"2026/12/25", 2026y / 12 / 25},
      {"2026.12.25", 2026y / 12 / 25},
      {"2026/1/5", 2026y / 1 / 5},
      {"２０２６／１２／２５", 2026y / 12 / 25},
      {"２０１２-１-１", 2012y / 1 / 1},
      {"２０２６．１２．２５", 2026y / 12 / 25},
      {"２０２６年１２月２５日", 2026y / 12 / 25},
      {"\u30002026－12－25\u3000", 2026y / 12 / 25},
      {"2026。12。25", 2026y / 12 / 25},
      {"2012/2/29", 2012y / 2 / 29},
  };
  // Each accepted text must yield exactly the listed day.
  for (auto [text, day] : read) EXPECT_EQ(ParseDate(text), day) << text;
  for (const char* text : {"2026/12-25", "2026-12/25", "2026..12.25", "2026/12", "2026/12/25/", "2023/2/29",
                           "2026/13/1", "10000/1/1", "２０２６／１２／３２", "2026，12，25"})
    EXPECT_EQ(ParseDate(text), std::nullopt) << text;
}

// One reader of numbers for years, months and hours, and times of day, in
// either width.
TEST(TypedText, WholeNumbersAndTimesInEitherWidth) {
  // Accepted: digits only, in either width, with blanks allowed around them, as many as 999999999.
  // Refused: a tenth digit, a sign, a decimal point, a blank inside the number, a leading
  // byte-order mark, and a trailing 年 or letter.
  const std::pair<const char*, std::optional<int>> numbers[] = {
      {"2026", 2026}, {"２０２６", 2026}, {" １２\u3000", 12}, {"0007", 7},    {"999999999", 999999999},
      {"", {}},       {"1000000000", {}}, {"+2026", {}},       {"2026.0", {}}, {"-1", {}},
      {"2０2 6", {}}, {"\ufeff2026", {}}, {"２０２６年", {}},  {"12a", {}},
  };
  for (const auto& [text, number] : numbers) EXPECT_EQ(ParseWholeNumber(text), number) << text;
  // Full-width digits and colons are read, and seconds are optional ("９：０５" gives 9:05). The hour
  // must be below 24, so "２４：００" is refused.
  EXPECT_EQ(ParseTimeOfDay("１２：３０：００"), hours{12} + minutes{30});
  EXPECT_EQ(ParseTimeOfDay("９：０５"), hours{9} + minutes{5});
  EXPECT_EQ(ParseTimeOfDay("２４：００"), std::nullopt);
}

// The numbers come back as typed, without checking that the date exists, so a message can quote
// them. 2023-2-29, month 13 and 4/31 each give a year_month_day that is not ok().
TEST(TypedText, DateNumbersAsTypedForMessages) {
  const struct {
    const char* text;
    int year;
    unsigned month, day;
  } read[] = {
      {"2023-2-29", 2023, 2, 29},     {"10000-01-01", 10000, 1, 1},        {"1599/12/31", 1599, 12, 31},
      {"2023年13月1日", 2023, 13, 1}, {"２０２３．４．３１", 2023, 4, 31}, {"32767-1-1", 32767, 1, 1},
  };
  // The comparison is field by field, so impossible dates still compare equal. Year 32768 is
  // refused because it lies beyond chrono's year range, which ends at 32767. Three-digit years,
  // three-digit months, a missing day and 年月 without 日 are refused too.
  for (const auto& c : read) EXPECT_EQ(ParseDateNumbers(c.text), year{c.year} / month{c.month} / day{c.day}) << c.text;
  for (const char* text : {"32768-1-1", "999-1-1", "2023-2", "2023-123-1", "abc", "2023年2月29", ""})
    EXPECT_EQ(ParseDateNumbers(text), std::nullopt) << text;
}

// A month alone needs a four-or-more-digit year and a month from 1 to 12, with no day. 10000-1 is
// accepted here even though ParseDate refuses 10000/1/1.
TEST(TypedText, AMonthAlone) {
  const std::pair<const char*, year_month> read[] = {
      {"2026-12", 2026y / 12},      {"2026/12", 2026y / 12},        {"2026.1", 2026y / 1},
      {"2026年12月", 2026y / 12},   {"２０２６－１２", 2026y / 12}, {"\u3000 2026年1月 ", 2026y / 1},
      {"10000-1", year{10000} / 1},
  };
  // Each accepted text must give exactly that year and month.
  for (auto [text, shown] : read) EXPECT_EQ(ParseMonth(text), shown) << text;
  for (const char* text : {"2026-13", "2026-0", "2026-12-1", "2026年12", "26-12", "2026", "2026-", ""})
    EXPECT_EQ(ParseMonth(text), std::nullopt) << text;
}

// Lunar dates can be typed in words: an optional 农历 or 農曆, a year in digits followed by 年, a month
// by name or number, and a day such as 初八, 廿九 or 三十. A month is leap when 闰 or 閏 is written or
// when the flag is true. The day is not checked against the month's length.
TEST(TypedText, LunarDatesInWordsAndNumbers) {
  const struct {
    const char* text;
    bool leap;
    LunarDate date;
  } read[] = {
      {"农历2026年正月十五", false, {2026, {1, false}, 15}},
      {"农历2033年闰冬月初一", false, {2033, {11, true}, 1}},
      {"2033年闰十一月初一", false, {2033, {11, true}, 1}},
      {"農曆2033年閏十一月初一", false, {2033, {11, true}, 1}},
      {"2024年腊月三十", false, {2024, {12, false}, 30}},
      {"2024年臘月廿九日", false, {2024, {12, false}, 29}},
      {"2024年十二月初八", false, {2024, {12, false}, 8}},
      {"2026年一月初一", false, {2026, {1, false}, 1}},
      {"2023年二月三十", false, {2023, {2, false}, 30}},  // read; whether it has a day is another question
      {"2033年冬月初一", true, {2033, {11, true}, 1}},
      {"  农历２０２６年正月十五　", false, {2026, {1, false}, 15}},
      {"农历 2026-1-15", false, {2026, {1, false}, 15}},
      {"农历2026/1/15", false, {2026, {1, false}, 15}},
      {"2033年11月1日", true, {2033, {11, true}, 1}},
      {"1599年腊月初一", false, {1599, {12, false}, 1}},
  };
  // Refused below: month 13, day 31, a missing day, 号 in place of 日, trailing text, a missing 年, a
  // two-digit year, year 1500, a doubled 闰, and "L1" as a month.
  for (const auto& c : read) EXPECT_EQ(ParseLunarDate(c.text, c.leap), c.date) << c.text;
  for (const char* text : {"农历2026年十三月初一", "2026年正月三十一", "2026年正月", "2026年正月十五号", "农历",
                           "农历2026年正月十五x", "2026年正月初十一", "1500年正月初一", "2026正月十五", "26年正月十五",
                           "2026年闰闰正月初一", "2026-L1-15", "农历2026-13-1"})
    EXPECT_EQ(ParseLunarDate(text), std::nullopt) << text;
}

// The test covers every combination of leap flag, script, month style, month 1–12 and day 1–30,
// which makes 2880 texts. Each must parse back to the same date. Whether that date exists does not
// matter, since ParseLunarDate does not check it.
TEST(TypedText, EveryMonthAndDayNameTheCalendarWritesIsReadBack) {
  for (const bool leap : {false, true})
    for (const Script script : {Script::Simplified, Script::Traditional})
      for (const MonthStyle style : {MonthStyle::Named, MonthStyle::Numbered})
        for (int month = 1; month <= 12; ++month)
          for (int day = 1; day <= 30; ++day) {
            // Leap 12/30 is included even though most years have no such month.
            const LunarDate date{2033, {month, leap}, day};
            const std::string text =
                "2033年" + LunarMonthName(date.month, style, script) + std::string(LunarDayName(day, script));
            // Only the written 闰 or 閏 carries the leap state here, because the flag is left at its
            // default.
            EXPECT_EQ(ParseLunarDate(text), date) << text;
          }
}

// Labels (年月日时時), blanks and punctuation between pillars are skipped. A fourth pillar must be the
// day's hour: 庚子 on a 丙辰 day gives NotTheDaysHour, because that day's 子 hour is 戊子. A label that
// does not match its position stops the reading at that point, as with 壬辰月. A stem and branch that
// form none of the sixty pairs, as in 甲丑, give Unpaired.
TEST(TypedText, PillarQueries) {
  using enum PillarQuery::Problem;
  const struct {
    const char* typed;
    const char* pillars;  // the pillars read at each place, "--" for none
    PillarQuery::Problem problem;
    const char* from = "";  // the text from problemAt on
  } cases[] = {
      {"壬辰年 壬子月 丙辰日", "壬辰壬子丙辰", None},
      {"壬辰壬子丙辰", "壬辰壬子丙辰", None},
      {"壬辰年，壬子月、丙辰日。", "壬辰壬子丙辰", None},
      {"\u3000壬辰 - 壬子\t丙辰日 戊子時 ", "壬辰壬子丙辰戊子", None},
      {"壬辰年 壬子月 丙辰日 庚子时", "壬辰壬子丙辰庚子", NotTheDaysHour},
      {"", "", NothingNamed},
      {" ，。!", "", NothingNamed},
      {"壬辰年", "壬辰", NoMonth},
      {"壬辰壬子", "壬辰壬子", NoDay},
      {"壬辰壬子丙", "壬辰壬子--", NotUnderstood, "丙"},
      {"壬辰月 壬子年 丙辰日", "壬辰--壬子--", NotUnderstood, "月 壬子年 丙辰日"},
      {"壬 辰壬子丙辰", "--------", NotUnderstood, "壬 辰壬子丙辰"},
      {"壬辰壬子丙辰戊子时 x", "壬辰壬子丙辰戊子", NotUnderstood, "x"},
      {"甲丑甲子甲子", "--甲子甲子", Unpaired, "甲丑甲子甲子"},
      // Read by position after characters that name nothing.
      {"ab甲子乙丑丙寅", "--甲子乙丑丙寅", NotUnderstood, "ab甲子乙丑丙寅"},
  };
  for (const auto& c : cases) {
    const PillarQuery read = ParsePillarQuery(c.typed);
    std::string pillars;
    for (const PillarQuery::Place& place : read.places)
      pillars += place.pillar ? std::string(Name(*place.pillar)) : "--";
    EXPECT_EQ(pillars, c.pillars) << c.typed;
    EXPECT_EQ(read.problem, c.problem) << c.typed;
    // Only these two problems point at a place in the text, so From(problemAt) is compared for
    // them alone.
    if (c.problem == NotUnderstood || c.problem == Unpaired) {
      EXPECT_EQ(read.From(read.problemAt), c.from) << c.typed;
    }
  }
  // The hour on its day: the 子 hour of a 丙辰 day is 戊子.
  EXPECT_EQ(ParsePillarQuery("壬辰壬子丙辰戊子").PillarAt(3), ParseGanzhi("戊子"));
  // The fourth place is the hour, so a query with three pillars has no hour to return.
  EXPECT_EQ(ParsePillarQuery("壬辰壬子丙辰").PillarAt(3), std::nullopt);
}

}  // namespace
