/*
 * Runs a shooting routine that takes fireballs from a pool and steers each until it touches an
 * enemy or nears its vanished target's last place. Cycle hands the target to Shoot; from then on
 * OnStep and OnTriggerEnter drive the fireball while isNowOn is set, and End hides it for reuse.
 * The system's awake_ flag is true while its routine runs and falls when a cycle finds no target.
 */
#include "weapons/fireball/FireBallWeapon.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/util/Numbers.h"

namespace ember {

void FireBallSystem::OnFirstFrame() {
  if (Object* parent = pool.Get()) parent->SetParent(nullptr);
  if (Object* made = attackTemplate.Get()) made->SetActive(false);
  started_ = true;
  Wake();
}

void FireBallSystem::OnParentChanged() {
  // Before the first frame there is no routine to replace; OnFirstFrame starts it.
  if (!started_) return;
  Stop(shooting_);
  awake_ = false;
  Wake();
}

void FireBallSystem::OnTriggerEnter(Collider& other) {
  ProjectileSystem::OnTriggerEnter(other);
  // Without the awake_ test, a second enemy coming in would start another routine beside the
  // running one.
  if (started_ && !awake_ && other.Owner().Get<Enemy>()) Wake();
}

void FireBallSystem::Wake() {
  awake_ = true;
  shooting_ = Start(StartShoot());
}

Routine FireBallSystem::StartShoot() {
  while (Owner().ActiveInHierarchy()) {
    const float wait = Cycle();
    if (wait < 0) {
      awake_ = false;
      co_return;
    }
    co_await Seconds(wait);
  }
}

float FireBallSystem::Cycle() {
  coolTime = weapon->GetCooldownTime();
  speed = weapon->GetProjectileSpeed();
  range = weapon->GetRange();
  Owner().SetLocalScale(glm::vec3(range, range, 1));  // the area grows with the range
  PlayEffectSound(weapon->effectSound, weapon->volume);
  Enemy* target = NearestEnemy();
  if (!target) return -1;
  Object& fireball = TakeFromPool([](const Object& candidate) {
    const auto* attack = candidate.Get<FireBallAttack>();
    return attack && !attack->isNowOn && !candidate.ActiveInHierarchy();
  });
  fireball.SetPosition(Position());
  fireball.SetActive(true);
  fireball.Get<FireBallAttack>()->Shoot(target->Owner());
  return coolTime;
}

void FireBallAttack::Shoot(Object& enemy) {
  target = enemy;
  vector = enemy.Position();
  isNowOn = true;
  // An enemy straight to the right gives an angle of 0 and a rotation of 90 degrees, which swings
  // the downward side to the right.
  const glm::vec2 toward = vector - Position();
  // The art points down: turn its foot toward the enemy.
  Owner().SetRotation(std::atan2(toward.y, toward.x) * 180.0f / 3.14159265f + 90.0f);
}

void FireBallAttack::OnStep() {
  if (!isNowOn || !weapon) return;
  const bool tracking = target && target->ActiveInHierarchy();
  if (tracking)
    vector = target->Position();  // kept every step, so a destroyed target leaves its place behind
  else
    target = nullptr;
  const glm::vec2 toward = vector - Position();
  const float distance = glm::length(toward);
  if (rb && distance > 1e-5f) rb->SetVelocity(toward / distance * weapon->GetProjectileSpeed());
  // While the target is active only a touch ends the flight; distance counts once it is gone.
  if (!tracking && distance < 1) End();
}

void FireBallAttack::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  // End clears isNowOn, so one shot damages one enemy even when it overlaps several.
  if (!enemy || !weapon || !isNowOn) return;
  enemy->TakeDamage(Truncate(weapon->GetDamage().first), platform::Color{1, 0, 0, 1});
  End();
}

void FireBallAttack::End() {
  if (rb) rb->SetVelocity({0, 0});
  Owner().SetActive(false);
  isNowOn = false;
}

}  // namespace ember
