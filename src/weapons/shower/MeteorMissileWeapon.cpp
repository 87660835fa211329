/*
 * A firing runs one named routine: it sets the area down at the leader, or at the weapon when
 * there is none, detaches it, passes the driver its count and distance, and waits out the attack
 * duration. isEndDuration is false for that time.
 */
#include "weapons/shower/MeteorMissileWeapon.h"

#include "battle/DPS.h"
#include "battle/GameManager.h"
#include "weapons/volleys/MeteorFire.h"

namespace ember {

void MeteorMissileWeapon::OnFirstFrame() {
  WeaponBase::OnFirstFrame();
  started_ = true;
}

void MeteorMissileWeapon::OnParentChanged() {
  // Parent changes before the first frame are ignored.
  if (!started_) return;
  // Left running, the old shower's wait would end early in the new one and hide the area they
  // share.
  Stop(kShower);
  Attack();
}

float MeteorMissileWeapon::DamageBonus() const { return 1 + FiringSheet().plus_MeteorAttackPer; }

float MeteorMissileWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_MeteorCountMorePer; }

Routine MeteorMissileWeapon::AttackProcess() {
  Object* area = meteorRange.Get();
  if (!area) co_return;
  isEndDuration = false;
  area->SetActive(true);
  GameManager* battle = GameManager::instance.Get();
  Object* leader = battle ? battle->currentCenterCharacter.Get() : nullptr;
  area->SetPosition(leader ? leader->Position() : Position());
  area->SetParent(nullptr);  // the shower stays where it fell
  if (auto* driver = area->Get<MeteorFire>()) {
    driver->meteorCount = GetProjectileCount();
    driver->meteorDistance = GetRange();
    driver->AttackStart();
  }
  co_await Seconds(GetDurationTimeAttack());
  if (Object* shown = meteorRange.Get()) shown->SetActive(false);
  isEndDuration = true;
}

}  // namespace ember
