#include "anniversary_list.h"

#include <algorithm>

#include "calendar_text.h"
#include "icalendar.h"

using namespace std::chrono;

std::optional<AnniversaryList> AnniversariesOfDay(sys_days day, int from, int to, wannianli::ShortMonthRule rule,
                                                  wannianli::TimeScale scale) {
  const std::optional<wannianli::LunarDate> lunar = wannianli::ToLunar(day, scale);
  if (!lunar) return std::nullopt;
  AnniversaryList list{{lunar->month, lunar->day}, lunar->year, rule, {}};
  from = std::max(from, int(wannianli::FirstYear));
  to = std::min(to, int(wannianli::LastYear));
  if (from <= to) list.found = wannianli::AnniversariesOf(lunar->month, lunar->day, from, to, rule, scale);
  return list;
}

QString AnniversaryName(const AnniversaryList& list, wannianli::Script script) {
  return FromUtf8(wannianli::LunarMonthName(list.monthDay.month, kWindowMonthStyle, script)) +
         FromUtf8(wannianli::LunarDayName(list.monthDay.day, script));
}

std::vector<AnniversaryRow> AnniversaryRows(const AnniversaryList& list, wannianli::Script script) {
  std::vector<AnniversaryRow> rows;
  rows.reserve(list.found.size());
  for (const wannianli::Anniversary& one : list.found)
    rows.push_back({DateText(one.date), WeekdayText(weekday{one.date}),
                    FromUtf8(wannianli::LunarDateText(one.lunar, kWindowMonthStyle, script)),
                    one.lunarYear - list.firstYear});
  return rows;
}

QByteArray AnniversaryCalendar(const AnniversaryList& list, const QString& summary, wannianli::Script script) {
  const QString trimmed = summary.trimmed();
  const std::string title = (trimmed.isEmpty() ? AnniversaryName(list, script) : trimmed).toStdString();
  const std::vector<icalendar::Event> events =
      icalendar::AnniversaryEvents(list.monthDay, list.found, list.firstYear, title, kWindowMonthStyle, script);
  // The stamp of every event: the start of the first year listed, so that the
  // same list gives the same file.
  const int first = list.found.empty() ? list.firstYear : list.found.front().lunarYear;
  const std::string stamp = icalendar::BasicDate(sys_days{year{first} / January / 1}) + "T000000Z";
  const std::string text = icalendar::AllDayEvents(title, events, stamp, "wannianli " WANNIANLI_VERSION);
  return QByteArray(text.data(), qsizetype(text.size()));
}
