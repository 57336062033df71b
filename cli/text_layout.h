// Laying out text in a terminal: how many columns a text takes, and padding
// to a given number of columns.  Chinese characters take two columns, so
// counting bytes or characters would misalign every column that holds them.
#pragma once

#include <string>
#include <string_view>

// Columns that a UTF-8 text takes (no escape sequences inside), as the C
// library's wcwidth counts them in a UTF-8 locale: 2 for the wide and
// fullwidth characters of East Asian scripts, 0 for combining marks and
// controls, 1 for everything else.  Bytes that are no UTF-8 take a column each.
int DisplayWidth(std::string_view text);

// text with blanks added on the left (PadLeft) or on both sides (Center, the
// odd blank on the right) up to width columns; text that is already as wide
// or wider is returned as it is.
std::string PadLeft(std::string_view text, int width);
std::string Center(std::string_view text, int width);
