/*
 * Tests the search from a year-month-day stem-branch query to the Gregorian dates in a range,
 * through the SearchOutcome it returns. The outcome holds the found dates as yyyy年MM月dd日, the same
 * dates joined into one text, whether the list was replaced, and a message with an icon. Refused
 * inputs leave the list as it was, while a finished search replaces it even with nothing.
 * ParseDateText is tested at the end.
 */
#include <gtest/gtest.h>

#include "date_search.h"
#include "date_text.h"
#include "fixed_conversions.h"
#include "print_qstring.h"

class DateSearch : public ::testing::Test {
 protected:
  FixedConversions c;
  SearchOutcome Search(const QString& query, QDate from = {1600, 1, 1}, QDate to = {2100, 12, 31}) {
    return 干支六字转公历日期(c, query, from, to);
  }
};

TEST_F(DateSearch, TheInitialQueryOverTheInitialRange) {
  QStringList heard;
  // The callback receives each found date once, in the order of the final list.
  const auto outcome = 干支六字转公历日期(c, "壬辰年 壬子月 丙辰日", {1600, 1, 1}, {2100, 12, 31},
                                          [&](const QString& d) { heard << d; });
  EXPECT_EQ(outcome.found, QStringList({"1713年01月03日", "1772年12月19日", "2012年12月21日", "2072年12月06日"}));
  EXPECT_EQ(heard, outcome.found);
  EXPECT_EQ(outcome.result, "1713年01月03日 1772年12月19日 2012年12月21日 2072年12月06日 ");
  EXPECT_TRUE(outcome.listReplaced);
  EXPECT_EQ(outcome.message.text, "查询完毕！共有 4 项。点击即可显示！ ");
  EXPECT_EQ(outcome.message.icon, MessageIcon::Information);
}

TEST_F(DateSearch, TheQueryAsAnInputMethodTypesIt) {
  // Blanks and punctuation of either width, full-width letters of the marks.
  const QStringList found = {"1713年01月03日", "1772年12月19日", "2012年12月21日", "2072年12月06日"};
  for (const char* query :
       {"壬辰年　壬子月　丙辰日", "壬辰年，壬子月，丙辰日", "壬辰、壬子、丙辰", "壬辰年,壬子月.丙辰日。",
        "「壬辰」（壬子）《丙辰》", "壬辰/壬子-丙辰", "\t壬辰壬子丙辰\u3000", "壬辰年 壬子月 丙辰日 戊子时",
        "壬辰 壬子 丙辰 戊子時", "壬辰年　壬子月　丙辰日　戊子时。"}) {
    // A valid hour pillar leaves the same four dates. All are 丙辰 days, whose 子 hour is always 戊子.
    const auto outcome = Search(QString::fromUtf8(query));
    EXPECT_EQ(outcome.found, found) << query;
    EXPECT_EQ(outcome.message.text, "查询完毕！共有 4 项。点击即可显示！ ") << query;
  }
}

TEST_F(DateSearch, AnHourTheDayDoesNotHaveIsNamed) {
  const QStringList found = {"1713年01月03日", "1772年12月19日", "2012年12月21日", "2072年12月06日"};
  const struct {
    const char* query;
    const char* note;  // the message's last line
  } cases[] = {
      {"壬辰年 壬子月 丙辰日 庚子时", "注意：丙辰日没有庚子时（丙辰日的子时是戊子时），只按年、月、日查询。"},
      {"壬辰 壬子 丙辰 丙午時", "注意：丙辰日没有丙午时（丙辰日的午时是甲午时），只按年、月、日查询。"},
      {"壬辰年 壬子月 丙辰日 甲丑时", "注意：“甲丑”不是时辰干支，只按年、月、日查询。"},
      {"壬辰年 壬子月 丙辰日 戊子时辰", "注意：“戊子辰”不是时辰干支，只按年、月、日查询。"},
      {"壬辰年 壬子月 丙辰日 x", "注意：“x”不是时辰干支，只按年、月、日查询。"},
  };
  // An hour the day lacks, a pair that is no stem-branch, or stray text is set aside with a note
  // on a new line. The 时 mark is removed before quoting, so 戊子时辰 is quoted as 戊子辰.
  for (const auto& c : cases) {
    const auto outcome = Search(QString::fromUtf8(c.query));
    EXPECT_EQ(outcome.found, found) << c.query;
    EXPECT_EQ(outcome.message.text,
              QStringLiteral("查询完毕！共有 4 项。点击即可显示！ \n") + QString::fromUtf8(c.note))
        << c.query;
  }
  // Nothing found: the note follows that message too.
  const auto none = Search("壬辰年 甲子月 丙辰日 庚子时");
  EXPECT_TRUE(none.found.isEmpty());
  EXPECT_TRUE(none.message.text.endsWith("\n注意：丙辰日没有庚子时（丙辰日的子时是戊子时），只按年、月、日查询。"))
      << none.message.text.toStdString();
  // In traditional characters.
  const FixedConversions traditional(wannianli::TimeScale::Dynamical, wannianli::Script::Traditional);
  EXPECT_TRUE(干支六字转公历日期(traditional, "壬辰年 壬子月 丙辰日 庚子時", {2012, 1, 1}, {2013, 1, 1})
                  .message.text.endsWith("\n注意：丙辰日沒有庚子時（丙辰日的子時是戊子時），只按年、月、日查詢。"));
}

