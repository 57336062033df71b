#include "name_tables.h"

#include <chrono>

#include "name_data.h"

namespace ModuleQuenboXelmar {

namespace {

using namespace wannianli::detail;

constexpr std::array<std::string_view, 7> kEnglishWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kLabelGap = "  ";

// The weekday labels run together: English abbreviation, two blanks, the
// library's weekday character.
constexpr std::size_t kLabelBytes = JoinedSize(kEnglishWeekdays) + 7 * kLabelGap.size() + JoinedSize(kWeekdayNames);
constexpr JoinedText<kLabelBytes> kLabelText = [] {
  JoinedText<kLabelBytes> text;
  for (std::size_t d = 0; d < 7; ++d) {
    text += kEnglishWeekdays[d];
    text += kLabelGap;
    text += kWeekdayNames[d];
  }
  return text;
}();

}  // namespace

constexpr std::array<std::string_view, 12> ZodiacAnimals = kAnimalNames;
constexpr std::array<std::string_view, 10> HeavenlyStems = kStemNames;
constexpr std::array<std::string_view, 12> EarthlyBranches = kBranchNames;
constexpr std::array<std::string_view, 24> SolarTermNames = kTermNames;

constexpr std::array<int, 12> MonthLengths = [] {
  using namespace std::chrono;
  std::array<int, 12> lengths{};
  for (unsigned m = 1; m <= 12; ++m) lengths[m - 1] = static_cast<int>(unsigned((year{2001} / month{m} / last).day()));
  return lengths;
}();

constexpr std::array<std::string_view, 7> WeekdayLabels = [] {
  std::array<std::size_t, 7> sizes{};
  for (std::size_t d = 0; d < 7; ++d)
    sizes[d] = kEnglishWeekdays[d].size() + kLabelGap.size() + kWeekdayNames[d].size();
  return Cut(kLabelText.View(), sizes);
}();

// 初 is the first character of 初一, 一 … 十 the second of 初一 … 初十, 廿 the
// first of 廿一.
constexpr std::array<std::string_view, 12> NumeralWords = [] {
  constexpr std::size_t kCharacter = kDayNames[0].size() / 2;
  std::array<std::string_view, 12> words;
  words[0] = kDayNames[0].substr(0, kCharacter);
  for (std::size_t n = 1; n <= 10; ++n) words[n] = kDayNames[n - 1].substr(kCharacter);
  words[11] = kDayNames[20].substr(0, kCharacter);
  return words;
}();

}  // namespace ModuleQuenboXelmar
