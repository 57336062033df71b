// The mainland's public holidays: the built-in notices against the published
// files they were made from (copies in tests/data/holidays-cn/, made by
// scripts/generate_holidays.py), days people look up, notices added from
// files and the data directories, bad files; and lunar anniversaries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "wannianli/calendar.h"

using namespace wannianli;
using namespace std::chrono;

namespace {

sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / day{d}}; }

const std::filesystem::path kNotices = HOLIDAY_NOTICES;

}  // namespace

// Each built-in notice is its file, day for day, as the library's own reader
// reads the file.
TEST(Holidays, TheBuiltInNoticesAreThePublishedFiles) {
  const Holidays builtIn;
  int files = 0;
  for (int y = 2007; y <= 2026; ++y) {
    Holidays read;
    ASSERT_EQ(read.AddFile((kNotices / (std::to_string(y) + ".json")).string()), std::nullopt) << y;
    EXPECT_TRUE(builtIn.Knows(y));
    EXPECT_FALSE(builtIn.DaysOf(y).empty());
    EXPECT_EQ(builtIn.DaysOf(y), read.DaysOf(y)) << y;
    ++files;
  }
  EXPECT_EQ(files, 20);
  EXPECT_FALSE(builtIn.Knows(2006));
  EXPECT_FALSE(builtIn.Knows(2027));
}

TEST(Holidays, DaysPeopleLookUp) {
  const Holidays h;
  EXPECT_EQ(h.Of(Day(2026, 2, 14)), (Holiday{"春节", false}));  // a Saturday at work
  for (sys_days d = Day(2026, 2, 15); d <= Day(2026, 2, 23); d += days{1})
    EXPECT_EQ(h.Of(d), (Holiday{"春节", true})) << IsoDateText(d);
  EXPECT_EQ(h.Of(Day(2026, 2, 24)), std::nullopt);
  EXPECT_EQ(h.Of(Day(2025, 9, 28)), (Holiday{"国庆节、中秋节", false}));
  for (sys_days d = Day(2025, 10, 1); d <= Day(2025, 10, 8); d += days{1})
    EXPECT_TRUE(h.Of(d) && h.Of(d)->offDay) << IsoDateText(d);
  for (sys_days d = Day(2020, 1, 24); d <= Day(2020, 2, 2); d += days{1})  // with the extension of 2020
    EXPECT_EQ(h.Of(d), (Holiday{"春节", true})) << IsoDateText(d);
  EXPECT_EQ(h.Of(Day(2015, 9, 3)), (Holiday{"抗日战争暨世界反法西斯战争胜利70周年纪念日", true}));
  EXPECT_EQ(h.Of(Day(2011, 12, 31)), (Holiday{"元旦", false}));  // named by the notice of 2012
  EXPECT_EQ(h.Of(Day(2030, 10, 1)), std::nullopt);               // no notice: nothing pretended
  // The description of a day carries it.
  EXPECT_EQ(Describe(Day(2025, 10, 1))->holiday, (Holiday{"国庆节、中秋节", true}));
  EXPECT_EQ(Describe(Day(1950, 10, 1))->holiday, std::nullopt);
}

TEST(Holidays, NamesInBothScripts) {
  const std::pair<const char*, const char*> names[] = {
      {"国庆节、中秋节", "國慶節、中秋節"},
      {"“五一”国际劳动节", "“五一”國際勞動節"},
      {"抗日战争暨世界反法西斯战争胜利70周年纪念日", "抗日戰爭暨世界反法西斯戰爭勝利70周年紀念日"},
      {"元旦", "元旦"},
  };
  for (auto [simplified, traditional] : names) {
    EXPECT_EQ(HolidayName(simplified, Script::Traditional), traditional);
    EXPECT_EQ(HolidayName(simplified), simplified);
  }
}

