// The days off and make-up working days of the public holidays by notice, and
// the notice files a user adds.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "wannianli/dates.h"

namespace wannianli {

// -------------------------------------------------------- public holidays

// A day the State Council's notice makes a day off (休) or a make-up working
// day (班), and for which holiday, e.g. {"国庆节", true}; the name as the notice
// gives it (国庆节, 春节, 国庆节、中秋节, “五一”, …).
struct Holiday {
  std::string name;
  bool offDay = true;  // false: a working day in exchange for a day off
  friend bool operator==(const Holiday&, const Holiday&) = default;
};

// The days off and working days of the mainland's notices, one notice a year.
// A default Holidays knows the notices of 2007-2026 built into the library;
// files in the published format (one JSON object: "year", "papers", "days"
// of {"name", "date", "isOffDay"}; a year's notice may name days of the
// December before) add later years or replace a year.  Days of years without
// a notice have no holiday: nothing pretends to know them.
class Holidays {
 public:
  Holidays();

  // The day's holiday, if a notice names it.
  std::optional<Holiday> Of(std::chrono::sys_days day) const;
  // True when a notice for the year is known.
  bool Knows(int year) const;
  // The days named by the notice for the year, in date order; empty without
  // one.
  std::vector<std::pair<std::chrono::sys_days, Holiday>> DaysOf(int year) const;

  // What is wrong with a file: its path, the line (from 1; 0 when the file
  // cannot be read) and the reason.
  struct Problem {
    std::string path;
    int line = 0;
    std::string reason;
  };
  // Reads a notice from a file, or from its text, and makes it the notice of
  // the year it names (in place of the built-in one).  A file with a problem
  // changes nothing.  A file named YEAR.json (2027.json) must hold the notice
  // of that year; a holiday's name must be one that a line of text shows as
  // it stands (no control characters, line separators or marks that turn
  // the direction of the text).
  std::optional<Problem> AddFile(const std::string& path);
  std::optional<Problem> AddText(std::string_view text, const std::string& path);

 private:
  struct Entry {
    int day;  // days since 1970-01-01
    std::string name;
    bool offDay;
  };
  // The notices read from files, by year, ascending; each replaces the
  // built-in notice of its year, which the library keeps as a constant table.
  std::vector<std::pair<int, std::vector<Entry>>> notices_;
};

// A notice's name of a holiday in the script: the notices are written in
// simplified characters (国庆节 becomes 國慶節, “五一”国际劳动节 “五一”國際勞動節).
std::string HolidayName(std::string_view name, Script script = Script::Simplified);

// How a day by notice is written: the holiday's name and 休 for a day off
// (国庆节 休), the name, 调休 and 班 for a make-up working day (国庆节调休 班).
std::string HolidayText(const Holiday& holiday, Script script = Script::Simplified);

// The built-in notices and the files of the data directories: every YEAR.json
// in wannianli/holidays/ under $XDG_DATA_HOME (default ~/.local/share) and
// under each folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
// A year's file in an earlier folder wins over a later one; any file wins
// over the built-in notice of its year.  Any other *.json there (notes.json)
// is no notice: it is reported (line 0) and not read.  Each file with a problem is handed
// to `report` and ignored, and so is a wannianli/holidays that is there but
// cannot be listed or is no folder (its path, line 0 and the reason); a
// folder that is not there is no problem.
Holidays LoadHolidays(const std::function<void(const Holidays::Problem&)>& report);

}  // namespace wannianli
