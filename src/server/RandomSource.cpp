/*
 * Builds bounded integers and texts on top of Fill, which each generator supplies.
 */
#include "server/RandomSource.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace ember::server {

// A bound of 0 would divide by zero.
std::uint64_t RandomSource::Below(std::uint64_t bound) {
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  // The limit is a multiple of the bound. In 8 bits with bound 10 it would be 250, and 250 to 255
  // are drawn again.
  while (true) {
    std::uint64_t value = 0;
    Fill({reinterpret_cast<std::uint8_t*>(&value), sizeof value});
    if (value < limit) return value % bound;
  }
}

std::string RandomSource::Text(std::size_t length, std::string_view alphabet) {
  std::string text;
  text.reserve(length);
  for (std::size_t i = 0; i < length; ++i) text += alphabet[Below(alphabet.size())];
  return text;
}

void SecureRandom::Fill(std::span<std::uint8_t> bytes) {
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the system's random generator failed");
  }
}

// Each byte advances the state once, so the sequence does not depend on how requests are split.
void SeededRandom::Fill(std::span<std::uint8_t> bytes) {
  for (auto& byte : bytes) {
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    byte = static_cast<std::uint8_t>(z ^ (z >> 31));
  }
}

}  // namespace ember::server
