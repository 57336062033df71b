#include <gtest/gtest.h>

#include "year_table.h"

TEST(YearTable, StartsEmpty) {
  YearTable table;
  EXPECT_FALSE(table.Holds(2012));
}
