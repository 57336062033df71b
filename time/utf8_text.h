// Character-level access to UTF-8 texts: the calendar's texts are taken apart
// by characters, not bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ModuleQuenboXelmar {

// The characters of a UTF-8 text, each as its own string.
std::vector<std::string> Utf8Characters(std::string_view text);

}  // namespace ModuleQuenboXelmar
