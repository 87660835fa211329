/*
 * Converts between numbers and text with fixed results for odd input: conversions to int clamp,
 * and parsers return the fallback unless the whole text is used. RoundHalfEven goes through
 * Truncate to share its limits.
 */
#include "engine/util/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ember {

int Truncate(float value) {
  if (std::isnan(value)) return 0;
  // As a float this limit is 2147483648, so everything an int cannot hold is caught before the
  // cast, which would be undefined.
  if (value >= 2147483647.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return int(value);
}

int RoundHalfEven(float value) {
  if (std::isnan(value)) return 0;
  // So 2.5 gives 2 and 3.5 gives 4.
  return Truncate(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  // Large values switch to an exponent: 16777216 reads "1.677722e+07".
  std::snprintf(buffer, sizeof buffer, "%.7g", double(value));
  std::string text = buffer;
  for (char& c : text)
    if (c == ',') c = '.';  // no locale may turn the point into a comma
  if (text == "-0") text = "0";
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    // A trailing separator leaves start at the size, which yields a last empty part: "a|" gives
    // "a" and "".
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

int ParseInt(std::string_view text, int fallback) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars does not accept a leading plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" stops early and a number too big for int sets the error, so both give the fallback.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
  return value;
}

float ParseFloat(std::string_view text, float fallback) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  // from_chars ignores the locale, so "1,5" stops at the comma and gives the fallback.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
  return value;
}

}  // namespace ember
