#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/SpriteName.h"

namespace ember {

/// A weapon's stats for one level.
struct WeaponStats {
  float addDamagePercent = 0;
  float cooldownTime = 0;
  int numberOfAttacks = 0;
  float range = 0;
  float durationTimeAttack = 0;
  float projectileSpeed = 0;
  float debuffEnemySpeed = 0;
  float lifePercent = 0;
};

/// An item's passive at one level: the passive's key and its total value (a fraction for percentages).
struct InGameCharm {
  std::string passiveName;
  int passiveKey = 0;
  float value = 0;
  bool allMemberApplyCharm = false;
};

struct ItemStats {
  int armor = 0;
};

enum class UpgradeType { WeaponUpgrade = 0, ItemUpgrade = 1, WeaponUnlock = 2, ItemGet = 3, Gold = 4 };

struct WeaponData;
struct Item;

/// One level-up card: a weapon or item at one level. The designers make them; the weapon and charm tables
/// write their names, tips and numbers from the server.
struct UpgradeData {
  UpgradeType upgradeType = UpgradeType::WeaponUpgrade;
  std::string itemName;
  std::string Name;
  int serverCode = 0;
  SpriteName icon;
  int upgradeLevel = 1;
  /// The weapon or item the card belongs to; those own their cards and outlive them.
  WeaponData* weaponData = nullptr;
  WeaponStats weaponUpgradeStats;
  Item* item = nullptr;
  InGameCharm charm;
  ItemStats itemStats;
  std::string itemInfo;
  bool isWeapon = false;
  int perValue = 0;
  int findValue = 0;
};

/// A weapon's template: its name and code from the server, its level-1 stats and one card per level.
struct WeaponData {
  std::string Name;
  int serverCode = 0;
  WeaponStats stats;
  std::vector<std::shared_ptr<UpgradeData>> upgrades;
  int currentLevel = 0;
  bool isWeapon = false;
  /// The name of the template the weapon object is made from.
  std::string weaponBaseTemplate;
};

/// An in-battle accessory (charm) with one card per level; card 0 gets the item.
struct Item {
  std::string Name;
  std::string itemkorName;
  InGameCharm charm;
  ItemStats stats;
  std::vector<std::shared_ptr<UpgradeData>> upgrades;

  void Init(std::string name) {
    Name = std::move(name);
    stats = {};
    upgrades.clear();
  }
};

}  // namespace ember
