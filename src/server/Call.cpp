/*
 * Reads typed fields out of a request body and throws BadRequest when a field cannot be used. Int
 * and Text refuse bad values outright, while FreeText refuses only a missing key or a wrong type
 * and repairs the rest. CharacterCount and HasControlCharacter scan raw UTF-8 bytes to give Text
 * its length and content checks.
 */
#include "server/Call.h"

#include <fmt/format.h>

#include "server/ResultCode.h"

namespace ember::server {

std::int64_t Call::Int(std::string_view key, std::int64_t min, std::int64_t max) const {
  const auto found = body_.find(key);
  if (found == body_.end()) throw ApiError(Result::BadRequest, fmt::format("{} is missing", key));
  // A number written as 1.0 is a float to nlohmann and is refused here too.
  if (!found->is_number_integer()) throw ApiError(Result::BadRequest, fmt::format("{} is not an integer", key));
  // Unsigned JSON numbers above INT64_MAX are refused before they can wrap.
  if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
    throw ApiError(Result::BadRequest, fmt::format("{} is out of range", key));
  }
  const auto value = found->get<std::int64_t>();
  if (value < min || value > max) throw ApiError(Result::BadRequest, fmt::format("{} is out of range", key));
  return value;
}

std::string Call::Text(std::string_view key, std::size_t maxCharacters) const {
  const auto found = body_.find(key);
  if (found == body_.end()) throw ApiError(Result::BadRequest, fmt::format("{} is missing", key));
  if (!found->is_string()) throw ApiError(Result::BadRequest, fmt::format("{} is not a text", key));
  const auto& text = found->get_ref<const std::string&>();
  if (CharacterCount(text) > maxCharacters) throw ApiError(Result::BadRequest, fmt::format("{} is too long", key));
  if (HasControlCharacter(text)) throw ApiError(Result::BadRequest, fmt::format("{} holds control characters", key));
  return text;
}

std::string Call::FreeText(std::string_view key, std::size_t maxCharacters) const {
  const auto found = body_.find(key);
  if (found == body_.end()) throw ApiError(Result::BadRequest, fmt::format("{} is missing", key));
  if (!found->is_string()) throw ApiError(Result::BadRequest, fmt::format("{} is not a text", key));
  const auto& text = found->get_ref<const std::string&>();
  std::string kept;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool starts = (c & 0xC0) != 0x80;
    // Stopping at the first byte of the character past the limit keeps the cut from splitting one:
    // with a limit of 2, "añb" becomes "añ", three bytes long.
    if (starts && ++characters > maxCharacters) break;
    if (c < 0x20 || c == 0x7F) {
      kept += ' ';
    } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // Both bytes of a C1 control become one space; the second must be skipped, or it would stay
      // behind as a stray continuation byte.
      kept += ' ';
      ++i;
    } else {
      kept += text[i];
    }
  }
  return kept;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue a character, so "é" (C3 A9) counts once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

bool HasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // C1 controls are U+0080..U+009F, encoded as C2 80 .. C2 9F.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
  }
  return false;
}

}  // namespace ember::server
