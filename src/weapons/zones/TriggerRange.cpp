/*
 * Damages enemies on contact, then lets the zone chain a follow-up and remove itself, in that
 * order. Both enter and stay events lead to Hit, so a zone that remains on keeps hurting. A
 * separate timer, restarted on enabling, hides the zone or its parent.
 */
#include "weapons/zones/TriggerRange.h"

#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/util/Numbers.h"
#include "platform/Log.h"
#include "weapons/WeaponBase.h"

namespace ember {

void TriggerRange::OnEnable() {
  if (!effectSound.empty()) PlayEffectSound(effectSound, volume);
  if (isAutoDisable || isAutoParentDisable) currentTime = 0;
}

void TriggerRange::OnFrame() {
  if (!isAutoDisable && !isAutoParentDisable) return;
  // Hides on the one frame that crosses the limit: 0.4 + 0.2 s gives 0.6, past 0.5, and later
  // frames skip this block.
  if (currentTime <= kAutoHideSeconds) {
    currentTime += GetWorld().GetTime().delta;
    if (currentTime <= kAutoHideSeconds) return;
    Object* parent = Owner().Parent();
    (isAutoParentDisable && parent ? *parent : Owner()).SetActive(false);
  }
}

void TriggerRange::Hit(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  if (!enemy) return;
  WeaponBase* source = weapon.Get();
  if (!source) {
    platform::Log::Debug("없음");
    return;
  }
  const auto [value, critical] = source->GetDamage();
  enemy->isCritical = critical;
  const int damage = Truncate(value);
  if (specialWeapon == SpecialWeapon::None)
    enemy->TakeDamage(damage);
  else
    enemy->TakeDamage(damage, specialWeapon, ColorOf(specialWeapon));
  // Comes before the zone is destroyed or hidden, as the follow-up takes its position and is kept
  // in its list.
  if (spawnTriggerRange) EvnetSpawnTriggerRange();
  if (isDestroy)
    GetWorld().Destroy(Owner());
  else if (isTriggerDisable)
    Owner().SetActive(false);
}

void TriggerRange::EvnetSpawnTriggerRange() {
  if (!spawnTriggerRange) return;
  if (isOneSpawn) {
    if (spawnCount != 0) return;
    spawnCount = 1;
  }
  // Follow-ups that have hidden themselves are shown again rather than copied anew.
  Object* followUp = nullptr;
  for (const Ref<Object>& kept : followUps_)
    if (Object* idle = kept.Get(); idle && !idle->ActiveSelf()) {
      followUp = idle;
      break;
    }
  if (!followUp) {
    followUp = &GetWorld().Instantiate(*spawnTriggerRange);
    // Hidden until scaled and placed, so that its showing begins in the right spot.
    followUp->SetActive(false);
    followUps_.push_back(*followUp);
  }
  followUp->SetLocalScale(spawnTriggerRange->LocalScale());
  followUp->SetPosition(Position());
  followUp->SetActive(true);
}

}  // namespace ember
