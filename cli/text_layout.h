// Laying out text in a terminal: how many columns a text takes, and padding
// to a given number of columns.  Chinese characters take two columns, so
// counting characters would misalign every column that holds them.
#pragma once

#include <QString>

// Columns that one Unicode code point takes in a terminal: 2 for the wide
// and fullwidth characters of East Asian scripts, 0 for combining marks and
// controls, 1 for everything else.
int CodePointWidth(char32_t codePoint);

// Columns that text takes (no escape sequences inside).
int DisplayWidth(const QString& text);

// text with blanks added on the left (PadLeft), on the right (PadRight) or
// on both sides (Center, the odd blank on the right) up to width columns;
// text that is already as wide or wider is returned as it is.
QString PadLeft(const QString& text, int width);
QString PadRight(const QString& text, int width);
QString Center(const QString& text, int width);
