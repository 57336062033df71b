// wannianli._core: the calendar library as plain Python values (integers,
// floats, strings, tuples), from which the package wannianli builds its
// immutable classes.  Days cross the boundary as days since 1970-01-01,
// civil times as milliseconds since 1970-01-01 00:00 of China's civil time,
// enums as their numbers in the library's order.  Every call that computes
// releases the GIL while the library works, so that threads run in parallel.
#include <pybind11/functional.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <wannianli/calendar.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;
namespace w = wannianli;
using namespace std::chrono;

namespace {

w::Reckoning ReckoningOf(int number) {
  if (number < 0 || number > 2) throw py::value_error("no such reckoning: " + std::to_string(number));
  return static_cast<w::Reckoning>(number);
}

w::Script ScriptOf(int number) {
  if (number < 0 || number > 1) throw py::value_error("no such script: " + std::to_string(number));
  return static_cast<w::Script>(number);
}

w::MonthStyle StyleOf(int number) {
  if (number < 0 || number > 1) throw py::value_error("no such month style: " + std::to_string(number));
  return static_cast<w::MonthStyle>(number);
}

sys_days DayOf(long long days) { return sys_days{std::chrono::days{days}}; }
long long DaysOf(sys_days day) { return day.time_since_epoch().count(); }
long long MillisecondsOf(local_time<milliseconds> time) { return time.time_since_epoch().count(); }

// The offset of China's civil time at a civil time: decided by the civil
// time itself, as CivilTimeOf decides it.
long long OffsetAt(local_time<milliseconds> time) {
  const year_month_day ymd{floor<std::chrono::days>(time)};
  return w::UtcOffsetOf(ymd.year()).count();
}

py::tuple Lunar(const w::LunarDate& date) {
  return py::make_tuple(date.year, date.month.number, date.month.leap, date.day);
}

w::LunarDate LunarOf(int year, int month, bool leap, int day) { return {year, {month, leap}, day}; }

// (index, day, civil milliseconds, offset seconds, julian day, time known).
py::tuple Term(const w::SolarTerm& term) {
  const long long offset = term.moment ? w::UtcOffsetOf(*term.moment).count() : OffsetAt(term.instant);
  const sys_days day{floor<std::chrono::days>(term.instant).time_since_epoch()};
  return py::make_tuple(term.index, DaysOf(day), MillisecondsOf(term.instant), offset, term.julianDay, term.timeKnown);
}

// (phase, civil milliseconds, offset seconds).
py::tuple Phase(const w::MoonPhaseEvent& event) {
  return py::make_tuple(static_cast<int>(event.phase), MillisecondsOf(event.instant),
                        static_cast<long long>(w::UtcOffsetOf(event.moment).count()));
}

py::object Pillars(const w::Pillars& pillars) {
  py::object hour = pillars.hour ? py::object(py::int_(pillars.hour->Position())) : py::object(py::none());
  return py::make_tuple(pillars.year.Position(), pillars.month.Position(), pillars.day.Position(), hour);
}

py::object PeriodOf(const std::optional<w::AlmanacPeriod>& period) {
  if (!period) return py::none();
  return py::make_tuple(period->number, period->day);
}

py::tuple AlmanacTuple(const w::Almanac& almanac) {
  py::list events;
  for (const w::MoonPhaseEvent& event : almanac.moonEvents) events.append(Phase(event));
  return py::make_tuple(almanac.duty, almanac.spirit, almanac.yellowPath, almanac.clash.Position(),
                        static_cast<int>(almanac.sha), almanac.mansion, almanac.mansionAuspicious, almanac.pentad,
                        PeriodOf(almanac.nine), PeriodOf(almanac.dogDays), static_cast<int>(almanac.moon), events);
}

py::object HolidayTuple(const std::optional<w::Holiday>& holiday) {
  if (!holiday) return py::none();
  return py::make_tuple(holiday->name, holiday->offDay);
}

py::object ProblemTuple(const std::optional<w::Holidays::Problem>& problem) {
  if (!problem) return py::none();
  return py::make_tuple(problem->path, problem->line, problem->reason);
}

template <typename T, typename Function>
T Released(Function&& function) {
  py::gil_scoped_release release;
  return function();
}

}  // namespace

