// A lunar month and day typed without a year, as a lunar anniversary is
// asked for: numbers, or words as the calendar writes them.
#include <gtest/gtest.h>

#include "wannianli/calendar.h"

namespace wannianli {
namespace {

// Each case gives the typed text, the leap flag passed as the second argument, and the expected
// month and day. The flag makes an unmarked month leap: "二月初五" with true reads as leap 2/5. A
// written 闰 or 閏 makes the month leap even when the flag is false. The cases cover full-width
// digits, 冬月 and 腊月 for 11 and 12, a closing 日, a 农历 prefix and blanks around the text.
TEST(LunarMonthDayText, NumbersAndWordsInBothScripts) {
  const struct {
    const char* text;
    bool leap;
    LunarMonthDay expected;
  } cases[] = {
      {"三月初五", false, {{3, false}, 5}},    {"3-5", false, {{3, false}, 5}},
      {"3/5", false, {{3, false}, 5}},         {"3月5日", false, {{3, false}, 5}},
      {"０３－０５", false, {{3, false}, 5}},  {"八月三十", false, {{8, false}, 30}},
      {"闰二月初五", false, {{2, true}, 5}},   {"閏二月初五", false, {{2, true}, 5}},
      {"二月初五", true, {{2, true}, 5}},      {"2-5", true, {{2, true}, 5}},
      {"冬月初一", false, {{11, false}, 1}},   {"十一月初一", false, {{11, false}, 1}},
      {"腊月廿三", false, {{12, false}, 23}},  {"臘月廿三", false, {{12, false}, 23}},
      {"正月十五日", false, {{1, false}, 15}}, {"农历 八月十五", false, {{8, false}, 15}},
      {" 12-30 ", false, {{12, false}, 30}},
  };
  for (const auto& c : cases) {
    // The trace adds the case's text to any failure. Without it, a failed ASSERT_TRUE would leave
    // the test with no sign of which text was not read.
    SCOPED_TRACE(c.text);
    const std::optional<LunarMonthDay> read = ParseLunarMonthDay(c.text, c.leap);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.expected);
  }
}

// Each text is refused for one of these reasons: it is empty, it has only a month or only a day,
// the month is 0 or 13, the day is 0 or 31, it has a year or a third number, it has trailing
// characters, or it is not a month and day at all.
TEST(LunarMonthDayText, AnythingElseIsRefused) {
  for (const char* text : {"", "三月", "初五", "13-1", "3-31", "0-5", "3-0", "2025-3-5", "2025年三月初五", "3-5-7",
                           "三月初五x", "十三月初一", "三月三十一", "abc", "123-4"}) {
    EXPECT_FALSE(ParseLunarMonthDay(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace wannianli
