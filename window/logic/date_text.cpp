#include "date_text.h"

#include <QRegularExpression>

#include "calendar_text.h"

std::optional<QDate> ParseDateText(const QString& text) {
  static const QRegularExpression kForms(
      QStringLiteral("^([0-9]{4})(?:-([0-9]{1,2})-([0-9]{1,2})|年([0-9]{1,2})月([0-9]{1,2})日)$"));
  const auto match = kForms.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  const int year = match.captured(1).toInt();
  const bool dashed = match.capturedLength(2) > 0;
  const int month = match.captured(dashed ? 2 : 4).toInt();
  const int day = match.captured(dashed ? 3 : 5).toInt();
  const QDate date(year, month, day);
  if (!date.isValid() || !wannianli::InRange(ToSysDays(date))) return std::nullopt;
  return date;
}
