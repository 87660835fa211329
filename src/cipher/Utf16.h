#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember::cipher {

/// UTF-8 to UTF-16 little-endian bytes; nothing when the text is not valid UTF-8.
std::optional<std::vector<std::uint8_t>> Utf8ToUtf16Le(std::string_view text);

/// UTF-16 little-endian bytes to UTF-8; nothing for an odd length or unpaired surrogates.
std::optional<std::string> Utf16LeToUtf8(const std::vector<std::uint8_t>& bytes);

/// The number of UTF-16 code units of a UTF-8 text (what counts as its length in characters).
std::size_t Utf16Length(std::string_view text);

}  // namespace ember::cipher
