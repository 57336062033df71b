// Reading what a person types: dates, months, lunar dates, the pillars a
// search looks for, and the script a locale asks for.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wannianli/dates.h"
#include "wannianli/ganzhi.h"
#include "wannianli/lunar_dates.h"

namespace wannianli {

// Text as a Chinese input method types it, in the ASCII forms the readers
// below take: the full-width forms of ASCII (U+FF01 .. U+FF5E: ０ .. ９,
// Ａ .. Ｚ, ａ .. ｚ, －／．：， and the others) become those characters, the
// ideographic space U+3000 a blank, the ideographic comma 、 a comma and the
// ideographic full stop 。 a full stop.  Everything else is kept as it is,
// bytes that are no UTF-8 too: ２０１２－４－１ gives 2012-4-1 and
// 壬辰年　壬子月，丙辰日 gives 壬辰年 壬子月,丙辰日.  Every reader below reads
// its text through it.
std::string FoldFullWidth(std::string_view text);

// A whole number typed by a person: ASCII digits or their full-width forms
// (２０２６ reads 2026), white space around it ignored; nullopt for any other
// text (a sign, a decimal point, anything between the digits) and for a
// number above 999999999.  Every number the programs read is read through
// it or through the readers below.
std::optional<int> ParseWholeNumber(std::string_view text);

// A date typed by a person: 2012-4-1, 2012-04-01, 2012/4/1, 2012.4.1 or
// 2012年4月1日, with a four-digit year, in full-width characters too
// (２０１２／４／１), white space (the ideographic blank too) around it
// ignored; nullopt for any other text and for a date that does not exist.
// Not limited to FirstDay .. LastDay: check InRange.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text);

// A time of day typed H:MM, HH:MM or HH:MM:SS, from 0:00 to 23:59:59
// (9:05, 23:30:00), in full-width characters too (１２：３０：００); nullopt
// for any other text.
std::optional<std::chrono::seconds> ParseTimeOfDay(std::string_view text);

// A date in ParseDate's forms, then optionally T or a blank and a time of day
// HH:MM:SS (H:MM:SS too), ASCII white space around it ignored:
// 2012-05-21, 2012-05-21T10:00:00, 2012年5月21日 10:00:00; nullopt for any
// other text.  A moment as a program takes it for "now" from its
// environment.
struct DateAndTime {
  std::chrono::sys_days day;
  std::optional<std::chrono::seconds> timeOfDay;  // nullopt when none was typed
};
std::optional<DateAndTime> ParseDateAndTime(std::string_view text);

// The numbers of a date typed in one of ParseDate's forms, unchecked, so
// that a program can say what is wrong with it: 2023-2-29 gives 2023-02-29,
// which is not ok(); 10000-1-1 the year 10000.  A year of four or five digits
// (up to 32767), month and day of one or two; nullopt for any other text.
std::optional<std::chrono::year_month_day> ParseDateNumbers(std::string_view text);

// A month typed alone, in ParseDate's forms without the day: 2026-12,
// 2026/12, 2026.12 or 2026年12月; the year as ParseDateNumbers reads it;
// nullopt for any other text and for a month number outside 1 .. 12.  Not
// limited to FirstYear .. LastYear: check InRange.
std::optional<std::chrono::year_month> ParseMonth(std::string_view text);

// A lunar date typed by a person, 农历 (農曆) before it or not: as numbers
// of lunar year, month and day in ParseDate's forms (2012-4-1, 2012年4月1日:
// the first day of the fourth month of the lunar year that begins in 2012),
// or with the month and day in words as the calendar writes them and a
// four-digit year (2026年正月十五, 2033年闰冬月初一, 2033年闰十一月初一; 冬月
// or 十一月, 腊月 or 十二月, in either script, 日 after the day allowed).  The
// leap month when the words say 闰 (閏) or `leap` is true; nullopt for any
// other text and for a date that is not ok().  Whether the date has a day is
// GregorianDayOf's answer.
std::optional<LunarDate> ParseLunarDate(std::string_view text, bool leap = false);

// A lunar month and day typed without a year, 农历 (農曆) before it or not:
// as numbers, month and day (3-5, 3/5, 3.5, 3月5日), or in words as the
// calendar writes them (三月初五, 闰二月初五, 冬月初一 or 十一月初一, 腊月廿三,
// 八月三十, in either script, 日 after the day allowed).  The leap month when
// the words say 闰 (閏) or `leap` is true; nullopt for any other text, a
// month outside 1 .. 12 or a day outside 1 .. 30.
struct LunarMonthDay {
  LunarMonth month;
  int day = 1;
  friend constexpr bool operator==(const LunarMonthDay&, const LunarMonthDay&) = default;
};
std::optional<LunarMonthDay> ParseLunarMonthDay(std::string_view text, bool leap = false);

// The pillars a person asks a search for (FindDays), as typed: the pillars of
// year, month and day, two characters each, each optionally followed by its
// mark 年, 月 or 日; then optionally the pillar of one of the day's double-
// hours with 时 (時), which a search checks against the day but does not look
// for.  Blanks (the ideographic blank too) and ASCII punctuation may stand
// before and after every pillar and mark, not between the two characters of
// a pillar; the text is read through FoldFullWidth, so that an input method's
// punctuation separates as a blank does:
//   壬辰年 壬子月 丙辰日, 壬辰壬子丙辰 and 壬辰年，壬子月、丙辰日。 read 壬辰, 壬子
//     and 丙辰 with no problem;
//   壬辰年 壬子月 丙辰日 戊子时 reads the hour 戊子 too (the 子 hour of a 丙辰
//     day);
//   壬辰年 壬子月 丙辰日 庚子时 reads the same places, and its problem is
//     NotTheDaysHour (the 子 hour of a 丙辰 day is 戊子);
//   壬辰壬子丙 reads 壬辰 and 壬子, then 丙 alone names nothing: NotUnderstood
//     at the 丙.
// A place whose characters name no pillar is passed over as two characters
// like any other, so that the places after it stand where the text puts
// them: a text without blanks or marks is read by position, characters 1 and
// 2 the year, 3 and 4 the month, 5 and 6 the day, 7 and 8 the hour.
struct PillarQuery {
  // The first thing wrong with a query, in the order of reading.
  enum class Problem {
    None,            // year, month and day read; the hour, when given, is one of the day's
    NothingNamed,    // nothing but blanks and punctuation
    NoMonth,         // a year only
    NoDay,           // year and month only
    NotUnderstood,   // at problemAt: characters that name no pillar (壬x, or 丙 at the end)
                     // or, after the hour, more text
    Unpaired,        // at problemAt: a stem and a branch that never go together, one odd
                     // and one even (甲丑)
    NotTheDaysHour,  // the hour is none of the day's double-hours
  };

