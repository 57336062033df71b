#include "text_layout.h"

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <optional>
#include <utility>

namespace {

// The UTF-8 locale that wcwidth reads, whatever locale the program runs in;
// loaded the first time a text holds a character that KnownWidth leaves open.
locale_t Utf8Locale() {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
  return utf8;
}

// The columns and the length in bytes of the character at the start of text
// (not empty), for the characters the calendar's texts are made of, as
// wcwidth gives them in a UTF-8 locale: ASCII (1 column; 0 for a control, 1
// for a NUL byte as for a byte that is no text) and the CJK unified
// ideographs U+4E00 .. U+9FFF (2, East Asian Wide); nothing for any other
// character.  Answering these without the locale spares loading it at all
// for the month and year views, a tenth of nongli's start.
std::optional<std::pair<int, size_t>> KnownWidth(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(0) == 0) return std::pair{1, size_t{1}};
  if (byte(0) < 0x20 || byte(0) == 0x7F) return std::pair{0, size_t{1}};
  if (byte(0) < 0x80) return std::pair{1, size_t{1}};
  // U+4E00 .. U+9FFF: E4 B8 80 .. E9 BF BF.
  if (text.size() >= 3 && byte(0) >= 0xE4 && byte(0) <= 0xE9 && (byte(0) > 0xE4 || byte(1) >= 0xB8) &&
      (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80)
    return std::pair{2, size_t{3}};
  return std::nullopt;
}

std::string Blanks(int count) { return std::string(size_t(count > 0 ? count : 0), ' '); }

}  // namespace

int DisplayWidth(std::string_view text) {
  int width = 0;
  std::optional<locale_t> previous;  // the thread's locale while the UTF-8 one is used
  std::mbstate_t state{};
  for (size_t i = 0; i < text.size();) {
    if (const std::optional<std::pair<int, size_t>> known = KnownWidth(text.substr(i))) {
      width += known->first;
      i += known->second;
      continue;
    }
    if (!previous && Utf8Locale()) previous = uselocale(Utf8Locale());
    wchar_t c = 0;
    const size_t length = std::mbrtowc(&c, text.data() + i, text.size() - i, &state);
    if (length == 0 || length > text.size() - i) {  // a NUL, or no UTF-8: one column per byte
      state = {};
      width += 1;
      i += 1;
      continue;
    }
    width += std::max(wcwidth(c), 0);
    i += length;
  }
  if (previous) uselocale(*previous);
  return width;
}

std::string PadLeft(std::string_view text, int width) { return Blanks(width - DisplayWidth(text)).append(text); }

std::string Center(std::string_view text, int width) {
  const int spare = width - DisplayWidth(text);
  if (spare <= 0) return std::string(text);
  return Blanks(spare / 2).append(text).append(Blanks(spare - spare / 2));
}
