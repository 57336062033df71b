// JSON documents as nongli prints them: keys in alphabetical order, four
// blanks per level, one member or element per line, so that scripts and
// people read the same text and a diff of two runs shows what changed.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The document followed by a line break.  An empty array or object takes two
// lines ("[" and "]" under its key); a number with a fraction is written with
// the fewest digits that read back as the same double; text is UTF-8, with
// bytes that are no UTF-8 replaced by U+FFFD.
std::string JsonText(const nlohmann::json& document);
