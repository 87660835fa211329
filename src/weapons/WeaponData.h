#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "weapons/WeaponStats.h"

namespace ember {

struct UpgradeData;

/// A weapon as the designers make it: its name and code from the server, its level-1 stats, the template of
/// its weapon object and one level card per level. Shared by every member that gets the weapon.
struct WeaponData {
  std::string Name;
  int currentLevel = 0;  // the level of the last copy made with a card
  int serverCode = 0;
  WeaponStats stats;
  /// The weapon object's template; its root carries the WeaponBase.
  Ref<Object> weaponBasePrefab;
  std::vector<std::shared_ptr<UpgradeData>> upgrades;
  /// Weapon-type weapons move to the new leading member when the leader falls; skills stay with their member.
  bool isWeapon = false;
};

}  // namespace ember
