#pragma once
#include <cstdint>

namespace ember {

/// The one seedable random source. Its own arithmetic, so a seed plays out the same on every build.
class Random {
public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  /// A float in [min, max).
  float Range(float min, float max);
  /// An integer in [min, max), like the engine's integer range; returns min when the range is empty.
  int Range(int min, int max);
  /// A float in [0, 1].
  float Value();

  /// The shared source that gameplay draws from.
  static Random& Shared();

private:
  uint64_t state_[2] = {};
};

}  // namespace ember
