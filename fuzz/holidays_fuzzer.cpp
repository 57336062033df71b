// Throws arbitrary bytes at the reader of holiday notices (Holidays::AddText),
// as a user's file in the data directories would reach it.  Besides running
// clean under the sanitizers (no number is converted before it is checked):
//   - a text is taken or refused with a problem that names the path, a line
//     of the text (from 1) and a reason;
//   - a refused text changes nothing;
//   - a notice taken is known for its year, and its days lie in that year or
//     the year before, in date order, each named once, and are found by
//     their dates.
// The year of a text is learnt from nlohmann_json's reading of it.
// Input: the text of a file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "fuzz_check.h"
#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

namespace {

// The year a text names, when it is a JSON object whose "year" is a whole
// number 1 .. 9999 (the reader takes no other).
std::optional<int> YearOf(std::string_view text) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  const auto year = document.find("year");
  if (year == document.end() || !year->is_number()) return std::nullopt;
  const double value = year->get<double>();
  if (!(value >= 1 && value <= 9999) || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Holidays kBuiltIn;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Holidays holidays;
  const std::optional<Holidays::Problem> problem = holidays.AddText(text, "fuzz.json");
  const std::optional<int> y = YearOf(text);
  if (problem) {
    const long lines = 1 + std::count(text.begin(), text.end(), '\n');
    Check(problem->path == "fuzz.json", "a problem names the path");
    Check(1 <= problem->line && problem->line <= lines, "a problem names a line of the text");
    Check(!problem->reason.empty(), "a problem has a reason");
    if (y)
      Check(holidays.Knows(*y) == kBuiltIn.Knows(*y) && holidays.DaysOf(*y) == kBuiltIn.DaysOf(*y),
            "a refused text changes nothing");
    return 0;
  }
  Check(y.has_value(), "a notice taken is a JSON object with a year");
  Check(holidays.Knows(*y), "a notice taken is known for its year");
  const auto days = holidays.DaysOf(*y);
  for (size_t i = 0; i < days.size(); ++i) {
    const int dayYear = static_cast<int>(year_month_day{days[i].first}.year());
    Check(dayYear == *y || dayYear == *y - 1, "a notice's days lie in its year or the year before");
    Check(i == 0 || days[i - 1].first < days[i].first, "a notice's days in date order, each once");
    Check(!days[i].second.name.empty(), "every day has a name");
    // (A day of the year before may be named by that year's notice too,
    // which Of asks first.)
    if (dayYear == *y) Check(holidays.Of(days[i].first) == days[i].second, "a notice's day is found by its date");
  }
  return 0;
}
