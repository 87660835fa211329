/*
 * Expands one seed into two state words, which every draw then advances, so the order of calls
 * decides each result.
 */
#include "engine/util/Random.h"

namespace ember {
namespace {
uint64_t SplitMix(uint64_t& x) {
  // Advances the caller's x, so the two calls in Seed give different words and the state can't be
  // all zero, where the generator would stick.
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xorshift128+: fast, and good enough for spawn points and card draws.
uint32_t Random::NextU32() {
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return uint32_t((state_[1] + s0) >> 32);
}

float Random::Range(float min, float max) { return min + (max - min) * float(NextU32() >> 8) * (1.0f / 16777216.0f); }

int Random::Range(int min, int max) {
  // An empty range returns without using up a draw.
  if (max <= min) return min;
  // Range(3, 7) takes a remainder of 0 to 3 and so gives 3 to 6.
  return min + int(NextU32() % uint32_t(max - min));
}

// Dividing by the largest 24-bit number lets the top draw reach 1, unlike the float Range's
// divisor.
float Random::Value() { return float(NextU32() >> 8) * (1.0f / 16777215.0f); }

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace ember
