/*
 * Checks that MonthBranchOf takes a date's month branch from the sectional terms a YearTable holds
 * for 2012, so the branch changes on each such term's day.
 */
#include <gtest/gtest.h>

#include "print_qstring.h"

#include "month_branch.h"

TEST(MonthBranchOf, ChangesOnTheDayOfEachSectionalTerm) {
  YearTable table;
  // Without this build the table holds no terms, and every case would give 子.
  table.BuildYearTable(2012);
  const struct {
    QDate date;
    const char* branch;
  } cases[] = {
      {{2012, 1, 5}, "子"},  {{2012, 1, 6}, "丑"},  {{2012, 1, 21}, "丑"}, {{2012, 2, 3}, "丑"},
      {{2012, 2, 4}, "寅"},  {{2012, 3, 4}, "寅"},  {{2012, 3, 5}, "卯"},  {{2012, 12, 6}, "亥"},
      {{2012, 12, 7}, "子"}, {{2012, 12, 21}, "子"}, {{2012, 12, 31}, "子"},
  };
  for (const auto& c : cases) EXPECT_EQ(MonthBranchOf(table, c.date), c.branch) << c.date.toString().toStdString();
  // A table without terms of the date's month gives 子.
  EXPECT_EQ(MonthBranchOf(YearTable{}, QDate(2012, 6, 1)), "子");
}
