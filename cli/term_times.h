// The local date and time of the solar terms of a year, read from the solar
// term instants of the lunar calendar.
#pragma once

#include <QDate>
#include <QTime>
#include <QString>
#include <vector>

struct SolarTermInstant {
  int index = 0;        // 0 小寒 .. 23 冬至
  QString name;
  double julianDay = 0; // local JulianDay, unrounded
  QDate date;           // the same instant as a local date and time of day,
  QTime time;           // seconds truncated
};

// The 24 solar terms of year.
std::vector<SolarTermInstant> SolarTermInstants(int year);

// "yyyy-mm-dd hh:mm:ss"
QString LocalTimeText(const SolarTermInstant& term);