TEST(Holidays, ANoticeFromAFileAndBadFiles) {
  Holidays h;
  constexpr std::string_view k2027 = R"({"year": 2027, "papers": [],
    "days": [{"name": "元旦", "date": "2027-01-01", "isOffDay": true},
             {"name": "元旦", "date": "2026-12-31", "isOffDay": true},
             {"name": "春节", "date": "2027-02-07", "isOffDay": false}]})";
  EXPECT_EQ(h.AddText(k2027, "2027.json"), std::nullopt);
  EXPECT_TRUE(h.Knows(2027));
  EXPECT_EQ(h.Of(Day(2027, 2, 7)), (Holiday{"春节", false}));
  EXPECT_EQ(h.Of(Day(2026, 12, 31)), (Holiday{"元旦", true}));
  // A file for a built-in year replaces it whole.
  EXPECT_EQ(h.AddText(R"({"year": 2026, "days": [{"name": "春节", "date": "2026-02-16", "isOffDay": true}]})", "x"),
            std::nullopt);
  EXPECT_EQ(h.DaysOf(2026).size(), 1u);
  EXPECT_EQ(h.Of(Day(2026, 2, 14)), std::nullopt);

  // A whole number written as a real one is a year.
  EXPECT_EQ(h.AddText(R"({"year": 2029.0, "days": []})", "2029.json"), std::nullopt);
  EXPECT_TRUE(h.Knows(2029));

  const std::string deep = std::string(65, '[') + std::string(65, ']');
  const struct {
    const char* text;
    int line;
    const char* reason;
  } bad[] = {
      {"{\"year\": 2028,\n \"days\": [\n {\"name\": \"春节\", \"date\": \"2028-02-30\", \"isOffDay\": true}]}", 3,
       "\"2028-02-30\" is not a date yyyy-mm-dd"},
      {"{\"year\": 2028, \"days\": [\n{\"name\": \"春节\", \"date\": \"2028-01-26\"}]}", 2,
       "a day has no \"isOffDay\" true or false"},
      {"{\"year\": 2028,\n\"days\": [\n{\"name\": \"春节\" \"date\": \"2028-01-26\"}]}", 3,
       "syntax error while parsing object - unexpected string literal; expected '}'"},
      {"{\"year\": \"2028\", \"days\": []}", 1, "\"year\" is not a year"},
      {"{\"year\": 2028}", 1, "\"days\" is not a list"},
      {"[1, 2]", 1, "the notice is not a JSON object"},
      {"{\"year\": 2028, \"days\": [{\"name\": \"春节\", \"date\": \"2026-01-26\", \"isOffDay\": true}]}", 1,
       "2026-01-26 lies outside the year 2028 and the December before"},
      {"", 1, "syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"{\"year\": 2028, \"days\": [\"unclosed]}", 1,
       "syntax error while parsing value - invalid string: missing closing quote; last read: '\"unclosed]}'"},
      // Numbers that are no year, without converting them first.
      {"{\"year\": 1e300, \"days\": []}", 1, "\"year\" is not a year"},
      {"{\"year\": -1, \"days\": []}", 1, "\"year\" is not a year"},
      {"{\"year\": 2028.5, \"days\": []}", 1, "\"year\" is not a year"},
      {"{\"year\": 0, \"days\": []}", 1, "\"year\" is not a year"},
      {"{\"year\": 18446744073709551616000, \"days\": []}", 1, "\"year\" is not a year"},
      {"{\"year\": 4294969324, \"days\": []}", 1, "\"year\" is not a year"},  // 2028 + 2^32
      {"{\"days\": [],\n\"year\":\n10000\n}", 3, "\"year\" is not a year"},
      {"{\"year\": 1e400, \"days\": []}", 1, "number overflow parsing '1e400'"},
      // The line of a day, of its date, and of a syntax error further down.
      {"{\"year\": 2028, \"days\": [\n{\"name\": \"春节\", \"isOffDay\": true,\n\"date\":\n\"2028-1-26\"}]}", 4,
       "\"2028-1-26\" is not a date yyyy-mm-dd"},
      {"{\"year\": 2028, \"days\": [{\"name\": \"春节\", \"date\": \"2028-01-26\", \"isOffDay\": true},\n\n"
       "{\"name\": \"春节\", \"date\": \"2028-01-26\", \"isOffDay\": false}]}",
       3, "2028-01-26 is named twice"},
      {"{\"year\": 2028,\n\"days\": [],\n\"papers\": [1,\n2,]}", 4,
       "syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
      {"{\"year\": 2028, \"days\": [\"\xff\"]}", 1,
       "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xff'"},
      {deep.c_str(), 1, "nested too deeply"},
      // A name that a line of text cannot show: an escape sequence, a NUL, a
      // turn of the text's direction.
      {"{\"year\": 2028, \"days\": [{\"date\": \"2028-01-26\",\n\"name\": \"\\u001b[31mX\\u202e\", \"isOffDay\": "
       "true}]}",
       2, "a day's \"name\" holds U+001B, a character that a line of text cannot show"},
      {"{\"year\": 2028, \"days\": [{\"name\": \"a\\u0000b\", \"date\": \"2028-01-26\", \"isOffDay\": true}]}", 1,
       "a day's \"name\" holds U+0000, a character that a line of text cannot show"},
      {"{\"year\": 2028, \"days\": [{\"name\": \"春节\\u202e\", \"date\": \"2028-01-26\", \"isOffDay\": true}]}", 1,
       "a day's \"name\" holds U+202E, a character that a line of text cannot show"},
      {"{\"year\": 2028, \"days\": [{\"name\": \"春节\\u0085\", \"date\": \"2028-01-26\", \"isOffDay\": true}]}", 1,
       "a day's \"name\" holds U+0085, a character that a line of text cannot show"},
      // The notice of another year than the file's name says.
      {"{\"days\": [],\n\"year\": 2027}", 2,
       "\"year\" is 2027 but the file is named 2028.json; name it 2027.json or correct its \"year\""},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.text);
    const std::optional<Holidays::Problem> problem = h.AddText(b.text, "2028.json");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->path, "2028.json");
    EXPECT_EQ(problem->line, b.line);
    EXPECT_EQ(problem->reason, b.reason);
    EXPECT_FALSE(h.Knows(2028));
  }
  EXPECT_EQ(h.AddFile("/nonexistent/2028.json")->reason, "cannot be read");
}

