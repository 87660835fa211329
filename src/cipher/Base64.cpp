/*
 * Wraps OpenSSL's Base64 block functions. Decoding first checks the text itself, then trims the
 * bytes that stand for padding, so each accepted text has exactly one byte string and the reverse.
 */
#include "cipher/Base64.h"

#include <openssl/evp.h>

namespace ember::cipher {

namespace {
// Meant for characters of the alphabet only: whatever matches no case, even '=', comes out as 63.
int SymbolValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}
}  // namespace

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
  // Four characters for each started group of three: 5 bytes give 8. OpenSSL's closing zero lands
  // on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  // An empty text is refused, so the encoding of no bytes does not decode again.
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool alphabet =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    // Padding may stand only in the last two places with nothing but padding after it: "QQ=="
    // passes, "QQ=A" does not.
    const bool padding = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
    if (!alphabet && !padding) return std::nullopt;
  }
  // Strict means one text per byte string: the bits that padding leaves over must be zero.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Two signs leave 4 spare bits, one leaves 2. In "QQ==" Q is 16 and its low four bits are zero;
  // "QR==" has 17 and is refused.
  if (padding > 0 && (SymbolValue(text[text.size() - padding - 1]) & (padding == 2 ? 0x0F : 0x03)) != 0) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(3 * text.size() / 4);
  const int written =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // EVP_DecodeBlock keeps the zero bytes that stand for padding; drop them.
  bytes.resize(static_cast<std::size_t>(written) - padding);
  return bytes;
}

}  // namespace ember::cipher
