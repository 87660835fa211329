#include "weapons/WeaponBase.h"

#include "battle/FieldMember.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "battle/UpgradeData.h"
#include "engine/util/Errors.h"
#include "engine/util/Numbers.h"
#include "weapons/WeaponLayers.h"

namespace ember {

void WeaponBase::OnCreate() {
  character = Owner().GetInParent<FieldMember>(true);
  // The rival's weapons must hit the player's team, not the enemies.
  if (character && character->IsEnemyPlayer()) WeaponLayers::ChangeLayerOfEnemyChildren(Owner());
  clockRunning_ = false;  // a copy of a live weapon starts its own clock on its own first frame
}

void WeaponBase::OnEnable() {
  // Switched off, a weapon keeps its timer; switched on again, its clock goes on from there.
  if (clockRunning_) Start(FiringClock(true), kClock);
}

void WeaponBase::OnDisable() { Stop(kClock); }

void WeaponBase::OnFirstFrame() {
  gm = GameManager::instance;
  holderDPS = GetWorld().FindObjectOfType<HolderDPS>(true);
  if (icon) icon->SetActive(false);
  clockRunning_ = true;
  Start(FiringClock(false), kClock);
}

Routine WeaponBase::FiringClock(bool waitFirst) {
  if (waitFirst) co_await NextFrame();
  while (true) {
    // A fault in one shot must not silence the weapon for the rest of the battle.
    try {
      FiringClockStep(GetWorld().GetTime().delta);
    } catch (const std::exception& error) {
      Errors::Report(Owner().Name() + " firing clock: " + error.what());
    }
    co_await NextFrame();
  }
}

void WeaponBase::FiringClockStep(float deltaTime) {
  // A weapon just handed over fires at once; otherwise the clock runs only once the last attack has ended.
  if (isSuccession || (GetEndDuration() && timer > 0)) timer -= deltaTime;
  if (isSuccession || (GetEndDuration() && timer <= 0)) {
    Attack();
    timer = GetCooldownTime();
    isSuccession = false;
  }
}

void WeaponBase::SetData(WeaponData& data) {
  weaponData = &data;
  weaponStats = data.stats;
}

void WeaponBase::SuccessionWeapon() {
  isSuccession = true;
  timer = 0;
}

void WeaponBase::Upgrade(const UpgradeData& upgradeData) { weaponStats.Sum(upgradeData.weaponUpgradeStats); }

void WeaponBase::ShowIcon() {
  if (icon) icon->SetActive(true);
}

DPS& WeaponBase::FiringSheet() const {
  int slot = 0;
  if (Object* shooter = firePlayer.Get(); shooter && gm) {
    const auto& members = gm->teamMembers;
    for (size_t i = 0; i < members.size() && i < HolderDPS::kSlots; ++i) {
      if (members[i].Get() == shooter) {
        slot = int(i);
        break;
      }
    }
  }
  return holderDPS->SheetAt(slot);
}

float WeaponBase::GetCooldownTime() const {
  const DPS& sheet = FiringSheet();
  const float factor = IsBasicWeapon() ? sheet.DPS_BasicAttackCoolTime() : sheet.DPS_AttackCoolTime();
  return factor * weaponStats.cooldownTime;
}

float WeaponBase::GetRange() const { return RangeBonus() * (FiringSheet().DPS_Range() * weaponStats.range); }

std::pair<float, bool> WeaponBase::GetDamage() const {
  const auto [attack, critical] = FiringSheet().DPS_MiddleDamage();
  const float damage = DamageBonus() * float(attack) * SpecialDamage() * (1 + weaponStats.addDamagePercent);
  return {damage, critical};
}

float WeaponBase::GetDurationTimeAttack() const {
  return FiringSheet().DPS_DurationTimeAttack() * weaponStats.durationTimeAttack;
}

float WeaponBase::GetProjectileSpeed() const {
  return FiringSheet().DPS_SpeedProjectile() * weaponStats.projectileSpeed;
}

int WeaponBase::GetProjectileCount() const {
  return Truncate(ProjectileCountBonus() * float(weaponStats.numberOfAttacks + FiringSheet().DPS_CountProjectile()));
}

}  // namespace ember