// The data directories: the user's folder wins over the system's, any file
// over the built-in notice; a bad file is reported and changes nothing.
TEST(Holidays, TheDataDirectories) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("wannianli-holidays-" + std::to_string(::getpid()));
  const fs::path user = root / "home", system = root / "system";
  fs::create_directories(user / "wannianli" / "holidays");
  fs::create_directories(system / "wannianli" / "holidays");
  auto write = [](const fs::path& path, std::string_view text) { std::ofstream(path) << text; };
  write(user / "wannianli/holidays/2027.json",
        R"({"year": 2027, "days": [{"name": "元旦", "date": "2027-01-01", "isOffDay": true}]})");
  write(system / "wannianli/holidays/2027.json",
        R"({"year": 2027, "days": [{"name": "元旦", "date": "2027-01-02", "isOffDay": true}]})");
  write(system / "wannianli/holidays/2028.json", "{\"year\": 2028,\n\"days\": [oops]}");
  write(system / "wannianli/holidays/notes.txt", "not a notice");
  // A notice under a name that is no year, and one that says another year
  // than its name: neither counts, and the built-in 2026 stays whole.
  write(system / "wannianli/holidays/notes.json",
        R"({"year": 2029, "days": [{"name": "元旦", "date": "2029-01-01", "isOffDay": true}]})");
  write(system / "wannianli/holidays/2030.json",
        R"({"year": 2026, "days": [{"name": "元旦", "date": "2026-01-01", "isOffDay": true}]})");
  // A folder that is there and cannot be read (a link to itself), one that is
  // no folder, and one that is not there at all.
  const fs::path looped = root / "looped", plain = root / "plain", missing = root / "missing";
  fs::create_directories(looped / "wannianli");
  fs::create_symlink("holidays", looped / "wannianli" / "holidays");
  fs::create_directories(plain / "wannianli");
  write(plain / "wannianli" / "holidays", "not a folder");
  ::setenv("XDG_DATA_HOME", user.c_str(), 1);
  const std::string dataDirs = system.string() + ":" + looped.string() + ":" + plain.string() + ":" + missing.string();
  ::setenv("XDG_DATA_DIRS", dataDirs.c_str(), 1);
  std::vector<Holidays::Problem> problems;
  const Holidays h = LoadHolidays([&](const Holidays::Problem& p) { problems.push_back(p); });
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("XDG_DATA_DIRS");
  fs::remove_all(root);
  EXPECT_TRUE(h.Of(Day(2027, 1, 1)));
  EXPECT_FALSE(h.Of(Day(2027, 1, 2)));
  EXPECT_FALSE(h.Knows(2028));
  EXPECT_TRUE(h.Knows(2026));
  EXPECT_GT(h.DaysOf(2026).size(), 1u);
  EXPECT_FALSE(h.Knows(2029));
  EXPECT_FALSE(h.Knows(2030));
  // The folders are read from the last to the first; in a folder the
  // misnamed files first, then the notices in the order of their names.
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0].path, (plain / "wannianli" / "holidays").string());
  EXPECT_EQ(problems[0].line, 0);
  EXPECT_EQ(problems[0].reason, "is not a folder");
  EXPECT_EQ(problems[1].path, (looped / "wannianli" / "holidays").string());
  EXPECT_EQ(problems[1].line, 0);
  EXPECT_TRUE(problems[1].reason.starts_with("cannot be read: ")) << problems[1].reason;
  EXPECT_TRUE(problems[2].path.ends_with("notes.json"));
  EXPECT_EQ(problems[2].line, 0);
  EXPECT_EQ(problems[2].reason, "is not named YEAR.json, for the year of its notice (e.g. 2027.json)");
  EXPECT_TRUE(problems[3].path.ends_with("2028.json"));
  EXPECT_EQ(problems[3].line, 2);
  EXPECT_TRUE(problems[4].path.ends_with("2030.json"));
  EXPECT_TRUE(problems[4].reason.starts_with("\"year\" is 2026 but the file is named 2030.json")) << problems[4].reason;
}