TEST_F(DateSearch, RefusedInputsKeepTheList) {
  const auto backwards = Search("壬辰年 壬子月 丙辰日", {2013, 1, 1}, {2012, 1, 1});
  EXPECT_EQ(backwards.message.text, "起始日期在终止日期之后！");
  EXPECT_EQ(backwards.message.icon, MessageIcon::Error);
  EXPECT_FALSE(backwards.listReplaced);
  // Five stem and branch characters, or none at all, are refused before any search.
  for (const char* query : {"壬辰壬子丙", "壬辰年壬子月丙", ""}) {
    const auto outcome = Search(query);
    EXPECT_EQ(outcome.message.text, "输入的八字错误！") << query;
    EXPECT_FALSE(outcome.listReplaced);
  }
  // The query is valid, but its matches, 2012-12-21 and 2072-12-06, lie outside 2014 to 2071. This
  // gives information, not an error, and the list stays.
  const auto tooEarly = Search("壬辰年 壬子月 丙辰日", {2014, 1, 1}, {2071, 12, 31});
  EXPECT_EQ(tooEarly.message.text, "没有结果！");
  EXPECT_EQ(tooEarly.message.icon, MessageIcon::Information);
  EXPECT_FALSE(tooEarly.listReplaced);
}

TEST_F(DateSearch, NothingFound) {
  // Unlike a valid query with no date in range, these replace the list with an empty one. The
  // error message repeats the query.
  for (const char* query : {"壬辰年 甲子月 丙辰日", "abcdefgh", "壬辰年 壬子月 xx日"}) {
    const auto outcome = Search(query);
    EXPECT_TRUE(outcome.found.isEmpty());
    EXPECT_TRUE(outcome.listReplaced);
    EXPECT_EQ(outcome.message.text,
              QStringLiteral("查询完毕！没有 ") + query + QStringLiteral(" 项。请检查输入正确与否！ "));
    EXPECT_EQ(outcome.message.icon, MessageIcon::Error);
  }
}

TEST_F(DateSearch, TheWholeRange) {
  const auto outcome = Search("甲子年 丙寅月 甲子日", {1600, 1, 1}, {9999, 12, 31});
  // Over 1600 to 9999 the combination occurs 68 times, one of them on the leap day 1864-02-29.
  EXPECT_EQ(outcome.found.size(), 68);
  EXPECT_EQ(outcome.found.mid(0, 3), QStringList({"1624年02月27日", "1684年02月12日", "1864年02月29日"}));
  EXPECT_EQ(Search("癸亥年 甲子月 甲子日", {9990, 1, 1}, {9999, 12, 31}).message.text, "没有结果！");
}

TEST_F(DateSearch, JanuaryDaysOfThePreviousYearNameAreFound) {
  // A January 2013 day still carries the 壬辰 year name, so it is found even though the range starts
  // in 2013.
  const auto outcome = Search("壬辰年 癸丑月 丙戌日", {2013, 1, 1}, {2013, 2, 3});
  EXPECT_EQ(outcome.found, QStringList({"2013年01月20日"}));
  // Dates before the start date are not listed.
  EXPECT_TRUE(Search("壬辰年 癸丑月 丙戌日", {2013, 1, 21}, {2013, 2, 3}).found.isEmpty());
}

TEST(DateText, AcceptedForms) {
  // A date is returned only for year-month-day with one kind of separator (-, / or .) or with the
  // 年月日 marks. Full-width digits and outer blanks of either width are allowed.
  EXPECT_EQ(ParseDateText("2012-4-1"), QDate(2012, 4, 1));
  EXPECT_EQ(ParseDateText(" 2012-04-01 "), QDate(2012, 4, 1));
  EXPECT_EQ(ParseDateText("2012年4月1日"), QDate(2012, 4, 1));
  EXPECT_EQ(ParseDateText("\u30002012年4月1日\u3000"), QDate(2012, 4, 1));  // as an input method types blanks
  // Other separators and the input method's full-width digits, as the library reads them.
  EXPECT_EQ(ParseDateText("2026/12/25"), QDate(2026, 12, 25));
  EXPECT_EQ(ParseDateText("2026.12.25"), QDate(2026, 12, 25));
  EXPECT_EQ(ParseDateText("２０１２-１-１"), QDate(2012, 1, 1));
  // The calendar's days, no others.
  EXPECT_EQ(ParseDateText("1600-1-1"), QDate(1600, 1, 1));
  EXPECT_EQ(ParseDateText("9999年12月31日"), QDate(9999, 12, 31));
  // Refused forms: mixed separators, a missing 日, trailing text, months or days that don't exist,
  // and years outside 1600 to 9999.
  for (const char* bad : {"", "2012-13-1", "abc", "2012/4-1", "2012-2-30", "12-4-1", "2012-4-1x", "0999-1-1",
                          "1599-12-31", "2012年4月1", "10000-1-1", "２０１２-4/１"})
    EXPECT_FALSE(ParseDateText(QString::fromUtf8(bad)).has_value()) << bad;
}
