#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember::cipher {

/// Standard Base64 with padding, the text form of every cipher text that travels between client and server.
std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);

/// The bytes of a Base64 text; nothing when the text is not strict, padded Base64.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace ember::cipher
