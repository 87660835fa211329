/*
 * Turns a charge into strikes on the enemies it collected. Both levels draw on pools of copies
 * filled in OnCreate: the charge area takes one strike effect per charge, and that effect takes
 * one holder per living target. Targets go straight into the chosen effect's list while the timer
 * runs, so the effect is chosen on enabling, before collecting starts. When time is up the effect
 * places its holders, and each holder's AnimationEvent later switches its damage zone on.
 */
#include "weapons/volleys/StrikeSpawners.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "weapons/WeaponBase.h"
#include "weapons/zones/AnimationEvent.h"
#include "weapons/zones/TriggerRange.h"

namespace ember {

void AttackWeaponSpawnBase::OnFirstFrame() {
  if (particleHoler) particleHoler->SetActive(false);
  if (hitCollider) hitCollider->Owner().SetActive(false);
}

void StrikeSpawn::Effect_ObjectPooling() {
  if (!particleHoler || !hitCollider) return;
  Object* parent = objectPooling ? objectPooling.Get() : &Owner();
  for (int i = 0; i < effectObjectCount; ++i) {
    Object& holder = parent->Child("Holder");
    Object& look = GetWorld().Instantiate(*particleHoler, &holder);
    Object& zoneObject = GetWorld().Instantiate(hitCollider->Owner(), &holder);
    auto* zone = zoneObject.Get<TriggerRange>();
    zone->weapon = weaponBase;
    effectPool.push_back(holder);
    holder.SetPosition({0, 0});
    auto& strike = holder.Add<AnimationEvent>();
    strike.animator = look.GetInChildren<Animator>(true);
    strike.triggerRange = zone;
    look.SetActive(true);
    zoneObject.SetActive(false);
    holder.SetActive(false);
  }
}

Object& StrikeSpawn::ParticleHolderEffect() {
  Object& holder = *effectPool[size_t(effectCount)];
  holder.SetActive(true);
  currentHolder = holder;
  // Switched off even if an earlier strike still shows, so that the caller's SetActive(true) is a
  // new showing and restarts the animation.
  holder.SetActive(false);
  effectCount = (effectCount + 1) % std::max(int(effectPool.size()), 1);
  return holder;
}

void StrikeSpawn::TargetAttack() {
  if (effectPool.empty()) return;
  for (const Ref<Object>& target : targetTrList) {
    if (!target) continue;  // destroyed since it was collected
    Object& holder = ParticleHolderEffect();
    holder.SetPosition(target->Position());
    holder.SetActive(true);
  }
}

void TriggerSpawnWeaponBase::OnCreate() {
  if (!attackWeaponSpawnBase) return;
  // Set before copying, so each copy already knows the weapon when its own OnCreate hands it to
  // the zones.
  attackWeaponSpawnBase->weaponBase = weaponBase;
  Object* parent = objectPooling ? objectPooling.Get() : &Owner();
  for (int i = 0; i < effectObjectCount; ++i) {
    Object& made = GetWorld().Instantiate(attackWeaponSpawnBase->Owner(), parent);
    auto* effect = made.Get<AttackWeaponSpawnBase>();
    effect->weaponBase = weaponBase;
    effectPool.push_back(effect);
    made.SetPosition({0, 0});
    made.SetActive(false);
  }
  // Once detached, the pool neither moves nor hides with its former parent, so strikes outlast the
  // hiding of this area.
  if (Object* pool = objectPooling.Get()) pool->SetParent(nullptr);
}

void TriggerSpawnWeaponBase::OnEnable() {
  if (GameManager* gm = GameManager::instance.Get(); gm && weaponBase)
    weaponBase->firePlayer = gm->currentCenterCharacter;
  currentTime = 0;
  attackTargetList.clear();
  attackCount = 6;
  ParticleHolderEffect();
}

void TriggerSpawnWeaponBase::ParticleHolderEffect() {
  if (effectPool.empty()) return;
  AttackWeaponSpawnBase& effect = *effectPool[size_t(effectCount)];
  effect.Owner().SetActive(true);
  currentParticle = effect;
  effect.Owner().SetActive(false);
  // The effect strikes only this charge's enemies, not those of the charge it served ten strikes ago.
  effect.targetTrList.clear();
  effectCount = (effectCount + 1) % std::max(effectObjectCount, 1);
  // Covers a pool smaller than the configured count: with a count of 20 and 10 effects, 9 steps to
  // 10 and wraps to 0 here.
  if (effectCount >= int(effectPool.size())) effectCount = 0;
}

void TriggerSpawnWeaponBase::Collect(Collider& other) {
  if (!other.Owner().Get<Enemy>()) return;
  Object& target = other.Owner();
  if (std::any_of(attackTargetList.begin(), attackTargetList.end(), [&](const Ref<Object>& t) { return t == &target; }))
    return;
  // Destroyed enemies no longer count: with six listed and two of them gone, four remain and two
  // more may join.
  const auto listed =
      std::count_if(attackTargetList.begin(), attackTargetList.end(), [](const Ref<Object>& t) { return bool(t); });
  if (listed >= attackCount) return;
  attackTargetList.push_back(target);
  if (currentParticle) currentParticle->targetTrList.push_back(target);
}

void TriggerSpawnWeaponBase::OnFrame() {
  WeaponBase* weapon = weaponBase.Get();
  if (!weapon) return;
  if (Object* shooter = weapon->firePlayer.Get()) SetPosition(shooter->Position());
  // The check comes before the addition: a 1 s duration with 0.25 s frames adds five times and
  // strikes on the sixth frame.
  if (currentTime <= weapon->GetDurationTimeAttack()) {
    currentTime += GetWorld().GetTime().delta;
    return;
  }
  if (AttackWeaponSpawnBase* effect = currentParticle.Get()) {
    // Holders without a separate parent are the effect's children, so they show only while it is
    // active.
    effect->Owner().SetActive(true);
    effect->TargetAttack();
  }
  weapon->coolTimeCurrentTimer = 0;
  Owner().SetActive(false);
}

}  // namespace ember
