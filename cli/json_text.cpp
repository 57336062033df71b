#include "json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A double as an integer when it is a whole number, otherwise with the fewest significant digits that read back as the
// same value, written with a decimal point, or in exponent form (e.g. 1e-05, 1.5e+20) where that is the shorter text.
std::string NumberText(double value) {
  if (!std::isfinite(value)) return "null";
  // A whole number that a double holds exactly (up to 2^53) is written as an integer.
  if (std::trunc(value) == value && std::fabs(value) <= 0x1p53) return std::to_string(static_cast<long long>(value));
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string_view text(buffer, size_t(end - buffer));
  std::string sign;
  if (text.starts_with('-')) {
    sign = "-";
    text.remove_prefix(1);
  }
  const size_t e = text.find('e');
  std::string digits(text.substr(0, e));
  if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
  const int exponent = std::stoi(std::string(text.substr(e + 1)));
  const int count = int(digits.size());
  const int point = exponent + 1;  // digits before the decimal point

  // Characters that the exponent form adds ("e+05") against the decimal
  // form, which needs no point when the digits end before it.
  int bias = 4;
  if (count <= point && count > 1)
    ++bias;
  else if (count == 1 && point <= 0)
    --bias;
  const bool decimal = point <= 0 ? 1 - point <= bias : point <= count || point <= count + bias;
  if (decimal) {
    if (point <= 0) return sign + "0." + std::string(size_t(-point), '0') + digits;
    if (point >= count) return sign + digits + std::string(size_t(point - count), '0');
    return sign + digits.substr(0, size_t(point)) + "." + digits.substr(size_t(point));
  }
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return sign + digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + power;
}

void Write(const nlohmann::json& value, int depth, std::string& out) {
  const std::string indent(size_t(4 * depth), ' ');
  const std::string inner(size_t(4 * (depth + 1)), ' ');
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      out += "{\n";
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        out += nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += ": ";
        Write(member, depth + 1, out);
      }
      if (!first) out += '\n';
      out += indent + '}';
      break;
    }
    case nlohmann::json::value_t::array: {
      out += "[\n";
      bool first = true;
      for (const nlohmann::json& element : value) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        Write(element, depth + 1, out);
      }
      if (!first) out += '\n';
      out += indent + ']';
      break;
    }
    case nlohmann::json::value_t::number_float:
      out += NumberText(value.get<double>());
      break;
    default:
      out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

}  // namespace

std::string JsonText(const nlohmann::json& document) {
  std::string out;
  Write(document, 0, out);
  return out + '\n';
}
