#include "ui/lobby/heroes/TroopRules.h"

#include <algorithm>
#include <limits>

namespace ember::troop {

int UpgradeCopies::Need(const std::string& tier, int level) const {
  auto it = byTier.find(tier);
  const size_t index = size_t(level - 2);
  if (it == byTier.end() || level < 2 || index >= it->second.size()) return std::numeric_limits<int>::max();
  return it->second[index];
}

std::vector<api::CharInfoData> TeamOf(const std::vector<api::CharInfoData>& owned) {
  std::vector<api::CharInfoData> team;
  for (const api::CharInfoData& hero : owned) {
    if (hero.charAttackType.starts_with("1")) team.push_back(hero);
  }
  std::stable_sort(team.begin(), team.end(),
                   [](const api::CharInfoData& a, const api::CharInfoData& b) { return a.updateTime < b.updateTime; });
  if (team.size() > size_t(kTeamSlots)) team.resize(size_t(kTeamSlots));
  return team;
}

}  // namespace ember::troop
