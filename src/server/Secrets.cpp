#include "server/Secrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace ember::server {

std::string HashSecret(std::string_view secret) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(secret.data(), secret.size(), digest.data(), &size, EVP_sha256(), nullptr);
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::string NewSecret() {
  SecureRandom random;
  return random.Text(32, "0123456789abcdef");
}

std::string NewSaveCode() {
  SecureRandom random;
  return random.Text(12, "ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
}

}  // namespace ember::server
