// Reading what a person types: dates, months, lunar dates, and the script a
// locale asks for.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "wannianli/dates.h"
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

// A date typed by a person: 2012-4-1, 2012-04-01, 2012/4/1, 2012.4.1 or
// 2012年4月1日, with a four-digit year, in full-width characters too
// (２０１２／４／１), white space (the ideographic blank too) around it
// ignored; nullopt for any other text and for a date that does not exist.
// Not limited to FirstDay .. LastDay: check InRange.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text);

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

// The script a locale name asks for: traditional for Chinese as written in
// Taiwan, Hong Kong and Macau (zh_TW, zh_HK, zh_MO, with or without an
// encoding or modifier: zh_TW.UTF-8, zh_HK.Big5-HKSCS) and for the
// traditional script named outright (zh_Hant, zh-Hant-TW); simplified for
// everything else, zh_Hans_… included.
Script ScriptOfLocale(std::string_view locale);

}  // namespace wannianli
