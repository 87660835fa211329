/*
 * Picks an index by walking one random ticket through the weights, each positive weight owning
 * that many tickets.
 */
#include "server/Draws.h"

namespace ember::server {

int PickWeighted(RandomSource& random, const std::vector<int>& weights) {
  std::uint64_t total = 0;
  for (const int weight : weights) total += weight > 0 ? static_cast<std::uint64_t>(weight) : 0;
  if (total == 0) return -1;
  std::uint64_t ticket = random.Below(total);
  // With weights 3, 0, 5 the total is 8; ticket 4 passes the 3, drops to 1 and wins at index 2.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    if (ticket < static_cast<std::uint64_t>(weights[i])) return static_cast<int>(i);
    ticket -= static_cast<std::uint64_t>(weights[i]);
  }
  return -1;
}

}  // namespace ember::server
