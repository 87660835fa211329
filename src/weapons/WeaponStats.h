#pragma once

namespace ember {

/// A weapon's stats for one level. A level card carries the full stats of its level, so they replace.
struct WeaponStats {
  float addDamagePercent = 0;  // damage is multiplied by 1 + this
  float cooldownTime = 0;      // seconds between two shots
  int numberOfAttacks = 0;     // projectiles, rounds or targets per shot
  float range = 0;
  float durationTimeAttack = 0;  // seconds
  float projectileSpeed = 0;     // units (or, for the shield, degrees) per second
  float debuffEnemySpeed = 0;
  float lifePercent = 0;  // the life factor is 1 + this

  /// Takes over all eight values of a level card; nothing is added.
  void Sum(const WeaponStats& weaponUpgradeStats) { *this = weaponUpgradeStats; }
};

}  // namespace ember
