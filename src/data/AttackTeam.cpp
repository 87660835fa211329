/*
 * Picks the marked heroes, sorts them by update time and only then cuts the list, so the earliest
 * stay.
 */
#include "data/AttackTeam.h"

#include <algorithm>

namespace ember {

std::vector<api::CharInfoData> TeamOf(const std::vector<api::CharInfoData>& owned) {
  std::vector<api::CharInfoData> team;
  for (const api::CharInfoData& hero : owned) {
    if (hero.charAttackType.starts_with("1")) team.push_back(hero);
  }
  // Heroes with equal times keep their order from the owned list.
  std::stable_sort(team.begin(), team.end(),
                   [](const api::CharInfoData& a, const api::CharInfoData& b) { return a.updateTime < b.updateTime; });
  if (team.size() > size_t(kAttackTeamSlots)) team.resize(size_t(kAttackTeamSlots));
  return team;
}

}  // namespace ember
