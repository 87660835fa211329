#include "data/PackedList.h"

#include <charconv>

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
  if (index >= fields.size()) {
    throw PackedListError(fmt::format("field {} is missing: the row has {} fields", index, fields.size()));
  }
  return fields[index];
}

bool IsInt(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return false;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

int Int(std::string_view text) {
  if (!IsInt(text)) throw PackedListError(fmt::format("\"{}\" is not an integer", text));
  bool negative = text.front() == '-';
  if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}

float Float(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  float value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw PackedListError(fmt::format("\"{}\" is not a decimal number", text));
  }
  return value;
}

std::string Number(float value) { return FloatText(value); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace ember::packed
