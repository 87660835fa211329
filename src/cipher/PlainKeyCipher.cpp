/*
 * Encrypts and decrypts texts with a key used exactly as given, with no derivation. Both
 * directions check the arguments, turn the key into 32 bytes and run AES in CBC mode, with Base64
 * on the cipher side. Empty arguments throw, while later failures return an empty text.
 */
#include "cipher/PlainKeyCipher.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "cipher/Aes256.h"
#include "cipher/Base64.h"

namespace ember::cipher {
namespace {

void CheckArguments(std::string_view text, std::string_view key) {
  if (text.empty()) throw std::invalid_argument("targetString null");
  if (key.empty()) throw std::invalid_argument("password null");
}

std::optional<std::array<std::uint8_t, 32>> KeyBytes(std::string_view key) {
  // Counts bytes, not characters: a key with one two-byte letter has room for 30 plain ones beside
  // it.
  if (key.size() != 32) return std::nullopt;
  std::array<std::uint8_t, 32> bytes{};
  std::copy(key.begin(), key.end(), bytes.begin());
  return bytes;
}

// Both directions must share this vector, or the first 16 bytes would decrypt to something else.
constexpr std::array<std::uint8_t, 16> kZeroIv{};

}  // namespace

std::string EncryptWithKey(std::string_view plainText, std::string_view key) {
  CheckArguments(plainText, key);
  const auto keyBytes = KeyBytes(key);
  if (!keyBytes) return {};
  // The bytes are taken as they stand; neither direction checks that they are valid UTF-8.
  const std::vector<std::uint8_t> plain(plainText.begin(), plainText.end());
  const auto sealed = RunAes256(AesMode::Cbc, AesDirection::Encrypt, *keyBytes, kZeroIv, plain);
  return sealed ? EncodeBase64(*sealed) : std::string{};
}

std::string DecryptWithKey(std::string_view cipherText, std::string_view key) {
  CheckArguments(cipherText, key);
  const auto keyBytes = KeyBytes(key);
  const auto sealed = DecodeBase64(cipherText);
  if (!keyBytes || !sealed) return {};
  const auto plain = RunAes256(AesMode::Cbc, AesDirection::Decrypt, *keyBytes, kZeroIv, *sealed);
  return plain ? std::string(plain->begin(), plain->end()) : std::string{};
}

}  // namespace ember::cipher
