/*
 * Looks up the spare copies that a tier needs for a level.
 */
#include "ui/lobby/heroes/TroopRules.h"

#include <limits>

namespace ember::troop {

int UpgradeCopies::Need(const std::string& tier, int level) const {
  auto it = byTier.find(tier);
  // Level 2 maps to entry 0, level 3 to entry 1.
  const size_t index = size_t(level - 2);
  if (it == byTier.end() || level < 2 || index >= it->second.size()) return std::numeric_limits<int>::max();
  return it->second[index];
}

}  // namespace ember::troop
