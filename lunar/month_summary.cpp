#include "month_summary.h"

#include <cmath>

#include "day_numbers.h"
#include "lunar_record.h"
#include "name_tables.h"
#include "utf8_text.h"
#include "wannianli/floor_mod.h"

namespace ModuleQuenboXelmar {

namespace {

// Reading of a record field that may hold no such element: a step that cannot
// be evaluated counts as 0 and the summary goes on.
double At(const std::vector<double>& values, long i) {
  return i >= 0 && i < static_cast<long>(values.size()) ? values[static_cast<size_t>(i)] : 0.0;
}

std::string Number(long n) { return std::to_string(n); }

}  // namespace

std::string LunarYearName(int32_t year) {
  const int r = wannianli::FloorMod(year - 1984, 60);
  std::string name;
  name.append(HeavenlyStems[r % 10]).append(EarthlyBranches[r % 12]).append("(");
  return name.append(ZodiacAnimals[r % 12]).append(")");
}

std::string LunarMonthName(double number, int32_t start, int32_t length) {
  int m = static_cast<int>(std::trunc(number));
  std::string s;
  if (number - m == 0.5) s += "闰";
  if (m == 10) {
    s += "十";
    m = 0;
  } else if (m == 11) {
    s += "冬";
    m = 0;
  } else if (m >= 12) {
    s += "腊";
    m = 0;
  }
  if (s.empty() && m == 1)
    s += "正";
  else if (m > 0 && m < 12)
    s += NumeralWords[static_cast<size_t>(m)];
  s += "月";
  if (length > 0) s += length >= 30 ? "大" : "小";
  if (start > 0) s += Number(start) + "日始";
  return s;
}

std::string LunarDayName(int32_t day) {
  if (day < 1 || day > 30) return {};
  std::string s;
  int d = day;
  if (d <= 10) s += "初";
  if (d >= 30) {
    s += "三";
    d -= 20;
  }
  if (20 < d && d < 30) {
    s += "廿";
    d -= 20;
  }
  if (d == 20) {
    s += "二";
    d -= 10;
  }
  if (10 < d && d < 20) {
    s += "十";
    d -= 10;
  }
  return s.append(NumeralWords[static_cast<size_t>(d)]);
}

void MonthSummary(int32_t y, int32_t b, std::vector<std::string>& summary) {
  ComputeLunarYear(y);
  const LunarYear& r = LunarYearRecord;
  const int L = MonthLength(y, b);

  const double first = JulianDayFromDate(y, b, 1, 12);
  const double next = b == 12 ? JulianDayFromDate(y + 1, 1, 1, 12) : JulianDayFromDate(y, b + 1, 1, 12);
  const long last = static_cast<long>(r.NewMoons.size()) - 1;
  auto valid = [&](long i) { return i >= 0 && i <= last; };

  long k = 0;
  while (k <= last && r.NewMoons[static_cast<size_t>(k)] < first) ++k;
  const long count = valid(k) ? static_cast<long>(1 + r.NewMoons[static_cast<size_t>(k)] - first) : 0;

  auto length = [&](long i) -> long {
    if (!valid(i)) return 0;
    return static_cast<long>((i == last ? r.NextNewMoon : At(r.NewMoons, i + 1)) - At(r.NewMoons, i));
  };
  auto entry = [&](long i, long start) {
    return LunarMonthName(At(r.MonthNumbers, i), static_cast<int32_t>(start), static_cast<int32_t>(length(i)));
  };
  const std::string A = entry(k, count);
  const long startB = valid(k + 1) ? static_cast<long>(1 + At(r.NewMoons, k + 1) - first) : 0;
  const std::string B = entry(k + 1, startB);
  const bool secondBegins = valid(k + 1) && At(r.NewMoons, k + 1) < next;

  std::string header = "\r\n农历:";
  if (b == 1 && std::trunc(At(r.MonthNumbers, k)) != 1) {
    header += LunarYearName(y - 1) + "年" + A;
    // Appended piece by piece: "," + a temporary string draws a false
    // -Wrestrict warning from GCC 12 at -O2.
    if (secondBegins) header.append(",").append(LunarYearName(y)).append("年").append(B);
  } else if (k != last && secondBegins) {
    header += LunarYearName(y) + "年" + A + "," + B;
  } else if (b == 2 && valid(k) && At(r.NewMoons, k) >= next) {
    // No lunar month begins in this February: the month in progress, cut
    // after the character that follows 月 (e.g. 正月小).
    const auto chars = Utf8Characters(entry(k - 1, count));
    std::string cut;
    for (size_t i = 0; i < chars.size(); ++i) {
      cut += chars[i];
      if (chars[i] == "月") {
        if (i + 1 < chars.size()) cut += chars[i + 1];
        break;
      }
    }
    header += LunarYearName(y) + "年" + cut;
  } else {
    header += LunarYearName(y) + "年" + A;
  }
  summary.assign(1, header);

  // The day loop.
  double D = first;
  int w = static_cast<int>(std::fmod(first + 1, 7.0));
  // The month's terms: usually 2(b − 1) and 2(b − 1) + 1, but over the
  // millennia a term can fall on the last day of the month before, so the
  // first term on or after the month's first day is looked for.
  size_t h = 0;
  while (h < 24 && h < r.SolarTerms.size() && r.SolarTerms[h] < first) ++h;
  double cur = std::trunc(At(r.MonthNumbers, k));
  bool pending = false;
  long n;
  if (b == 1)
    n = static_cast<long>(1 + first - r.FirstMonthStart);
  else
    n = valid(k - 1) ? static_cast<long>(1 + first - At(r.NewMoons, k - 1)) : 0;
  if (valid(k) && At(r.NewMoons, k) == first) n = 1;

  for (long j = 1; j <= L; ++j) {
    std::string term;
    if (pending) {
      cur = std::trunc(At(r.MonthNumbers, k));
      if (k < last) ++k;
      pending = false;
    } else if (h < r.SolarTerms.size() && h < SolarTermNames.size() && D == r.SolarTerms[h]) {
      term = std::string(SolarTermNames[h]);
      ++h;
      pending = valid(k) && D == At(r.NewMoons, k);
    } else if (valid(k) && D == At(r.NewMoons, k)) {
      cur = std::trunc(At(r.MonthNumbers, k));
      if (k < last) ++k;
    }
    const bool beforeFirstNewMoon = j < count;
    const double lunarMonth = beforeFirstNewMoon ? (cur == 1 ? 12 : cur - 1) : cur;
    const int32_t lunarYear = (beforeFirstNewMoon && cur == 1) || (cur != 1 && b == 1) ? y - 1 : y;

    std::string record = Number(y) + "-" + Number(b) + "-" + Number(j) + "," +
                         std::string(WeekdayLabels[static_cast<size_t>(w)]) + "," + Number(lunarYear) + "-" +
                         Number(static_cast<long>(lunarMonth)) + "-" + Number(n) + " " + LunarYearName(lunarYear) +
                         "年" + LunarMonthName(lunarMonth, 0, 0) + LunarDayName(static_cast<int32_t>(n));
    if (!term.empty()) record += " " + term;
    summary.push_back(std::move(record));

    D += 1;
    w = (w + 1) % 7;
    n = valid(k) && At(r.NewMoons, k) == D ? 1 : n + 1;
  }
}

}  // namespace ModuleQuenboXelmar
