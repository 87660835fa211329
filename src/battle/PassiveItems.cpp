/*
 * Puts the value of a member's items on its stat sheet through the holder. A new item adds its
 * charm's full value, while an upgrade adds only the difference from the level before, so both
 * paths share one helper, told apart by whether upgrade data is passed.
 */
#include "battle/PassiveItems.h"

#include <algorithm>

#include "battle/HolderDPS.h"

namespace ember {

void PassiveItems::Equip(const Item& itemToEquip, DPS* dps, HolderDPS& holder) {
  Item own;
  own.Init(itemToEquip.Name);
  Sum(itemToEquip.charm, dps, nullptr, holder);
  items.push_back(std::move(own));
}

void PassiveItems::UpgradeItem(const UpgradeData& upgradeData, DPS* dps, HolderDPS& holder) {
  if (!upgradeData.item) return;
  const bool held =
      std::any_of(items.begin(), items.end(), [&](const Item& own) { return own.Name == upgradeData.item->Name; });
  if (held) Sum(upgradeData.charm, dps, &upgradeData, holder);
}

void PassiveItems::Sum(const InGameCharm& charm, DPS* dps, const UpgradeData* upgradeData, HolderDPS& holder) {
  if (!dps) return;  // a member without a sheet takes no passives
  float value = charm.value;
  if (upgradeData) {
    const auto& levels = upgradeData->item->upgrades;
    // Level n is stored at index n - 1, so the level before it is at n - 2. With levels worth 0.1
    // and 0.25, reaching level 2 reads index 0 and adds 0.15; level 1 gives -1 and adds nothing.
    const int previous = upgradeData->upgradeLevel - 2;
    if (previous < 0 || previous >= int(levels.size()) || !levels[size_t(previous)]) return;
    value -= levels[size_t(previous)]->charm.value;
  }
  holder.SetInGamePassiveApplyCharacterDPS(charm.passiveKey, value, charm.allMemberApplyCharm, *dps);
}

}  // namespace ember
