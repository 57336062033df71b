// Throws arbitrary bytes at nongli's reader of the search query (ReadQuery).
// Besides running clean under the sanitizers:
//   - a query is read or rejected with a message, alike in both scripts, and
//     read alike in both (the script changes only the wording of messages);
//   - pillars read, written back as 年 月 日 names, read again the same;
//   - the message about a query of whole UTF-8 characters is whole UTF-8
//     characters itself (quoting cuts no character apart).
// Input: the query.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "arguments.h"
#include "readers.h"

using wannianli::DayPillars;
using wannianli::Script;

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

struct Reading {
  std::optional<DayPillars> pillars;
  std::string message;  // when rejected
};

Reading Read(std::string_view query, Script script) {
  try {
    return {ReadQuery(query, script), {}};
  } catch (const BadInput& bad) {
    return {std::nullopt, bad.message};
  }
}

// Well-formed UTF-8: each lead byte followed by its continuation bytes, no
// overlong forms checked (the reader only cuts texts apart).
bool WholeCharacters(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  const Reading simplified = Read(query, Script::Simplified);
  const Reading traditional = Read(query, Script::Traditional);
  Check(simplified.pillars == traditional.pillars, "a query reads alike in both scripts");
  if (!simplified.pillars) {
    Check(!simplified.message.empty() && !traditional.message.empty(), "a query rejected is rejected with a message");
    if (WholeCharacters(query)) {
      Check(WholeCharacters(simplified.message) && WholeCharacters(traditional.message),
            "the message about a query of whole characters is whole characters");
    }
    return 0;
  }
  const DayPillars& p = *simplified.pillars;
  const std::string written = std::string(wannianli::Name(p.year)) + "年" + std::string(wannianli::Name(p.month)) +
                              "月" + std::string(wannianli::Name(p.day)) + "日";
  Check(Read(written, Script::Simplified).pillars == p, "the pillars read, written back, read the same");
  return 0;
}
