// Character-level access to UTF-8 texts.  The calendar's texts are taken apart
// by character positions; these helpers count characters, not bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ModuleQuenboXelmar {

// The characters of a UTF-8 text, each as its own string.
std::vector<std::string> Utf8Characters(std::string_view text);

// Number of characters.
size_t Utf8Length(std::string_view text);

// 1-based position of the first occurrence of needle in text, counted in
// characters; 0 when absent.
size_t Utf8Find(std::string_view text, std::string_view needle);

}  // namespace ModuleQuenboXelmar
