#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ember::cipher {

enum class AesMode { Ecb, Cbc };
enum class AesDirection { Encrypt, Decrypt };

/// One AES-256 pass with PKCS #7 padding over OpenSSL; nothing when OpenSSL refuses (e.g. a padding check fails).
/// The initialisation vector is used in CBC mode only.
std::optional<std::vector<std::uint8_t>> RunAes256(AesMode mode, AesDirection direction,
                                                   std::span<const std::uint8_t, 32> key,
                                                   std::span<const std::uint8_t, 16> iv,
                                                   std::span<const std::uint8_t> input);

}  // namespace ember::cipher