  // One place: the characters read there (two; one at the end of a text of
  // odd length) and the pillar they name.
  struct Place {
    size_t at = 0;                 // where the characters begin in text
    size_t size = 0;               // their length in bytes
    std::optional<Ganzhi> pillar;  // nullopt: they name none
  };

  std::string text;           // the query as read: through FoldFullWidth
  std::vector<Place> places;  // year, month, day, hour: as many as the text holds, at most four
  size_t end = 0;             // where reading stopped; the text after it was not read
  Problem problem = Problem::None;
  size_t problemAt = 0;  // where in text the problem begins (NotUnderstood, Unpaired)

  // The characters of a place, or of the text from an offset on.
  std::string_view Characters(const Place& place) const { return std::string_view(text).substr(place.at, place.size); }
  std::string_view From(size_t at) const { return std::string_view(text).substr(at); }
  // The pillar read at place i (0 year, 1 month, 2 day, 3 hour); nullopt
  // when the text has no such place or its characters name no pillar.
  std::optional<Ganzhi> PillarAt(size_t i) const { return i < places.size() ? places[i].pillar : std::nullopt; }
};
PillarQuery ParsePillarQuery(std::string_view typed);

// The script a locale name asks for: traditional for Chinese as written in
// Taiwan, Hong Kong and Macau (zh_TW, zh_HK, zh_MO, with or without an
// encoding or modifier: zh_TW.UTF-8, zh_HK.Big5-HKSCS) and for the
// traditional script named outright (zh_Hant, zh-Hant-TW); simplified for
// everything else, zh_Hans_… included.
Script ScriptOfLocale(std::string_view locale);

}  // namespace wannianli
