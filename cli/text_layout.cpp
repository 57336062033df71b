#include "text_layout.h"

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cwchar>

namespace {

// The UTF-8 locale that wcwidth reads, whatever locale the program runs in.
locale_t Utf8Locale() {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
  return utf8;
}

std::string Blanks(int count) { return std::string(size_t(count > 0 ? count : 0), ' '); }

}  // namespace

int DisplayWidth(std::string_view text) {
  const locale_t utf8 = Utf8Locale();
  const locale_t previous = utf8 ? uselocale(utf8) : locale_t(nullptr);
  int width = 0;
  std::mbstate_t state{};
  for (size_t i = 0; i < text.size();) {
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
  if (utf8) uselocale(previous);
  return width;
}

std::string PadLeft(std::string_view text, int width) { return Blanks(width - DisplayWidth(text)).append(text); }

std::string Center(std::string_view text, int width) {
  const int spare = width - DisplayWidth(text);
  if (spare <= 0) return std::string(text);
  return Blanks(spare / 2).append(text).append(Blanks(spare - spare / 2));
}
