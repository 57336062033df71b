// The branch of the month a date belongs to, by the solar terms of the year
// table: the month that begins at 大雪 (冬至 included) is 子, from 小寒 丑,
// from 立春 寅, … from 立冬 亥.  Only the day counts: a new month begins with
// the term's day, whatever the hour of the term.
#pragma once

#include <QDate>
#include <QString>

#include "year_table.h"

// Reads List节气 without checking its year: the table must hold the year of
// date.  子 when the list has no term in the date's month.
QString MonthBranchOf(const YearTable& table, QDate date);
