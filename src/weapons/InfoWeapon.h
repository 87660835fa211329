#pragma once
#include <string>
#include <vector>

#include "battle/UpgradeData.h"
#include "engine/scene/World.h"

namespace ember {

/// The five numbers of a weapon template that the tally adds up.
struct ViewWeaponStats {
  float damage = 0;
  float cooltime = 0;
  int numberOfAttacks = 0;
  float rangeAttackPercent = 0;
  float durationTimeAttack = 0;
};

/// One weapon in the tally, by the cards' weapon name.
struct CurrentUseWeapon {
  std::string weaponName;
  std::string weaponSprite;
  ViewWeaponStats weaponFinalStat;
  std::vector<ViewWeaponStats> acquireWeaponStatsList;
  std::vector<CardPtr> acquireUpgradeDataList;
};

/// The run's tally of the weapon cards the leading member took: each card adds its weapon template's base stats
/// once more, whatever level it brings, so it counts cards rather than mirroring the weapons' current stats.
class InfoWeapon : public Behaviour<InfoWeapon> {
public:
  std::vector<CurrentUseWeapon> currentUseWeapons;

  void AcquireCurrentWeapon(const CardPtr& upgradeData);
};

}  // namespace ember
