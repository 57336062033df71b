// The window's title, the maker's credit line and web address: kept here so
// that the footer and the link always agree.
#pragma once

#include <QString>

namespace Credits {

inline const QString WindowTitle = QStringLiteral("Quenbo工作室 Xelmar");
inline const QString CreditLine = QStringLiteral("Quenbo工作室 出品 · 农历万年历 Xelmar 1.0");
inline const QString WebAddress = QStringLiteral("https://xelmar.example.org/");
inline const QString LinkCaption = QStringLiteral("下载地址： ");

}  // namespace Credits
