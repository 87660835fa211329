/*
 * A cycle scales the system's object to the range, turns it along the aim and sets off one swing
 * with its sound and trail. The swing is a routine that opens the hitbox for a fixed time, and the
 * trigger deals the damage. attackCo works as the lock between swings: Attack fills it, and the
 * end of the swing or OnDisable empties it.
 */
#include "weapons/scythe/DeathScytheWeapon.h"

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/util/Numbers.h"
#include "weapons/Aiming.h"

namespace ember {

float DeathScytheWeapon::RangeBonus() const { return 1 + FiringSheet().plus_ReaperScytheRangePer; }
float DeathScytheWeapon::DamageBonus() const { return 1 + FiringSheet().plus_ReaperScytheAttackPer; }

float DeathScytheSystem::Cycle() {
  coolTime = weapon->GetCooldownTime();
  const float r = weapon->GetRange();
  size = {r, r};
  const Enemy* target = NearestEnemy();
  const glm::vec2 aim = target ? target->Position() - Position() : AimWithoutTarget();
  Owner().SetLocalScale({r, r, 1});
  if (ParticleSystem* trail = effect.Get()) trail->Owner().SetLocalScale({r, r, 1});
  Owner().SetRotation(Aiming::FacingAngle(aim));
  if (DeathScytheAttack* blade = scytheAttack.Get()) blade->Attack();
  PlayEffectSound(weapon->effectSound, weapon->volume);
  if (ParticleSystem* trail = effect.Get()) trail->Play();
  return coolTime;
}

void DeathScytheAttack::Attack() {
  if (attackCo) return;
  attackCo = Start(Swing());
}

Routine DeathScytheAttack::Swing() {
  if (Object* hitbox = attack.Get()) hitbox->SetActive(true);
  if (Object* look = swingLook.Get()) {
    // Off and on again, so the look starts anew even if it is still up from the last swing.
    look->SetActive(false);
    look->SetActive(true);
    if (auto* sweep = look->Get<Animator>()) sweep->Restart();
  }
  co_await Seconds(kSwingSeconds);
  if (Object* hitbox = attack.Get()) hitbox->SetActive(false);
  // Attack starts nothing while this handle is set, so the routine empties it as its last act.
  attackCo = {};
}

void DeathScytheAttack::OnDisable() {
  // A stopped swing doesn't reach its own closing lines, so the handle and the hitbox are reset
  // here in its place.
  Stop(attackCo);
  attackCo = {};
  if (Object* hitbox = attack.Get()) hitbox->SetActive(false);
}

void DeathScytheAttack::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  WeaponBase* weapon = weaponBase.Get();
  if (!enemy || !weapon) return;
  enemy->TakeDamage(Truncate(weapon->GetDamage().first), kColor);
}

}  // namespace ember
