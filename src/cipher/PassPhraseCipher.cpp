/*
 * Encrypts and decrypts short texts under a key derived from a pass phrase. Encryption goes from
 * UTF-8 to UTF-16, through AES and into Base64; decryption walks the same steps backwards. Both
 * derive the key with DeriveKey, so a change to its steps makes existing cipher texts unreadable.
 */
#include "cipher/PassPhraseCipher.h"

#include <openssl/evp.h>

#include <stdexcept>
#include <vector>

#include "cipher/Aes256.h"
#include "cipher/Base64.h"
#include "cipher/Utf16.h"

namespace ember::cipher {
namespace {

using Digest = std::array<std::uint8_t, 20>;

Digest Sha1(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha1(), nullptr);
  return digest;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The text is checked first, so when both are empty the exception names the text.
void CheckArguments(std::string_view text, std::string_view passPhrase) {
  if (text.empty()) throw std::invalid_argument("targetString null");
  if (passPhrase.empty()) throw std::invalid_argument("password null");
}

// Only fills the parameter: RunAes256 hands no vector to OpenSSL in ECB mode.
constexpr std::array<std::uint8_t, 16> kUnusedIv{};

}  // namespace

std::array<std::uint8_t, 32> DeriveKey(std::string_view passPhrase) {
  // The salt is the phrase's length in characters, written in decimal.
  std::vector<std::uint8_t> seed = Bytes(passPhrase);
  // Counted in UTF-16 units, not bytes: "abc" seeds "abc3", and a character above U+FFFF counts as
  // two.
  for (const char digit : std::to_string(Utf16Length(passPhrase))) seed.push_back(static_cast<std::uint8_t>(digit));
  Digest base = Sha1(seed);
  // One hash above and 98 here make 99; the hash that forms the first key block is the hundredth.
  for (int round = 1; round < 99; ++round) base = Sha1(base);

  // The key stream: SHA-1 of the base value, then SHA-1 of "1" followed by the base value.
  const Digest first = Sha1(base);
  std::vector<std::uint8_t> prefixed{'1'};
  prefixed.insert(prefixed.end(), base.begin(), base.end());
  const Digest second = Sha1(prefixed);

  std::array<std::uint8_t, 32> key{};
  std::copy(first.begin(), first.end(), key.begin());
  // The first digest fills 20 of the 32 bytes, so 12 of the second are used and its last 8
  // dropped.
  std::copy(second.begin(), second.begin() + 12, key.begin() + 20);
  return key;
}

std::string EncryptString(std::string_view plainText, std::string_view passPhrase) {
  CheckArguments(plainText, passPhrase);
  const auto plain = Utf8ToUtf16Le(plainText);
  // Malformed UTF-8 ends here. As an empty plain text throws, an empty result always means
  // failure.
  if (!plain) return {};
  const auto key = DeriveKey(passPhrase);
  const auto sealed = RunAes256(AesMode::Ecb, AesDirection::Encrypt, key, kUnusedIv, *plain);
  return sealed ? EncodeBase64(*sealed) : std::string{};
}

std::string DecryptString(std::string_view cipherText, std::string_view passPhrase) {
  CheckArguments(cipherText, passPhrase);
  const auto sealed = DecodeBase64(cipherText);
  if (!sealed) return {};
  const auto key = DeriveKey(passPhrase);
  const auto plain = RunAes256(AesMode::Ecb, AesDirection::Decrypt, key, kUnusedIv, *sealed);
  if (!plain) return {};
  // A wrong key that slips past the padding check may still fail here, on an odd byte count or an
  // unpaired surrogate.
  return Utf16LeToUtf8(*plain).value_or(std::string{});
}

}  // namespace ember::cipher