PYBIND11_MODULE(_core, m) {
  m.doc() = "The calendar library's functions over plain values; use the package wannianli instead.";
  m.attr("FIRST_YEAR") = static_cast<int>(w::FirstYear);
  m.attr("LAST_YEAR") = static_cast<int>(w::LastYear);
  m.attr("FIRST_DAY") = DaysOf(w::FirstDay);
  m.attr("LAST_DAY") = DaysOf(w::LastDay);
  m.attr("LAST_PRINTED_YEAR") = w::LastPrintedYear;

  // ------------------------------------------------------------ dates
  m.def("to_lunar", [](long long day, int reckoning) -> py::object {
    const auto lunar =
        Released<std::optional<w::LunarDate>>([&] { return w::ToLunar(DayOf(day), ReckoningOf(reckoning)); });
    if (!lunar) return py::none();
    return Lunar(*lunar);
  });
  // (day or None, reason or None).
  m.def("gregorian_day_of", [](int year, int month, bool leap, int day, int reckoning) {
    const w::DayOrNoDay answer = Released<w::DayOrNoDay>(
        [&] { return w::GregorianDayOf(LunarOf(year, month, leap, day), ReckoningOf(reckoning)); });
    if (answer) return py::make_tuple(DaysOf(*answer), py::none());
    return py::make_tuple(py::none(), static_cast<int>(answer.error()));
  });
  m.def("no_day_text", [](int year, int month, bool leap, int day, int reason, int reckoning, int script) {
    return w::NoDayText(LunarOf(year, month, leap, day), static_cast<w::NoDay>(reason), ReckoningOf(reckoning),
                        ScriptOf(script));
  });
  m.def("leap_month_of", [](int year, int reckoning) -> py::object {
    const auto month =
        Released<std::optional<w::LunarMonth>>([&] { return w::LeapMonthOf(year, ReckoningOf(reckoning)); });
    if (!month) return py::none();
    return py::int_(month->number);
  });
  m.def("length_of", [](int year, int month, bool leap, int reckoning) {
    return Released<std::optional<int>>([&] { return w::LengthOf(year, {month, leap}, ReckoningOf(reckoning)); });
  });
  // [(month, leap, first day, length, new moon milliseconds or None, offset)].
  m.def("months_of", [](int year, int reckoning) {
    const auto months =
        Released<std::vector<w::LunarMonthSpan>>([&] { return w::MonthsOf(year, ReckoningOf(reckoning)); });
    py::list out;
    for (const w::LunarMonthSpan& span : months) {
      py::object newMoon = span.newMoonKnown ? py::object(py::int_(MillisecondsOf(span.newMoon))) : py::none();
      out.append(py::make_tuple(span.month.number, span.month.leap, DaysOf(span.first), span.length, newMoon,
                                OffsetAt(span.newMoon)));
    }
    return out;
  });
  // The offset of China's civil time from UTC during the second of UTC that
  // begins `seconds` after 1970-01-01 00:00 UTC, as the library's CivilTimeOf
  // applies it (an instant counted in TT is taken as UTC there).  Asked at the
  // middle of the second: the clock changed its offset on a whole second.
  m.def("utc_offset_at", [](long long seconds) {
    constexpr double kUnixEpochJulianDay = 2440587.5;
    const double julianDay = kUnixEpochJulianDay + (static_cast<double>(seconds) + 0.5) / 86400.0;
    return static_cast<long long>(w::UtcOffsetOf(w::Instant{julianDay, w::TimeStandard::TT}).count());
  });

  // ------------------------------------------------------------ 干支
  m.def("ganzhi_name", [](int position, int script) {
    return std::string(w::Name(w::Ganzhi::AtPosition(position), ScriptOf(script)));
  });
  m.def("nayin", [](int position, int script) {
    return std::string(w::Nayin(w::Ganzhi::AtPosition(position), ScriptOf(script)));
  });
  m.def("parse_ganzhi", [](const std::string& text) -> std::optional<int> {
    const auto ganzhi = w::ParseGanzhi(text);
    if (!ganzhi) return std::nullopt;
    return ganzhi->Position();
  });
  m.def("stem_name", [](int stem, int script) { return std::string(w::StemName(stem, ScriptOf(script))); });
  m.def("branch_name", [](int branch, int script) { return std::string(w::BranchName(branch, ScriptOf(script))); });
  m.def("animal_name", [](int branch, int script) { return std::string(w::AnimalName(branch, ScriptOf(script))); });
  m.def("year_ganzhi", [](int year) { return w::YearGanzhi(year).Position(); });
  m.def("day_ganzhi", [](long long day) { return w::DayGanzhi(DayOf(day)).Position(); });
  m.def("double_hour_of", [](long long seconds) { return w::DoubleHourOf(std::chrono::seconds{seconds}); });
  m.def("pillars_of_day", [](long long day, int reckoning) -> py::object {
    const auto pillars =
        Released<std::optional<w::Pillars>>([&] { return w::PillarsOf(DayOf(day), ReckoningOf(reckoning)); });
    if (!pillars) return py::none();
    return Pillars(*pillars);
  });
  // A moment in China's civil time, as seconds since 1970-01-01 00:00 of it.
  m.def("pillars_of_moment", [](long long seconds, int rule, int reckoning) -> py::object {
    if (rule < 0 || rule > 1) throw py::value_error("no such pillar rule: " + std::to_string(rule));
    const auto pillars = Released<std::optional<w::Pillars>>([&] {
      return w::PillarsOf(local_seconds{std::chrono::seconds{seconds}}, static_cast<w::PillarRule>(rule),
                          ReckoningOf(reckoning));
    });
    if (!pillars) return py::none();
    return Pillars(*pillars);
  });
  m.def("find_days", [](int year, int month, int day, long long from, long long to, int reckoning) {
    const w::DayPillars wanted{w::Ganzhi::AtPosition(year), w::Ganzhi::AtPosition(month), w::Ganzhi::AtPosition(day)};
    const auto days = Released<std::vector<sys_days>>(
        [&] { return w::FindDays(wanted, DayOf(from), DayOf(to), ReckoningOf(reckoning)); });
    std::vector<long long> out;
    for (const sys_days found : days) out.push_back(DaysOf(found));
    return out;
  });

  // ------------------------------------------------------------ sky
  m.def("solar_terms", [](int year, int reckoning) {
    const auto terms = Released<std::vector<w::SolarTerm>>(
        [&] { return w::SolarTermsOf(std::chrono::year{year}, ReckoningOf(reckoning)); });
    py::list out;
    for (const w::SolarTerm& term : terms) out.append(Term(term));
    return out;
  });
  m.def("solar_term_name",
        [](int index, int script) { return std::string(w::SolarTermName(index, ScriptOf(script))); });
  m.def("moon_phases", [](long long from, long long to, int reckoning) {
    const auto phases = Released<std::vector<w::MoonPhaseEvent>>(
        [&] { return w::MoonPhasesBetween(DayOf(from), DayOf(to), ReckoningOf(reckoning)); });
    py::list out;
    for (const w::MoonPhaseEvent& event : phases) out.append(Phase(event));
    return out;
  });
  m.def("moon_phase_name", [](int phase, int script) {
    return std::string(w::MoonPhaseName(static_cast<w::MoonPhase>(phase), ScriptOf(script)));
  });

  // ------------------------------------------------------------ names
  m.def("lunar_month_name", [](int month, bool leap, int style, int script) {
    return w::LunarMonthName({month, leap}, StyleOf(style), ScriptOf(script));
  });
  m.def("lunar_day_name", [](int day, int script) { return std::string(w::LunarDayName(day, ScriptOf(script))); });
  m.def("lunar_year_name", [](int year, int script) { return w::LunarYearName(year, ScriptOf(script)); });
  m.def("lunar_date_text", [](int year, int month, bool leap, int day, int style, int script) {
    return w::LunarDateText(LunarOf(year, month, leap, day), StyleOf(style), ScriptOf(script));
  });
  m.def("festival_name", [](int festival, int script) {
    return std::string(w::FestivalName(static_cast<w::Festival>(festival), ScriptOf(script)));
  });

  // ------------------------------------------------------------ almanac
  m.def("almanac", [](long long day, int reckoning) -> py::object {
    const auto almanac =
        Released<std::optional<w::Almanac>>([&] { return w::AlmanacOf(DayOf(day), ReckoningOf(reckoning)); });
    if (!almanac) return py::none();
    return AlmanacTuple(*almanac);
  });
  m.def("moon_shape_name", [](int shape, int script) {
    return std::string(w::MoonShapeName(static_cast<w::MoonShape>(shape), ScriptOf(script)));
  });
  m.def("direction_name", [](int direction, int script) {
    return std::string(w::DirectionName(static_cast<w::Direction>(direction), ScriptOf(script)));
  });
  m.def("duty_name", [](int duty, int script) { return std::string(w::DutyName(duty, ScriptOf(script))); });
  m.def("spirit_name", [](int spirit, int script) { return std::string(w::SpiritName(spirit, ScriptOf(script))); });
  m.def("mansion_name", [](int mansion, int script) { return std::string(w::MansionName(mansion, ScriptOf(script))); });
  m.def("mansion_full_name",
        [](int mansion, int script) { return std::string(w::MansionFullName(mansion, ScriptOf(script))); });
  m.def("pentad_name", [](int pentad, int script) { return std::string(w::PentadName(pentad, ScriptOf(script))); });
  m.def("nine_name", [](int number, int script) { return std::string(w::NineName(number, ScriptOf(script))); });
  m.def("dog_days_name", [](int number, int script) { return std::string(w::DogDaysName(number, ScriptOf(script))); });
  m.def("path_name", [](bool yellow, int script) { return std::string(w::PathName(yellow, ScriptOf(script))); });
  m.def("omen_name",
        [](bool auspicious, int script) { return std::string(w::OmenName(auspicious, ScriptOf(script))); });
  m.def("pengzu", [](int position, int script) {
    const auto sayings = w::PengzuSayings(w::Ganzhi::AtPosition(position), ScriptOf(script));
    return py::make_tuple(std::string(sayings[0]), std::string(sayings[1]));
  });

  // ------------------------------------------------------------ holidays
  py::class_<w::Holidays>(m, "Holidays")
      .def(py::init<>())
      .def("copy", [](const w::Holidays& holidays) { return holidays; })
      .def("of", [](const w::Holidays& holidays, long long day) { return HolidayTuple(holidays.Of(DayOf(day))); })
      .def("knows", &w::Holidays::Knows)
      .def("days_of",
           [](const w::Holidays& holidays, int year) {
             py::list out;
             for (const auto& [day, holiday] : holidays.DaysOf(year))
               out.append(py::make_tuple(DaysOf(day), holiday.name, holiday.offDay));
             return out;
           })
      .def("add_file",
           [](w::Holidays& holidays, const std::string& path) { return ProblemTuple(holidays.AddFile(path)); })
      .def("add_text", [](w::Holidays& holidays, const std::string& text, const std::string& path) {
        return ProblemTuple(holidays.AddText(text, path));
      });
  // The built-in notices and the XDG data directories' files, with the
  // problems of the files ignored: (Holidays, [(path, line, reason)]).
  m.def("load_holidays", [] {
    std::vector<w::Holidays::Problem> problems;
    w::Holidays holidays = Released<w::Holidays>(
        [&] { return w::LoadHolidays([&](const w::Holidays::Problem& problem) { problems.push_back(problem); }); });
    py::list out;
    for (const auto& problem : problems) out.append(ProblemTuple(problem));
    return py::make_tuple(std::move(holidays), out);
  });
  m.def("holiday_name", [](const std::string& name, int script) { return w::HolidayName(name, ScriptOf(script)); });
  m.def("holiday_text", [](const std::string& name, bool offDay, int script) {
    return w::HolidayText({name, offDay}, ScriptOf(script));
  });

  // ------------------------------------------------------------ one day
  // (day, lunar, month length, new moon ms or None, new moon offset, term or
  //  None, pillars, festivals, computed lunar or None, holiday or None,
  //  almanac); None outside the range.
  m.def(
      "describe",
      [](long long day, const w::Holidays* holidays, int reckoning) -> py::object {
        const w::Reckoning r = ReckoningOf(reckoning);
        const auto info = Released<std::optional<w::DayInfo>>(
            [&] { return holidays ? w::Describe(DayOf(day), *holidays, r) : w::Describe(DayOf(day), r); });
        if (!info) return py::none();
        py::object newMoon = info->newMoon ? py::object(py::int_(MillisecondsOf(*info->newMoon))) : py::none();
        const long long newMoonOffset = info->newMoon ? OffsetAt(*info->newMoon) : 0;
        py::object term = info->term ? py::object(Term(*info->term)) : py::none();
        std::vector<int> festivals;
        for (const w::Festival festival : info->festivals) festivals.push_back(static_cast<int>(festival));
        py::object computed = info->computedLunar ? py::object(Lunar(*info->computedLunar)) : py::none();
        return py::make_tuple(DaysOf(info->date), Lunar(info->lunar), info->monthLength, newMoon, newMoonOffset, term,
                              Pillars(info->pillars), festivals, computed, HolidayTuple(info->holiday),
                              AlmanacTuple(info->almanac));
      },
      py::arg("day"), py::arg("holidays").none(true), py::arg("reckoning"));
  // [(lunar year, day, lunar)].
  m.def("anniversaries", [](int month, bool leap, int day, int fromYear, int toYear, int rule, int reckoning) {
    if (rule < 0 || rule > 1) throw py::value_error("no such short-month rule: " + std::to_string(rule));
    const auto found = Released<std::vector<w::Anniversary>>([&] {
      return w::AnniversariesOf({month, leap}, day, fromYear, toYear, static_cast<w::ShortMonthRule>(rule),
                                ReckoningOf(reckoning));
    });
    py::list out;
    for (const w::Anniversary& anniversary : found)
      out.append(py::make_tuple(anniversary.lunarYear, DaysOf(anniversary.date), Lunar(anniversary.lunar)));
    return out;
  });
}
