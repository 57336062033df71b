// The window's title, the maker's credit line and web address: kept here so
// that the footer and the link always agree.  The title stays as it is in
// either script; the credit line and the link's caption are window texts
// (UTF-8, simplified) that the window writes in its script.
#pragma once

#include <QString>

namespace Credits {

inline const QString WindowTitle = QStringLiteral("Quenbo工作室 Xelmar");
inline constexpr char CreditLine[] = "Quenbo工作室 出品 · 农历万年历 Xelmar 1.0";
inline const QString WebAddress = QStringLiteral("https://xelmar.example.org/");
inline constexpr char LinkCaption[] = "下载地址： ";

}  // namespace Credits
