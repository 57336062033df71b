// Throws arbitrary values at the library: lunar dates both ways, the reason a
// lunar date has no day, the description of a day, the search by pillars and
// the dates people type.  Besides running clean under the sanitizers, the
// answers must agree with each other:
//   - a day GregorianDayOf gives goes back by ToLunar to the same lunar date;
//   - ToGregorian and WhyNoDay give GregorianDayOf's day and reason, and
//     every reason is put in words;
//   - a covered day has a lunar date, and that date goes back to the day;
//   - FindDays finds only days of the range asked for, in order, that carry
//     the pillars asked for;
//   - a date ParseDate reads is written back the same, and so is a lunar
//     date ParseLunarDate reads.
// Input: numbers first (taken from the end of the input), the rest is a typed
// date.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

namespace {

void LunarDateBothWays(FuzzedDataProvider& in, TimeScale scale) {
  LunarDate date;
  date.year = in.ConsumeIntegralInRange<int>(static_cast<int>(FirstYear) - 3, static_cast<int>(LastYear) + 3);
  date.month.number = in.ConsumeIntegralInRange<int>(-1, 14);
  date.month.leap = in.ConsumeBool();
  date.day = in.ConsumeIntegralInRange<int>(-1, 32);

  const DayOrNoDay found = GregorianDayOf(date, scale);
  const std::optional<sys_days> day = found.day();
  const std::optional<NoDay> why = found.reason();
  Check(why.has_value() != day.has_value(), "GregorianDayOf gives a day or a reason");
  Check(ToGregorian(date, scale) == day && WhyNoDay(date, scale) == why, "the wrappers give the lookup's answer");
  Check((why == NoDay::OutOfRange) == !date.ok(), "a date is out of range exactly when it is not ok()");
  if (day) {
    Check(InRange(*day), "GregorianDayOf gives a covered day");
    Check(ToLunar(*day, scale) == date, "GregorianDayOf's day goes back to the same lunar date");
    const std::optional<int> length = LengthOf(date.year, date.month, scale);
    Check(length && date.day <= *length && (*length == 29 || *length == 30), "the month of a day has 29 or 30 days");
  } else {
    for (Script script : {Script::Simplified, Script::Traditional})
      Check(!NoDayText(date, *why, scale, script).empty(), "every reason is put in words");
  }
  if (why == NoDay::ShortMonth) Check(LengthOf(date.year, date.month, scale) == 29, "a short month has 29 days");
  if (why == NoDay::NoSuchMonth) Check(!LengthOf(date.year, date.month, scale), "a missing month has no length");
  if (const std::optional<LunarMonth> leap = LeapMonthOf(date.year, scale)) {
    Check(leap->leap && leap->ok(), "LeapMonthOf names a leap month");
    Check(LengthOf(date.year, *leap, scale).has_value(), "the leap month has a length");
  }
}

void OneDay(FuzzedDataProvider& in, TimeScale scale) {
  const auto span = static_cast<int>((LastDay - FirstDay).count());
  const sys_days day = FirstDay + days{in.ConsumeIntegralInRange<int>(-400, span + 400)};
  const std::optional<LunarDate> lunar = ToLunar(day, scale);
  Check(lunar.has_value() == InRange(day), "a day has a lunar date exactly when it is covered");
  const std::optional<DayInfo> info = Describe(day, scale);
  Check(info.has_value() == InRange(day), "a day is described exactly when it is covered");
  if (!lunar || !info) return;
  Check(lunar->ok(), "a lunar date is ok()");
  Check(ToGregorian(*lunar, scale) == day, "a day's lunar date goes back to the day");
  Check(!WhyNoDay(*lunar, scale), "a day's lunar date has a day");
  Check(info->lunar == *lunar && info->date == day, "Describe gives the day's lunar date");
  Check(info->monthLength == 29 || info->monthLength == 30, "a month has 29 or 30 days");
  Check(info->newMoon.has_value() == (lunar->day == 1), "a new moon on 初一 only");
  for (MonthStyle style : {MonthStyle::Named, MonthStyle::Numbered})
    for (Script script : {Script::Simplified, Script::Traditional})
      Check(!CellTextOf(*info, style, script).text.empty(), "a day's cell has a text");
  Check(!LunarMonthsLine(year_month_day{day}.year() / year_month_day{day}.month(), scale).empty(),
        "a covered month has its lunar-months line");

  // The pillars of a moment of the day, by either rule: the day's pillars,
  // but for the year and the month before a term's instant and the day
  // after 23:00.
  const seconds timeOfDay{in.ConsumeIntegralInRange<int>(0, 86399)};
  const local_seconds moment = local_days{day.time_since_epoch()} + timeOfDay;
  for (PillarRule rule : {PillarRule::Instant, PillarRule::Day}) {
    const std::optional<Pillars> p = PillarsOf(moment, rule, scale);
    Check(p && p->hour, "a moment of a covered day has four pillars");
    Check(p->day == (timeOfDay >= hours{23} ? info->pillars.day + 1 : info->pillars.day), "the day pillar of a moment");
    if (rule == PillarRule::Day) Check(p->month == info->pillars.month, "by the day rule the month is the day's");
  }
}

void Search(FuzzedDataProvider& in, TimeScale scale) {
  const DayPillars wanted{Ganzhi::AtPosition(in.ConsumeIntegralInRange<int>(1, 60)),
                          Ganzhi::AtPosition(in.ConsumeIntegralInRange<int>(1, 60)),
                          Ganzhi::AtPosition(in.ConsumeIntegralInRange<int>(1, 60))};
  const auto span = static_cast<int>((LastDay - FirstDay).count());
  const sys_days from = FirstDay + days{in.ConsumeIntegralInRange<int>(-100, span + 100)};
  // At most a few years, so that each input stays quick.
  const sys_days to = from + days{in.ConsumeIntegralInRange<int>(-10, 1500)};
  const std::vector<sys_days> found = FindDays(wanted, from, to, scale);
  for (size_t i = 0; i < found.size(); ++i) {
    Check(from <= found[i] && found[i] <= to && InRange(found[i]), "FindDays keeps to the range");
    Check(i == 0 || found[i - 1] < found[i], "FindDays gives the days in order");
    const std::optional<Pillars> p = PillarsOf(found[i], scale);
    Check(p && p->year == wanted.year && p->month == wanted.month && p->day == wanted.day,
          "FindDays finds the pillars asked for");
  }
}

void TypedDate(const std::string& text) {
  const std::optional<sys_days> day = ParseDate(text);
  if (!day) return;
  const year_month_day ymd{*day};
  Check(ymd.ok() && year{1000} <= ymd.year() && ymd.year() <= year{9999}, "ParseDate gives a date of four digits");
  Check(ParseDate(IsoDateText(*day)) == day, "a date read is written back the same");
}

void TypedLunarDate(const std::string& text) {
  const std::optional<LunarDate> date = ParseLunarDate(text);
  if (!date) return;
  std::ostringstream written;
  written << *date;
  Check(ParseLunarDate(written.str()) == date, "a lunar date read is written back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const TimeScale scale = in.ConsumeBool() ? TimeScale::Universal : TimeScale::Dynamical;
  LunarDateBothWays(in, scale);
  OneDay(in, scale);
  if (in.ConsumeBool()) Search(in, scale);
  const std::string typed = in.ConsumeRemainingBytesAsString();
  TypedDate(typed);
  TypedLunarDate(typed);
  return 0;
}
