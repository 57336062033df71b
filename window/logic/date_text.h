// Dates typed by the user: "2012-4-1", "2012-04-01" and "2012年4月1日".
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The accepted forms, for messages.
inline const QString AcceptedDateForms = QStringLiteral("2012-4-1、2012-04-01 或 2012年4月1日");

// The date written in one of the accepted forms with a four-digit year
// (1000 .. 9999); nothing for any other text.  Blanks around it are ignored.
std::optional<QDate> ParseDateText(const QString& text);
