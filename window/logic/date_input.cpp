#include "date_input.h"

#include "date_text.h"

DateInput ReadDateInput(const QString& caption, const QString& text) {
  const QString forms =
      QStringLiteral("请按 ") + AcceptedDateForms + QStringLiteral(" 的格式输入（年份 ") + CalendarYears + QStringLiteral("）。");
  if (text.trimmed().isEmpty()) return {std::nullopt, caption + QStringLiteral("为空。") + forms};
  const std::optional<QDate> date = ParseDateText(text);
  if (!date) return {std::nullopt, caption + QStringLiteral("“") + text + QStringLiteral("”不是日期。") + forms};
  return {date, {}};
}
