#pragma once
#include <vector>

#include "battle/UpgradeData.h"
#include "engine/scene/World.h"

namespace ember {

class DPS;
class HolderDPS;

/// The items one team member took in this battle, as its own copies, and the in-battle passives they put on
/// the member's stat sheet.
class PassiveItems : public Behaviour<PassiveItems> {
public:
  std::vector<Item> items;

  /// Takes a new item: its level-1 passive goes on the sheet.
  void Equip(const Item& itemToEquip, DPS* dps, HolderDPS& holder);
  /// Raises a held item: the sheet gets the step from the previous level, so that it holds the level's total.
  void UpgradeItem(const UpgradeData& upgradeData, DPS* dps, HolderDPS& holder);

private:
  static void Sum(const InGameCharm& charm, DPS* dps, const UpgradeData* upgradeData, HolderDPS& holder);
};

}  // namespace ember
