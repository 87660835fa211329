/*
 * Counts up a cool-down and, once it has passed, sizes the strike area and switches on the spawner
 * that strikes. The timer is not reset here, so while it stays above the cool-down each further
 * step repeats both.
 */
#include "weapons/strike/ChargeStrikeWeapon.h"

#include <glm/geometric.hpp>

#include "battle/DPS.h"
#include "weapons/volleys/StrikeSpawners.h"

namespace ember {

void ChargeStrikeWeapon::OnFirstFrame() {
  WeaponBase::OnFirstFrame();
  if (Object* area = center1.Get()) previousVector2 = glm::vec2(area->LocalScale());
  currentVector2 = {0, 0};
  if (TriggerSpawnWeaponBase* spawner = triggerSpawnWeapon.Get()) spawner->Owner().SetActive(false);
}

void ChargeStrikeWeapon::FiringClockStep(float deltaTime) {
  if (coolTimeCurrentTimer <= GetCooldownTime()) {
    coolTimeCurrentTimer += deltaTime;
    return;
  }
  UpadeteRange();
  if (TriggerSpawnWeaponBase* spawner = triggerSpawnWeapon.Get()) spawner->Owner().SetActive(true);
}

void IcePickWeapon::UpadeteRange() {
  const float r = GetRange();
  if (Object* area = center1.Get()) area->SetLocalScale({r, r, 1});
}

float MeteorWeapon::RangeBonus() const { return 1 + FiringSheet().plus_CrossRangePer; }

float MeteorWeapon::DamageBonus() const {
  const float first = weaponData ? weaponData->stats.addDamagePercent : 0;
  // A first share of 1.5 with a passive of 0.2 gives 1.8; without weapon data the bonus is 0.
  return first * (1 + FiringSheet().plus_CrossAttackPer);
}

void MeteorWeapon::UpadeteRange() {
  Object* area = center1.Get();
  if (!area) return;
  const glm::vec2 wanted = previousVector2 * GetRange();
  // currentVector2 starts at zero, so the first call with a real size does write the scale.
  if (glm::length(wanted - currentVector2) <= 0.00001f) return;
  area->SetLocalScale({wanted.x, wanted.y, 1});
  currentVector2 = wanted;
}

}  // namespace ember
