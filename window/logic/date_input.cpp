#include "date_input.h"

#include "date_text.h"
#include "window_script.h"

DateInput ReadDateInput(const QString& caption, const QString& text, wannianli::Script script) {
  const QString forms = WindowText("请按 %1 的格式输入（年份 %2）。", script).arg(AcceptedDateForms, CalendarYears);
  if (text.trimmed().isEmpty()) return {std::nullopt, WindowText("%1为空。", script).arg(caption) + forms};
  const std::optional<QDate> date = ParseDateText(text);
  if (!date) return {std::nullopt, WindowText("%1“%2”不是日期。", script).arg(caption, text) + forms};
  return {date, {}};
}
