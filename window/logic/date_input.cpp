#include "date_input.h"

#include "date_text.h"
#include "wannianli/calendar.h"

QString CalendarYearRange() {
  return QStringLiteral("%1 至 %2").arg(int(wannianli::FirstYear)).arg(int(wannianli::LastYear));
}

DateInput ReadDateInput(const QString& caption, const QString& text) {
  const QString forms = QStringLiteral("请按 ") + AcceptedDateForms + QStringLiteral(" 的格式输入（年份 ") +
                        CalendarYearRange() + QStringLiteral("）。");
  if (text.trimmed().isEmpty()) return {std::nullopt, caption + QStringLiteral("为空。") + forms};
  const std::optional<QDate> date = ParseDateText(text);
  if (!date) return {std::nullopt, caption + QStringLiteral("“") + text + QStringLiteral("”不是日期。") + forms};
  if (date->year() < int(wannianli::FirstYear) || date->year() > int(wannianli::LastYear))
    return {std::nullopt, caption + QStringLiteral("“") + text + QStringLiteral("”不在 ") + CalendarYearRange() +
                              QStringLiteral(" 年之间，日历无法显示。")};
  return {date, {}};
}
