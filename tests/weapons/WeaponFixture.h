#pragma once
#include <vector>

#include "../battle/TeamFixture.h"
#include "battle/UpgradeData.h"
#include "weapons/WeaponBase.h"

namespace ember::test {

/// A weapon that notes the frame of every shot, with its family's answers set by the test.
class NotingWeapon : public WeaponBehaviour<NotingWeapon> {
public:
  std::vector<uint64_t> shots;
  bool gateOpen = true;
  bool basic = false;
  float damageBonus = 1;
  float rangeBonus = 1;
  float countBonus = 1;

protected:
  void Attack() override { shots.push_back(GetWorld().GetTime().frame); }
  float RangeBonus() const override { return rangeBonus; }
  float DamageBonus() const override { return damageBonus; }
  bool IsBasicWeapon() const override { return basic; }
  bool GetEndDuration() const override { return gateOpen; }
  float ProjectileCountBonus() const override { return countBonus; }
};

/// The team of TeamFixture and one weapon template, waiting switched off as templates do.
class WeaponFixture : public TeamFixture {
protected:
  WeaponData weapon;

  void SetUp() override {
    TeamFixture::SetUp();
    Object& prefab = world.Create("CrossWeapon");
    prefab.Add<NotingWeapon>();
    prefab.SetActive(false);
    weapon.Name = "Cross";
    weapon.weaponBasePrefab = prefab;
    weapon.stats.cooldownTime = 2;
    weapon.stats.numberOfAttacks = 3;
    weapon.stats.range = 4;
  }

  NotingWeapon& Give(int slot, const UpgradeData* card = nullptr) {
    WeaponBase* made = members[size_t(slot)]->Get<WeaponManager>()->AddWeapon(weapon, card);
    return dynamic_cast<NotingWeapon&>(*made);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick();
  }
  static UpgradeData CardWith(WeaponStats stats, int level) {
    UpgradeData card;
    card.weaponUpgradeStats = stats;
    card.upgradeLevel = level;
    return card;
  }
};

}  // namespace ember::test
