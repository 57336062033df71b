/*
 * Splits a UTF-8 text into one string per character, sizing each from its lead byte alone;
 * continuation bytes are not checked.
 */
#include "utf8_text.h"

namespace ModuleQuenboXelmar {

namespace {
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray byte counts as one character
}
}  // namespace

std::vector<std::string> Utf8Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
    // A sequence cut off by the end of the text keeps only the bytes that are left.
    if (i + n > text.size()) n = text.size() - i;
    characters.emplace_back(text.substr(i, n));
    i += n;
  }
  return characters;
}

}  // namespace ModuleQuenboXelmar
