#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ember::server {

/// The server's one source of chance: draws, deals and every secret it hands out. Replaceable so that tests can
/// fix what a recruit deals; the default draws from the operating system's cryptographic generator.
class RandomSource {
public:
  virtual ~RandomSource() = default;
  virtual void Fill(std::span<std::uint8_t> bytes) = 0;

  /// A uniform integer in [0, bound), bound > 0.
  std::uint64_t Below(std::uint64_t bound);
  /// A text of `length` characters drawn from `alphabet`.
  std::string Text(std::size_t length, std::string_view alphabet);
};

class SecureRandom final : public RandomSource {
public:
  void Fill(std::span<std::uint8_t> bytes) override;
};

/// A seeded generator for tests, benchmarks and scripted runs of the game; never for a server that players share.
class SeededRandom final : public RandomSource {
public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  void Fill(std::span<std::uint8_t> bytes) override;

private:
  std::uint64_t state_;
};

}  // namespace ember::server
