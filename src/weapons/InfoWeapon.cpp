/*
 * Tallies taken weapon cards by item name: the first card of a name opens an entry, and every card
 * then adds its stats and itself to that entry's two lists, which stay index-aligned, before
 * raising the running sum.
 */
#include "weapons/InfoWeapon.h"

#include <algorithm>

#include "weapons/WeaponData.h"

namespace ember {

void InfoWeapon::AcquireCurrentWeapon(const CardPtr& upgradeData) {
  if (!upgradeData || !upgradeData->weaponData) return;
  auto entry = std::find_if(currentUseWeapons.begin(), currentUseWeapons.end(),
                            [&](const CurrentUseWeapon& used) { return used.weaponName == upgradeData->itemName; });
  if (entry == currentUseWeapons.end()) {
    currentUseWeapons.push_back({upgradeData->itemName, upgradeData->icon, {}, {}, {}});
    // Appending may move the vector's storage and invalidate iterators, so the entry is looked up
    // afresh.
    entry = currentUseWeapons.end() - 1;
  }
  const WeaponStats& base = upgradeData->weaponData->stats;
  const ViewWeaponStats taken{base.addDamagePercent, base.cooldownTime, base.numberOfAttacks, base.range,
                              base.durationTimeAttack};
  entry->acquireWeaponStatsList.push_back(taken);
  entry->acquireUpgradeDataList.push_back(upgradeData);
  // Plain addition, cool-down included: two cards with a cool-down of 2 leave 4 here.
  ViewWeaponStats& sum = entry->weaponFinalStat;
  sum.damage += taken.damage;
  sum.cooltime += taken.cooltime;
  sum.numberOfAttacks += taken.numberOfAttacks;
  sum.rangeAttackPercent += taken.rangeAttackPercent;
  sum.durationTimeAttack += taken.durationTimeAttack;
}

}  // namespace ember
