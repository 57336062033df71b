#include "ganzhi.h"

#include <optional>

#include "local_clock.h"
#include "name_data.h"
#include "wannianli/calendar.h"

namespace Module干支 {

namespace {

using namespace wannianli::detail;

constexpr auto kStemText = Join<JoinedSize(kStemNames)>(kStemNames);
constexpr auto kBranchText = Join<JoinedSize(kBranchNames)>(kBranchNames);
constexpr auto kNayinText = Join<JoinedSize(kNayinNames)>(kNayinNames);
// The branches from 寅, the first month's, on: 寅 卯 … 亥 子 丑.
constexpr auto kMonthBranchOrder = [] {
  JoinedText<JoinedSize(kBranchNames)> text;
  for (std::size_t i = 0; i < 12; ++i) text += kBranchNames[(i + 2) % 12];
  return text;
}();

// The stem 0 .. 9 or the branch 0 .. 11 that a character names.
std::optional<int> StemOf(std::string_view character) {
  for (int stem = 0; stem < 10; ++stem)
    if (wannianli::StemName(stem) == character) return stem;
  return std::nullopt;
}
std::optional<int> BranchOf(std::string_view character) {
  for (int branch = 0; branch < 12; ++branch)
    if (wannianli::BranchName(branch) == character) return branch;
  return std::nullopt;
}

// A pair with the given stem: the month and hour rules read only the stem of
// the year's or the day's pair.
wannianli::Ganzhi PairWithStem(int stem) { return *wannianli::Ganzhi::Of(stem, stem); }

std::string Text(wannianli::Ganzhi ganzhi) { return std::string(wannianli::Name(ganzhi)); }

}  // namespace

constexpr std::string_view StemText = kStemText.View();
constexpr std::string_view BranchText = kBranchText.View();
constexpr std::string_view MonthBranchOrder = kMonthBranchOrder.View();
constexpr std::string_view NayinText = kNayinText.View();

constexpr std::array<std::string_view, 61> GanzhiNames = [] {
  std::array<std::string_view, 61> names{};
  for (std::size_t n = 1; n <= 60; ++n) names[n] = kGanzhiNames[n - 1];
  return names;
}();

constexpr std::array<std::string_view, 61> NayinNames = [] {
  std::array<std::string_view, 61> names{};
  for (std::size_t n = 1; n <= 60; ++n) names[n] = kNayinNames[(n - 1) / 2];
  return names;
}();

int GanzhiPosition(std::string_view name) {
  const std::optional<wannianli::Ganzhi> ganzhi = wannianli::ParseGanzhi(name);
  return ganzhi ? ganzhi->Position() : 0;
}

std::string CycleShift(std::string_view name, int16_t offset) {
  const std::optional<wannianli::Ganzhi> ganzhi = wannianli::ParseGanzhi(name);
  if (!ganzhi && offset >= 0 && offset % 60 == 0) return {};
  return Text(ganzhi.value_or(wannianli::Ganzhi::AtPosition(0)) + offset);
}

std::string YearGanzhi(int16_t year) { return Text(wannianli::YearGanzhi(year)); }

std::string DayGanzhi(std::chrono::year_month_day date) {
  return Text(wannianli::DayGanzhi(std::chrono::sys_days{date}));
}

std::string MonthGanzhi(std::string_view yearStem, std::string_view monthBranch) {
  const std::optional<int> stem = StemOf(yearStem);
  const std::optional<int> branch = BranchOf(monthBranch);
  if (!stem || !branch) return {};
  return Text(wannianli::MonthGanzhi(PairWithStem(*stem), *branch));
}

std::string HourGanzhi(std::string_view dayStem, std::string_view hourBranch) {
  const std::optional<int> stem = StemOf(dayStem);
  const std::optional<int> branch = BranchOf(hourBranch);
  if (!stem || !branch) return {};
  return Text(wannianli::HourGanzhi(PairWithStem(*stem), *branch));
}

std::string BranchAtTimeOfDay(std::chrono::seconds timeOfDay) {
  return std::string(wannianli::BranchName(wannianli::DoubleHourOf(timeOfDay)));
}

std::string CurrentHourBranch() { return BranchAtTimeOfDay(ModuleQuenboXelmar::LocalNow().timeOfDay); }

}  // namespace Module干支
