/*
 * Splits packed texts into fields and reads numbers out of them strictly. Int and IsInt share
 * ReadInt, so a text that IsInt accepts never makes Int throw. Field, Int and Float report bad
 * input as PackedListError, while Split and Trim accept any text.
 */
#include "data/PackedList.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/util/Numbers.h"

namespace ember::packed {

std::vector<std::string> Split(std::string_view text, char separator) { return ember::Split(text, separator); }

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> parts = Split(text, separator);
  std::erase_if(parts, [](const std::string& part) { return part.empty(); });
  return parts;
}

const std::string& Field(const std::vector<std::string>& fields, size_t index) {
  // Checked here so that parsers can ask for a field by index without testing the row's length
  // first.
  if (index >= fields.size()) {
    throw PackedListError(fmt::format("field {} is missing: the row has {} fields", index, fields.size()));
  }
  return fields[index];
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The text without its one optional sign.
std::string_view Unsigned(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return text;
}

std::optional<int> ReadInt(std::string_view text) {
  const std::string_view digits = Unsigned(text);
  // Just one sign was removed, so "", "-" and "+-5" all fail here. This also guarantees that
  // text.front() below has a character to read.
  if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);  // from_chars takes a minus only
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number outside the range of int, such as "2147483648", sets the error and counts as no
  // integer; it is neither wrapped nor clamped.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool IsInt(std::string_view text) { return ReadInt(text).has_value(); }

int Int(std::string_view text) {
  if (std::optional<int> value = ReadInt(text)) return *value;
  throw PackedListError(fmt::format("\"{}\" is not an integer", text));
}

float Float(std::string_view text) {
  const std::string_view digits = Unsigned(text);
  // Digits or a point first: "inf", "nan" and a second sign are not decimals.
  const bool starts = !digits.empty() && (IsDigit(digits.front()) || digits.front() == '.');
  std::string_view number = text;
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  float value = 0;
  // The fixed format takes no exponent: "1e5" stops at the "e", so the end check below refuses it.
  // from_chars ignores the locale, so the point is the decimal sign on every device.
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (!starts || error != std::errc() || end != number.data() + number.size()) {
    throw PackedListError(fmt::format("\"{}\" is not a decimal number", text));
  }
  return value;
}

std::string Number(float value) { return FloatText(value); }

// The result is a view into the argument, so the text behind it must outlive it. For " ab " first
// is 1 and last is 2, which gives length 2.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(blanks);
  // A text of blanks only has no first character to keep and gives the empty view.
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace ember::packed
