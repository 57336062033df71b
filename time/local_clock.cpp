#include "local_clock.h"

#include <ctime>

namespace ModuleQuenboXelmar {

namespace {
std::function<LocalDateTime()>& Source() {
  static std::function<LocalDateTime()> source;
  return source;
}
}  // namespace

LocalDateTime SystemLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  return {year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                         day{static_cast<unsigned>(local.tm_mday)}},
          seconds{local.tm_hour * 3600 + local.tm_min * 60 + (local.tm_sec > 59 ? 59 : local.tm_sec)}};
}

LocalDateTime LocalNow() {
  const auto& source = Source();
  return source ? source() : SystemLocalNow();
}

void SetLocalNowSource(std::function<LocalDateTime()> source) { Source() = std::move(source); }

void FixLocalNow(std::chrono::year_month_day date, std::optional<std::chrono::seconds> timeOfDay) {
  SetLocalNowSource([date, timeOfDay] {
    return LocalDateTime{date, timeOfDay ? *timeOfDay : SystemLocalNow().timeOfDay};
  });
}

}  // namespace ModuleQuenboXelmar
