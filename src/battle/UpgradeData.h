#pragma once
#include <memory>
#include <string>

#include "battle/Item.h"
#include "weapons/WeaponStats.h"

namespace ember {

struct WeaponData;

enum class UpgradeType { WeaponUpgrade = 0, ItemUpgrade = 1, WeaponUnlock = 2, ItemGet = 3, Gold = 4 };

/// One level-up card: a weapon or item at one level, or the gold filler. The designers make them; the weapon
/// and charm tables write their names, tips and numbers from the server.
struct UpgradeData {
  UpgradeType upgradeType = UpgradeType::WeaponUpgrade;
  std::string itemName;  // shared by all levels of one weapon or item
  std::string Name;
  int serverCode = 0;
  std::string icon;  // named, not held: the drawing side finds it in the atlas
  int upgradeLevel = 1;
  /// The weapon or item the card belongs to; those own their cards and outlive them.
  WeaponData* weaponData = nullptr;
  WeaponStats weaponUpgradeStats;  // the full stats of this level
  Item* item = nullptr;
  InGameCharm charm;  // the item's total passive at this level
  ItemStats itemStats;
  std::string itemInfo;
  bool isWeapon = false;
  int perValue = 0;   // draw weight, set by the draw
  int findValue = 0;  // start of the card's range in the draw
};
using CardPtr = std::shared_ptr<UpgradeData>;

}  // namespace ember
