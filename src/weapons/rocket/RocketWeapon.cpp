/*
 * Fires one pooled rocket per cycle and lets it explode once, on an enemy or when its flight time
 * is over. isEnd carries the state: Shoot clears it, Boom sets it, and the timer and the trigger
 * both test it before they call Boom. A spent rocket stays active until its explosion has gone,
 * then switches itself off, which frees it for the pool.
 */
#include "weapons/rocket/RocketWeapon.h"

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/util/Numbers.h"
#include "weapons/explosion/RocketBoom.h"

namespace ember {

float RocketWeapon::RangeBonus() const { return 1; }

float RocketWeapon::DamageBonus() const { return 1 + FiringSheet().plus_RocketGunAttackPer; }

float RocketSystem::Cycle() {
  coolTime = weapon->GetCooldownTime();
  speed = weapon->GetProjectileSpeed();
  range = weapon->GetRange();
  PlayEffectSound(weapon->effectSound, weapon->volume);
  Object& rocket = TakeFromPool([](const Object& candidate) {
    const auto* attack = candidate.Get<RocketAttack>();
    return attack && attack->isEnd && !candidate.ActiveInHierarchy();
  });
  const Enemy* target = NearestEnemy();
  const glm::vec2 aim = target ? target->Position() - Position() : AimWithoutTarget();
  rocket.SetPosition(Position());
  rocket.SetLocalScale(glm::vec3(range, range, 0));
  rocket.SetActive(true);
  Launch(rocket, aim, speed);
  rocket.Get<RocketAttack>()->Shoot();
  return coolTime;
}

void RocketAttack::Shoot() {
  isEnd = false;
  if (rocket) rocket->SetActive(true);
  if (boomEffect) boomEffect->SetActive(false);
  Start(End(), "Flight");
}

Routine RocketAttack::End() {
  co_await Seconds(weapon->GetDurationTimeAttack());
  if (!isEnd) Boom();
}

void RocketAttack::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  if (!enemy || !weapon) return;
  enemy->TakeDamage(Truncate(weapon->GetDamage().first));
  // The hit above lands before this test, so an enemy that touches a spent rocket is still hurt
  // but sets off no second explosion.
  if (!isEnd) Boom();
}

void RocketAttack::Boom() {
  isEnd = true;
  if (rocketSystem) PlayEffectSound(rocketSystem->boomSound, weapon ? weapon->volume : 0.5f);
  if (boomEffect) boomEffect->SetActive(true);
  if (rocketBoom) rocketBoom->Boom();
  if (rb) rb->SetVelocity({0, 0});
  // This hides the look alone. The owner stays active, because OnFrame has yet to see the
  // explosion out.
  if (rocket) rocket->SetActive(false);
}

void RocketAttack::OnFrame() {
  if (isEnd && (!boomEffect || !boomEffect->ActiveInHierarchy())) Owner().SetActive(false);
}

}  // namespace ember