TEST(Anniversaries, ByTheLunarCalendar) {
  auto dates = [](const std::vector<Anniversary>& found) {
    std::vector<std::string> out;
    for (const Anniversary& a : found) out.push_back(IsoDateText(a.date));
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(dates(AnniversariesOf({3, false}, 5, 2025, 2027)), (V{"2025-04-02", "2026-04-21", "2027-04-11"}));
  // 八月 has 29 days in both years: the 29th, or 初一 of 九月.
  EXPECT_EQ(dates(AnniversariesOf({8, false}, 30, 2025, 2026)), (V{"2025-10-20", "2026-10-09"}));
  const std::vector<Anniversary> next = AnniversariesOf({8, false}, 30, 2025, 2026, ShortMonthRule::NextDay);
  EXPECT_EQ(dates(next), (V{"2025-10-21", "2026-10-10"}));
  EXPECT_EQ(next[0].lunar, (LunarDate{2025, {9, false}, 1}));
  // A leap month's date: in 闰二月 where the year has it, in 二月 where not.
  const std::vector<Anniversary> leap = AnniversariesOf({2, true}, 5, 2023, 2024);
  EXPECT_EQ(dates(leap), (V{"2023-03-26", "2024-03-14"}));
  EXPECT_EQ(leap[0].lunar.month, (LunarMonth{2, true}));
  EXPECT_EQ(leap[1].lunar.month, (LunarMonth{2, false}));
  // Out of range and the ends of the calendar.
  EXPECT_TRUE(AnniversariesOf({13, false}, 1, 2025, 2026).empty());
  EXPECT_TRUE(AnniversariesOf({1, false}, 31, 2025, 2026).empty());
  EXPECT_EQ(AnniversariesOf({1, false}, 1, 1590, 1601).size(), 2u);  // 1600 and 1601: 1599's 正月 is before 1600
  EXPECT_EQ(AnniversariesOf({1, false}, 1, 9999, 10005).size(), 1u);
}
