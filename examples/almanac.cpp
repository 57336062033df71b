// A day, a year and a lunar date through the wannianli library, as a program
// outside its source tree uses it.
#include <wannianli/calendar.h>

#include <cstdio>
#include <iostream>
#include <string>

using namespace std::chrono;
namespace wl = wannianli;

// A moment as yyyy-mm-dd hh:mm: the day as the library writes it, then the
// time to the minute.
std::string Text(local_time<milliseconds> moment) {
  const local_days day = floor<days>(moment);
  const hh_mm_ss time{floor<minutes>(moment - day)};
  char text[8];
  std::snprintf(text, sizeof text, " %02d:%02d", int(time.hours().count()), int(time.minutes().count()));
  return wl::IsoDateText(sys_days{day.time_since_epoch()}) + text;
}

int main() {
  // The lunar date of a Gregorian day, and its four pillars at 14:30.
  const year_month_day day = 2012y / December / 21;
  const wl::LunarDate lunar = *wl::ToLunar(day);
  std::cout << wl::IsoDateText(day) << " is " << wl::LunarDateText(lunar) << " (lunar year " << lunar.year << ", month "
            << lunar.month.number << ", day " << lunar.day << ")\n";
  const wl::Pillars pillars = *wl::PillarsOf(local_days{day} + 14h + 30min);
  std::cout << "pillars at 14:30: " << pillars << ", day 纳音 " << wl::Nayin(pillars.day) << "\n";

  // The 24 solar terms of a year, in China's civil time.
  std::cout << "solar terms of 2025:\n";
  for (const wl::SolarTerm& term : wl::SolarTermsOf(2025y))
    std::cout << "  " << wl::SolarTermName(term.index) << ' ' << Text(term.instant)
              << (term.index % 4 == 3 ? "\n" : "");

  // Lunar dates back to Gregorian days: a leap month, and a day that does not
  // exist (正月 of 2024 has 29 days).
  for (const wl::LunarDate& date : {wl::LunarDate{2033, {11, true}, 15}, wl::LunarDate{2024, {1, false}, 30}}) {
    const wl::DayOrNoDay gregorian = wl::GregorianDayOf(date);
    std::cout << date.year << ' ' << wl::LunarMonthName(date.month) << wl::LunarDayName(date.day) << " is "
              << (gregorian ? wl::IsoDateText(*gregorian) : "no such day") << '\n';
  }
}
