/*
 * Reads nongli's command line into options and positional words, checks them against one command,
 * and shows typed text safely on one line. ReadArguments looks every word up in the single table
 * of Options() but rejects nothing; CheckOptions and CheckCount then judge the result against the
 * Command chosen afterwards, so reading must come first. Escaped, UncarriedIn and Quoted all
 * decode through Utf8At, so a byte outside UTF-8 shows as \xNN in each of them. Reject throws
 * BadInput, and Context::Holidays loads the holidays on first use and keeps them.
 */
#include "arguments.h"

#include <algorithm>
#include <cstdio>
#include <regex>

using wannianli::Script;
using wannianli::TimeScale;

namespace {

// The length of the UTF-8 character at the start of text and its code point;
// length 0 for a byte that begins no character (a stray continuation byte, a
// character cut short, an overlong form, a surrogate, beyond U+10FFFF).
std::pair<size_t, char32_t> Utf8At(std::string_view text) {
  // byte(0) is read before any size check, so text must not be empty; every caller here passes a
  // non-empty view.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  size_t length = 0;
  char32_t c = 0, least = 0;
  // The lead byte's high bits give the length and its payload bits; e.g. 0xE4 gives length 3, c =
  // 0x4 and least 0x800, the smallest code point a three-byte form may carry.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    // A continuation byte (0x80–0xBF) or 0xF8–0xFF begins no character.
    return {0, 0};
  }
  // A character whose lead promises more bytes than remain is cut short.
  if (text.size() < length) return {0, 0};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below least 0x80), code points past U+10FFFF and
  // surrogates (ED A0 80 is 0xD800).
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
  return {length, c};
}

