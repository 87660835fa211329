/*
 * Makes random secrets and save codes and the hashes under which they are looked up.
 * NewUnusedSecret ties these together: it draws, hashes and asks the chosen table until a hash is
 * not found. It stores nothing, so the caller must insert the hash itself before the next draw can
 * see it.
 */
#include "server/Secrets.h"

#include <SQLiteCpp/Statement.h>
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
  // Two digits per byte keep the leading zero, so 10 gives "0a" and every SHA-256 hash has 64
  // characters.
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::string NewSecret(RandomSource& random) { return random.Text(32, "0123456789abcdef"); }

std::string NewSaveCode(RandomSource& random) { return random.Text(12, "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"); }

std::string NewUnusedSecret(SQLite::Database& sql, SecretTable table, RandomSource& random) {
  const char* find = table == SecretTable::Devices    ? "SELECT 1 FROM devices WHERE hash = ?"
                     : table == SecretTable::Sessions ? "SELECT 1 FROM sessions WHERE hash = ?"
                                                      : "SELECT 1 FROM save_codes WHERE hash = ?";
  while (true) {
    std::string secret = table == SecretTable::SaveCodes ? NewSaveCode(random) : NewSecret(random);
    SQLite::Statement taken(sql, find);
    taken.bind(1, HashSecret(secret));
    if (!taken.executeStep()) return secret;
  }
}

}  // namespace ember::server
