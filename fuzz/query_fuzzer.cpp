// Throws arbitrary bytes at the texts a user types: the date texts, the
// stems-and-branches query of the date search and the go-to-date box (dates,
// months and lunar dates, as an input method types them too).  Input: up to
// three lines, query, start date, end date; the second line goes to the
// go-to-date box as well.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "conversions.h"
#include "date_input.h"
#include "date_search.h"
#include "date_text.h"

namespace {

// The search in the calendar's own rule, its messages in simplified characters.
struct Conversions final : DateConversions {
  wannianli::TimeScale Scale() const override { return wannianli::TimeScale::Dynamical; }
  wannianli::Script Script() const override { return wannianli::Script::Simplified; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Conversions conversions;

  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(u'\n');
  const QString query = lines.value(0);
  const auto start = ParseDateText(lines.value(1));
  const auto end = ParseDateText(lines.value(2));
  const DateInput typed = ReadGoToDate(lines.value(1));
  if (typed.date.has_value() != typed.message.isEmpty()) __builtin_trap();  // a date, or what is wrong: never both
  // Keep each run short: the searched range stays within one year.
  const QDate from = start && start->year() == 2012 ? *start : QDate(2012, 1, 1);
  const QDate to = end && end->year() == 2012 ? *end : QDate(2012, 12, 31);
  干支六字转公历日期(conversions, query, from, to);
  return 0;
}