// Characters that move the cursor, end the line or turn the direction of
// the text around, shown by their number.
bool Invisible(char32_t c) {
  // The byte order mark, the zero-width space and joiners, the word joiner
  // and the soft hyphen take no room: shown by their number, a text that
  // holds them does not look like one without.
  if (c == 0xFEFF || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0x00AD) return true;
  // C0 controls, DEL, C1 controls, the line and paragraph separators, the bidirectional
  // embeddings, overrides and isolates, and the direction marks.
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

std::string Hex(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// Never returns, which lets callers such as UseColor end in a Reject without a return value.
void Reject(std::string message) { throw BadInput{std::move(message)}; }

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto [length, c] = Utf8At(text);
    if (length == 0) {
      // A bad byte is shown and only that one byte is skipped, so decoding picks up again at the
      // next byte.
      out += Hex("\\x%02x", static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    // The newline, tab and carriage return are tested before Invisible so they get their short
    // forms rather than \x0a, \x09 or \x0d.
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x80 && Invisible(c)) {
      out += Hex("\\x%02x", unsigned(c));
    } else if (Invisible(c)) {
      out += Hex("\\u%04x", unsigned(c));
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

// Only controls and bad bytes count here, not the zero-width or bidirectional characters Escaped
// also shows by number; the first one found is returned and the rest is not looked at.
std::optional<std::string> UncarriedIn(std::string_view text) {
  while (!text.empty()) {
    const auto [length, c] = Utf8At(text);
    if (length == 0) return Escaped(text.substr(0, 1));
    const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
    if (control && c != '\t' && c != '\n') return Escaped(text.substr(0, length));
    text.remove_prefix(length);
  }
  return std::nullopt;
}

std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 40;
  size_t end = 0;
  // Counts characters, not bytes: 41 three-byte Chinese characters stop at end = 120 and get "…";
  // a bad byte counts as one character through the max with 1.
  for (size_t characters = 0; end < text.size() && characters < kShown; ++characters)
    end += std::max<size_t>(1, Utf8At(text.substr(end)).first);
  std::string quoted = "'";
  quoted.append(Escaped(text.substr(0, end))).append(end < text.size() ? "…" : "").append("'");
  return quoted;
}

bool Option::For(std::string_view command) const {
  // An empty list means every command; the views match as kViews, the empty name.
  return commands.empty() || std::find(commands.begin(), commands.end(), command) != commands.end();
}

const std::vector<Option>& Options() {
  // Built once; GivenOption keeps pointers into this vector, which is never changed afterwards.
  static const std::vector<Option> options = {
      {"--help", "-h", false, {}},
      {"--one", "-1", false, {kViews}},
      {"--three", "-3", false, {kViews}},
      {"--year", "-y", false, {kViews}},
      {"--after", "-A", true, {kViews}},
      {"--before", "-B", true, {kViews}},
      {"--monday", "-m", false, {kViews}},
      // The same option by the letter of Debian's cal (ncal), where -m
      // takes a month.
      {"--monday", "-M", false, {kViews}},
      {"--day-of-year", "-j", false, {kViews}},
      // The commands that have a JSON form.
      {"--json",
       "",
       false,
       {"table", "terms", "lunar", "solar", "bazi", "hours", "search", "day", "holidays", "yearly", "moon"}},
      {"--tsv", "", false, {"table"}},
      {"--leap", "", false, {"solar", "yearly"}},
      {"--from", "", true, {"search", "yearly"}},
      {"--to", "", true, {"search", "yearly"}},
      {"--next-day", "", false, {"yearly"}},
      {"--ics", "", false, {"yearly"}},
      {"--summary", "", true, {"yearly"}},
      {"--time", "", true, {"day"}},
      // Only the views have colour; every command takes --color so that an
      // alias may carry it.
      {"--color", "", true, {}},
      {"--ut", "", false, {}},
      {"--historical", "", false, {}},
      {"--script", "", true, {}},
  };
  return options;
}

namespace {

// Linear search by long name or letter; an empty letter is skipped so that no word matches it. The
// two --monday entries mean "--monday" finds the first.
const Option* FindOption(std::string_view word) {
  for (const Option& option : Options())
    if (option.name == word || (!option.letter.empty() && option.letter == word)) return &option;
  return nullptr;
}

// The commands that take an option, for messages: "table, terms and day",
// "the month and year views".
std::string CommandsText(const Option& option) {
  std::vector<std::string> names;
  for (const std::string_view command : option.commands)
    names.push_back(command == kViews ? "the month and year views" : std::string(command));
  std::string text;
  // Joins with commas and a final " and ": {"search", "yearly"} gives "search and yearly", three
  // names give "a, b and c".
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

std::string CommandText(std::string_view command) {
  return command == kViews ? "the month and year views" : std::string(command);
}

}  // namespace

bool Arguments::Has(std::string_view name) const {
  // Matches by long name, so a letter form such as -y counts as --year; unknown options are
  // skipped.
  return std::any_of(options.begin(), options.end(),
                     [&](const GivenOption& given) { return given.option && given.option->name == name; });
}

std::optional<std::string> Arguments::ValueOf(std::string_view name) const {
  std::optional<std::string> value;
  for (const GivenOption& given : options)
    if (given.option && given.option->name == name && given.value) value = given.value;
  return value;
}

std::string Arguments::Value(std::string_view name, std::string fallback) const {
  return ValueOf(name).value_or(std::move(fallback));
}

Arguments ReadArguments(const std::vector<std::string>& words) {
  Arguments read;
  bool optionsEnded = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A word not starting with '-', a lone "-", and every word after "--" is positional; a word
    // like -6 is read as an option.
    if (optionsEnded || !word.starts_with('-') || word.size() == 1) {
      read.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    if (!word.starts_with("--")) {
      // One letter, or letters run together (-3m); a letter that takes a
      // value takes the rest of the word (-A2, -yB-6), else the next word.
      std::vector<GivenOption> letters;
      // Each letter is looked up as "-x"; an unknown letter turns the whole word into one given
      // option so the message quotes it whole, e.g. -3x. A valued letter takes the rest of the
      // word: -yB-6 gives -y and -B with value "-6".
      for (size_t k = 1; k < word.size(); ++k) {
        const Option* option = FindOption(std::string{'-', word[k]});
        if (!option) {
          letters = {{word, FindOption(word), {}, false}};
          break;
        }
        letters.push_back({std::string{'-', word[k]}, option, {}, false});
        if (option->valued && k + 1 < word.size()) {
          letters.back().value = word.substr(k + 1);
          break;
        }
      }
      for (GivenOption& given : letters) {
        // A valued letter last in its word, as in -A 2, takes the next word whatever it looks
        // like.
        if (given.option && given.option->valued && !given.value) {
          if (i + 1 < words.size())
            given.value = words[++i];
          else
            given.valueMissing = true;
        }
        read.options.push_back(std::move(given));
      }
      continue;
    }
    GivenOption given{word, FindOption(word), {}, false};
    // equals > 2 needs at least one character of name after "--": "--from=2000" splits into
    // "--from" and "2000"; an unknown name before '=' leaves option null.
    if (const size_t equals = word.find('='); equals != std::string::npos && equals > 2) {
      given.option = FindOption(std::string_view(word).substr(0, equals));
      given.value = word.substr(equals + 1);
    }
    if (given.option && given.option->name == "--color" && !given.value) {
      // A bare --color means always, as for ls and grep; the choice may
      // still follow as the next word.
      const bool choiceFollows =
          i + 1 < words.size() && (words[i + 1] == "auto" || words[i + 1] == "always" || words[i + 1] == "never");
      given.value = choiceFollows ? words[++i] : "always";
    }
    // The next word is taken even when it starts with '-', so --before -6 reads -6 as the value.
    if (given.option && given.option->valued && !given.value) {
      if (i + 1 < words.size())
        given.value = words[++i];
      else
        given.valueMissing = true;
    }
    read.options.push_back(std::move(given));
  }
  return read;
}

void CheckOptions(const Arguments& read, const Command& command) {
  for (const GivenOption& given : read.options) {
    // Checks run per option in command-line order, so only the first problem is reported.
    if (!given.option) Reject("unknown option " + Quoted(given.word) + "; usage: " + command.usage);
    const Option& option = *given.option;
    if (!option.valued && given.value) Reject(std::string(option.name) + " takes no value; usage: " + command.usage);
    if (given.valueMissing) Reject(std::string(option.name) + " needs a value; usage: " + command.usage);
    if (!option.For(command.name)) {
      // The option is named in the form it was typed: long for --name or --name=value, else its
      // letter.
      const std::string shown(given.word.starts_with("--") ? option.name : option.letter);
      Reject(Quoted(shown) + " is not available for " + CommandText(command.name) + "; " + shown + " goes with " +
             CommandsText(option));
    }
  }
}

void CheckCount(const Arguments& read, const Command& command) {
  if (read.positional.size() < command.minPositional) Reject("missing argument; usage: " + command.usage);
  if (read.positional.size() > command.maxPositional)
    Reject("unexpected argument " + Quoted(read.positional[command.maxPositional]) + "; usage: " + command.usage);
}

std::optional<int> NumberIn(std::string_view text, int low, int high) {
  const std::optional<int> value = wannianli::ParseWholeNumber(text);
  // Out-of-range values give nothing, just as unparsable ones do.
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

bool NumberLike(std::string_view text) {
  // Matched against the text with full-width characters folded: "+2026", "2026.0", ",5" and "1e4"
  // all match.
  static const std::regex kNumber("[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?");
  const std::string folded = wannianli::FoldFullWidth(text);
  return std::regex_match(folded, kNumber);
}

void UseCommonOptions(const Arguments& read, Context& context) {
  if (read.Has("--ut") && read.Has("--historical"))
    Reject("--ut and --historical are two ways of reckoning; give one of them");
  // Without either option the scale stays at its default; a script not given leaves context.script
  // untouched.
  if (read.Has("--ut")) context.scale = TimeScale::Universal;
  if (read.Has("--historical")) context.scale = TimeScale::Historical;
  const std::optional<std::string> script = read.ValueOf("--script");
  if (!script) return;
  if (*script == "traditional") {
    context.script = Script::Traditional;
  } else if (*script == "simplified") {
    context.script = Script::Simplified;
  } else {
    Reject(Quoted(*script) + " is not a script; give --script=traditional or --script=simplified");
  }
}

const wannianli::Holidays& Context::Holidays() const {
  if (!holidays_) {
    holidays_ = wannianli::LoadHolidays([this](const wannianli::Holidays::Problem& problem) {
      const std::string where = problem.line > 0 ? problem.path + ":" + std::to_string(problem.line) : problem.path;
      // warn may be empty, in which case problems are dropped silently.
      if (warn) warn(Escaped("nongli: " + where + ": " + problem.reason + "; ignored"));
    });
  }
  return *holidays_;
}

bool UseColor(const Arguments& read, const Surroundings& surroundings) {
  const std::string when = read.Value("--color", "auto");
  if (when == "always") return true;
  if (when == "never") return false;
  // auto colours only at a terminal when noColor is not set; any other choice is rejected.
  if (when == "auto") return surroundings.isTerminal && !surroundings.noColor;
  Reject(Quoted(when) + " is not a colour choice; give --color=auto, --color=always or --color=never");
}
