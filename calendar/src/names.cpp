// The names of the calendar.  The simplified tables are the library's name
// data (name_data.h); the traditional ones are written out here in full, one
// table per vocabulary.
#include <cmath>

#include "day_numbers.h"
#include "name_data.h"
#include "wannianli/calendar.h"

namespace wannianli {

namespace {

// Entry i of a name table, or an empty view when i is negative or not below the table's size. The
// name functions below pass the caller's numbers straight through it, so an empty result is how
// they report a number that has no name.
template <typename Table>
std::string_view Entry(const Table& table, int i) {
  return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : std::string_view{};
}

bool IsTraditional(Script script) { return script == Script::Traditional; }

using detail::kDayNames;
using detail::kGanzhiNames;

// Indexed by branch like detail::kAnimalNames; only 龍, 馬, 雞 and 豬 differ from the simplified
// forms.
constexpr std::array<std::string_view, 12> kTraditionalAnimals = {"鼠", "牛", "虎", "兔", "龍", "蛇",
                                                                  "馬", "羊", "猴", "雞", "狗", "豬"};

// Same order as detail::kTermNames, 0 小寒 … 23 冬至, so an index names the same term in either
// script.
constexpr std::array<std::string_view, 24> kTraditionalTerms = {
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

// The thirty 纳音, each shared by two neighbouring pairs (甲子 乙丑 海中金, …).
constexpr std::array<std::string_view, 30> kTraditionalNayin = {
    "海中金", "爐中火", "大林木", "路旁土", "劍鋒金", "山頭火", "澗下水", "城頭土", "白蠟金", "楊柳木",
    "泉中水", "屋上土", "霹靂火", "松柏木", "長流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆燈火", "天河水", "大驛土", "釵釧金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

// The month characters of 正月 … 臘月.
constexpr std::array<std::string_view, 12> kTraditionalMonths = {"正", "二", "三", "四", "五", "六",
                                                                 "七", "八", "九", "十", "冬", "臘"};

// In the order of Festival.
constexpr std::array<std::string_view, 15> kSimplifiedFestivals = {"除夕", "春节", "元宵",   "龙抬头", "端午",
                                                                   "七夕", "中元", "中秋",   "重阳",   "腊八",
                                                                   "小年", "元旦", "劳动节", "国庆节", "清明节"};
// Index for index the traditional form of kSimplifiedFestivals. FestivalName indexes both tables
// by the enumerator's integer value, so they must keep the same order and length.
constexpr std::array<std::string_view, 15> kTraditionalFestivals = {"除夕", "春節", "元宵",   "龍抬頭", "端午",
                                                                    "七夕", "中元", "中秋",   "重陽",   "臘八",
                                                                    "小年", "元旦", "勞動節", "國慶節", "清明節"};

}  // namespace

// A pair is written the same in both scripts, so the script is ignored. Position runs 1 .. 60 and
// is shifted to a 0-based index: position 1 reads kGanzhiNames[0], 甲子.
std::string_view Name(Ganzhi ganzhi, Script) { return kGanzhiNames[static_cast<size_t>(ganzhi.Position() - 1)]; }

std::string_view Nayin(Ganzhi ganzhi, Script script) {
  // Two neighbouring positions share one entry. Positions 1 and 2 give 0/2 and 1/2, both 0, so
  // 海中金; positions 59 and 60 give 58/2 and 59/2, both 29, so 大海水.
  return Entry(IsTraditional(script) ? kTraditionalNayin : detail::kNayinNames, (ganzhi.Position() - 1) / 2);
}

// Only a whole text that equals one pair byte for byte matches. The simplified table is enough,
// because the pairs read the same in both scripts.
std::optional<Ganzhi> ParseGanzhi(std::string_view text) {
  for (int n = 1; n <= 60; ++n)
    if (kGanzhiNames[static_cast<size_t>(n - 1)] == text) return Ganzhi::AtPosition(n);
  return std::nullopt;
}

// Stems and branches have one form in both scripts, so the script is unused. A stem outside 0 .. 9
// or a branch outside 0 .. 11 gives an empty view.
std::string_view StemName(int stem, Script) { return Entry(detail::kStemNames, stem); }
std::string_view BranchName(int branch, Script) { return Entry(detail::kBranchNames, branch); }

std::string_view AnimalName(int branch, Script script) {
  return Entry(IsTraditional(script) ? kTraditionalAnimals : detail::kAnimalNames, branch);
}

// An index outside 0 .. 23 gives an empty view.
std::string_view SolarTermName(int index, Script script) {
  return Entry(IsTraditional(script) ? kTraditionalTerms : detail::kTermNames, index);
}

std::string_view FestivalName(Festival festival, Script script) {
  return Entry(IsTraditional(script) ? kTraditionalFestivals : kSimplifiedFestivals, static_cast<int>(festival));
}

// The Named style writes month 11 as 冬月 and month 12 as 腊月 (臘月).
std::string LunarMonthName(LunarMonth month, Script script) { return LunarMonthName(month, MonthStyle::Named, script); }

std::string LunarMonthName(LunarMonth month, MonthStyle style, Script script) {
  // Month numbers 1 .. 12 map to table indices 0 .. 11. Any other number has no character, and the
  // whole name is then empty, with no leap mark.
  std::string_view character =
      Entry(IsTraditional(script) ? kTraditionalMonths : detail::kMonthCharacters, month.number - 1);
  if (character.empty()) return {};
  // The Numbered style changes only the last two months. Months 1 .. 10 keep their characters, so
  // month 1 stays 正 in either style.
  if (style == MonthStyle::Numbered && month.number == 11) character = "十一";
  if (style == MonthStyle::Numbered && month.number == 12) character = "十二";
  // The leap mark comes first: leap month 4 in the traditional script is 閏 + 四 + 月 = 閏四月.
  std::string name(month.leap ? (IsTraditional(script) ? "閏" : "闰") : "");
  return name.append(character).append("月");
}

// Day 1 gives 初一 and day 30 gives 三十; day 0 or 31 gives an empty view.
std::string_view LunarDayName(int day, Script) { return Entry(kDayNames, day - 1); }

// Year 1924 gives the pair 甲子, whose branch is 子, so the text is 甲子(鼠).
std::string LunarYearName(int year, Script script) {
  const Ganzhi g = YearGanzhi(year);
  return std::string(Name(g, script)).append("(").append(AnimalName(g.Branch(), script)).append(")");
}

std::string LunarDateText(const LunarDate& date, Script script) {
  return LunarDateText(date, MonthStyle::Named, script);
}

std::string LunarDateText(const LunarDate& date, MonthStyle style, Script script) {
  const std::string month = LunarMonthName(date.month, style, script);
  const std::string_view day = LunarDayName(date.day, script);
  // When the month or the day has no name, the whole text is empty rather than partly written.
  if (month.empty() || day.empty()) return {};
  return LunarYearName(date.year, script) + "年" + month + std::string(day);
}

// Simplified text is returned as given. For the traditional script, each listed character is
// replaced wherever it occurs.
std::string HolidayName(std::string_view name, Script script) {
  std::string text(name);
  if (!IsTraditional(script)) return text;
  // The characters of the notices' names that differ between the scripts.
  static constexpr std::pair<std::string_view, std::string_view> kTraditional[] = {
      {"节", "節"}, {"国", "國"}, {"庆", "慶"}, {"劳", "勞"}, {"动", "動"},
      {"际", "際"}, {"战", "戰"}, {"争", "爭"}, {"胜", "勝"}, {"纪", "紀"},
  };
  // Each search resumes just past the inserted replacement, so a replacement is never searched
  // again.
  for (const auto& [simplified, traditional] : kTraditional)
    for (size_t at = 0; (at = text.find(simplified, at)) != std::string::npos; at += traditional.size())
      text.replace(at, simplified.size(), traditional);
  return text;
}

std::string HolidayText(const Holiday& holiday, Script script) {
  // A day off ends in 休. Any other holiday entry ends in 调休 班 (調休 班), marking a working day.
  return HolidayName(holiday.name, script) + (holiday.offDay ? " 休" : IsTraditional(script) ? "調休 班" : "调休 班");
}

std::string_view WeekdayName(std::chrono::weekday weekday, Script) {
  // c_encoding gives 0 for Sunday through 6 for Saturday, which matches the table's Sunday-first
  // order.
  return detail::kWeekdayNames[weekday.c_encoding() % 7];
}

// Chooses the first that applies: a solar term (marked); a festival when festivals are wanted and
// the day is not a lunar month's first (marked, first festival only); the lunar day's name; on
// 正月初一 the Spring Festival (marked); otherwise the month's name.
CellText CellTextOf(const DayInfo& day, MonthStyle style, Script script, bool festivals) {
  if (day.term) return {std::string(SolarTermName(day.term->index, script)), true};
  if (day.lunar.day != 1) {
    if (festivals && !day.festivals.empty()) return {std::string(FestivalName(day.festivals.front(), script)), true};
    return {std::string(LunarDayName(day.lunar.day, script)), false};
  }
  if (day.lunar.month == LunarMonth{1, false})
    return {std::string(FestivalName(Festival::SpringFestival, script)), true};
  return {LunarMonthName(day.lunar.month, style, script), false};
}

std::string NoDayText(const LunarDate& date, NoDay reason, TimeScale scale, Script script) {
  const bool traditional = IsTraditional(script);
  const std::string lunar = traditional ? "農曆" : "农历";
  // An out-of-range date is described by its first part out of range, checked as year, then month,
  // then day. The years allowed run from FirstYear − 1 to LastYear.
  if (reason == NoDay::OutOfRange) {
    // The first part of the date that is out of range.
    if (date.year < static_cast<int>(FirstYear) - 1 || date.year > static_cast<int>(LastYear))
      return std::to_string(date.year) + "年不在" + lunar + std::to_string(static_cast<int>(FirstYear) - 1) + "至" +
             std::to_string(static_cast<int>(LastYear)) + "年之" + (traditional ? "內" : "内");
    if (!date.month.ok()) return lunar + "的月份只有正月至" + (traditional ? "臘月" : "腊月");
    return lunar + "的日子只有初一至三十";
  }
  // The year is named by its pair, and the month in the Named style.
  const std::string yearName = std::string(Name(YearGanzhi(date.year), script)) + "年";
  const std::string monthName = LunarMonthName(date.month, script);
  switch (reason) {
    case NoDay::NoSuchMonth:
      return yearName + (traditional ? "沒有" : "没有") + monthName;
    case NoDay::ShortMonth: {
      // The month's length is looked up again so it can be stated. If the lookup fails the text is
      // empty; a length of 30 reads 三十 and any other length 二十九.
      const std::optional<int> length = LengthOf(date.year, date.month, scale);
      if (!length) return {};
      return yearName + monthName + "只有" + (*length == 30 ? "三十" : "二十九") + "天";
    }
    case NoDay::BeforeFirstDay:
      return yearName + monthName + std::string(LunarDayName(date.day, script)) + "在" + IsoDateText(FirstDay) + "之前";
    case NoDay::AfterLastDay:
      return yearName + monthName + std::string(LunarDayName(date.day, script)) + "在" + IsoDateText(LastDay) +
             (traditional ? "之後" : "之后");
    case NoDay::OutOfRange:
      break;
  }
  // Reached only by a reason value that the switch does not name.
  return {};
}

// Lists up to two lunar months that begin within the Gregorian month, each with 大 or 小 and its
// starting day, as 农历:<year>年正月大5日始,二月小…. When no lunar month begins in it, the line names the
// month in progress on the 1st.
std::string LunarMonthsLine(std::chrono::year_month month, TimeScale scale, Script script) {
  using namespace std::chrono;
  // An invalid month, or a year outside the supported range, gives an empty line.
  if (!month.ok() || !InRange(month.year())) return {};
  const int year = static_cast<int>(month.year());
  const sys_days first{month / 1};
  const int dayCount = static_cast<int>(unsigned((month / last).day()));
  // 闰一月 for a leap first month, as the line has always written it.
  auto monthName = [&](LunarMonth m) {
    if (m.leap && m.number == 1) return std::string(IsTraditional(script) ? "閏" : "闰") + "一月";
    return LunarMonthName(m, script);
  };
  // The span of the month containing `inside` decides its size: 30 days or more is 大. A failed
  // lookup counts as 小.
  auto size = [&](LunarMonth m, sys_days inside) {
    const std::optional<LunarMonthSpan> span = MonthOf(inside, scale);
    return monthName(m) + (span && span->length >= 30 ? "大" : "小");
  };
  auto yearName = [&](int lunarYear) { return LunarYearName(lunarYear, script) + "年"; };

  std::string line = std::string(IsTraditional(script) ? "農曆" : "农历") + ":";
  int begun = 0;
  bool januaryOfYearBefore = false;  // the first month beginning is named with the year before
  // The loop stops after two month beginnings.
  for (int d = 0; d < dayCount && begun < 2; ++d) {
    const sys_days date = first + days{d};
    const LunarDate lunar = *ToLunar(date, scale);
    if (lunar.day != 1) continue;
    if (begun == 0) {
      // In January, a first lunar month other than 正月 belongs to the lunar year before, so it
      // takes year − 1's name. A second beginning in the same January then writes this year's name
      // before it.
      januaryOfYearBefore = month.month() == January && lunar.month.number != 1;
      line += yearName(januaryOfYearBefore ? year - 1 : year);
    } else {
      line += ',';
      if (januaryOfYearBefore) line += yearName(year);
    }
    line += size(lunar.month, date) + std::to_string(d + 1) + "日始";
    ++begun;
  }
  if (begun == 0) {
    // No lunar month begins in this month: the month in progress.
    const LunarDate current = *ToLunar(first, scale);
    line += yearName(year) + size(current.month, first);
  }
  return line;
}

}  // namespace wannianli
