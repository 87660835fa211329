#pragma once
#include <memory>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class PvpManager;
class WeaponManager;
struct UpgradeData;
struct WeaponData;

/// Deals the opponent mode's weapons: each deal gives the rival and the player the same random card weapon,
/// and no weapon is dealt twice.
class EnemyWeapon : public Behaviour<EnemyWeapon> {
public:
  static constexpr int kLastCardCode = 2000;

  Ref<PvpManager> pvpManager;
  Ref<WeaponManager> weaponManager;  // the rival's
  /// The battle's weapons in the order of their codes; the pool is their leading run of card codes.
  std::vector<WeaponData*> weaponGroups;
  std::vector<std::shared_ptr<UpgradeData>> upgradeDataList;  // the first-level cards still to deal

  void OnCreate() override;
  void GiveRandomWeapon();
};

}  // namespace ember
