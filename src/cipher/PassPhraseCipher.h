#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ember::cipher {

/// The cipher that protects the login reply's secure code: AES-256 in ECB mode with PKCS #7 padding, keyed by a
/// pass phrase through 100 rounds of SHA-1, over the UTF-16 little-endian bytes of the text; cipher texts travel
/// as Base64. Client and server must agree on it byte for byte, so both use this one implementation.
///
/// Both calls throw std::invalid_argument("targetString null") for an empty text and ("password null") for an
/// empty pass phrase, and give the empty text when the cipher fails (bad Base64, wrong pass phrase, bad padding).
std::string EncryptString(std::string_view plainText, std::string_view passPhrase);
std::string DecryptString(std::string_view cipherText, std::string_view passPhrase);

/// The 32-byte AES key that a pass phrase stands for.
std::array<std::uint8_t, 32> DeriveKey(std::string_view passPhrase);

}  // namespace ember::cipher
