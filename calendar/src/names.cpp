// The names of the calendar: constant tables, shared with the procedures
// below the library.
#include "ganzhi.h"
#include "month_summary.h"
#include "name_tables.h"
#include "wannianli/calendar.h"

namespace wannianli {

namespace {

template <typename Table>
std::string_view Entry(const Table& table, int i) {
  return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : std::string_view{};
}

}  // namespace

std::string_view Name(Ganzhi ganzhi) { return Module干支::GanzhiNames[static_cast<size_t>(ganzhi.Position())]; }

std::string_view Nayin(Ganzhi ganzhi) { return Module干支::NayinNames[static_cast<size_t>(ganzhi.Position())]; }

std::optional<Ganzhi> ParseGanzhi(std::string_view text) {
  for (int n = 1; n <= 60; ++n)
    if (Module干支::GanzhiNames[static_cast<size_t>(n)] == text) return Ganzhi::AtPosition(n);
  return std::nullopt;
}

std::string_view StemName(int stem) { return Entry(ModuleQuenboXelmar::HeavenlyStems, stem); }
std::string_view BranchName(int branch) { return Entry(ModuleQuenboXelmar::EarthlyBranches, branch); }
std::string_view AnimalName(int branch) { return Entry(ModuleQuenboXelmar::ZodiacAnimals, branch); }
std::string_view SolarTermName(int index) { return Entry(ModuleQuenboXelmar::SolarTermNames, index); }

std::string LunarMonthName(LunarMonth month) {
  if (month.number < 1 || month.number > 12) return {};
  return (month.leap ? "闰" : "") + ModuleQuenboXelmar::LunarMonthName(month.number, 0, 0);
}

std::string_view LunarDayName(int day) {
  // The names as the calendar writes them: 初 for 1 .. 10, 十 for 11 .. 19, 二十,
  // 廿 for 21 .. 29, 三十.
  static constexpr std::array<std::string_view, 30> kNames = {
      "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
      "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
      "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
  return Entry(kNames, day - 1);
}

std::string LunarYearName(int year) { return ModuleQuenboXelmar::LunarYearName(year); }

std::string LunarDateText(const LunarDate& date) {
  const std::string month = LunarMonthName(date.month);
  const std::string_view day = LunarDayName(date.day);
  if (month.empty() || day.empty()) return {};
  return LunarYearName(date.year) + "年" + month + std::string(day);
}

}  // namespace wannianli
