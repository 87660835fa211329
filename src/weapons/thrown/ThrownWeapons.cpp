/*
 * Launches thrown projectiles and flies them until a hit or a timeout. A weapon's Attack copies
 * its prefab, sets direction and damage on the copy and then activates it; from there the
 * projectile moves itself and probes a circle round its position for an IDamageable. The ball
 * weapon puts a line of balls under one flight component, while the knife weapon gives each knife
 * its own.
 */
#include "weapons/thrown/ThrownWeapons.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "battle/PlayerMove.h"
#include "enemies/BattleLinks.h"
#include "enemies/EffectSound.h"
#include "enemies/IDamageable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/util/Numbers.h"
#include "weapons/basic/VolleyWeapon.h"

namespace ember {

void ThrownProjectile::OnFirstFrame() {
  if (glm::length(direction) < 1e-6f) direction = {-1, 0};
}

void ThrownProjectile::SetDirection01() {
  auto* state = BattleLink<EnemyBattleState>(GetWorld());
  const glm::vec2 aim = state ? -state->AttackWeaponDir() : glm::vec2{0, 0};
  // The length is tested first because normalising a zero vector would divide by zero. A stick
  // held at (0, 2) gives a flight of (0, -1).
  direction = glm::length(aim) > 1e-6f ? glm::normalize(aim) : glm::vec2{-1, 0};
}

void ThrownProjectile::OnFrame() {
  const float delta = GetWorld().GetTime().delta;
  SetPosition(Position() + direction * speed * delta);
  if (spin != 0 && Owner().ChildCount() > 0) {
    Object& look = Owner().ChildAt(0);
    look.SetLocalRotation(look.LocalRotation() + spin * delta);
  }
  // At the default speed of 8 and 60 frames a second, six frames cover 0.8 units, less than the
  // probe's width of 1.4, so successive probes overlap. Raising the speed or kHitFrames can open
  // gaps.
  if (GetWorld().GetTime().frame % kHitFrames == 0) Hit();
  // After a hit the object has already been given to Destroy, so the time-out below must not do it
  // again.
  if (hitDetected) return;
  ttl -= delta;
  if (ttl < 0) GetWorld().Destroy(Owner());
}

void ThrownProjectile::Hit() {
  for (Collider* collider : PhysicsWorld::Of(GetWorld()).OverlapCircle(Position(), kReach)) {
    IDamageable* victim = collider->Owner().Get<IDamageable>();
    if (!victim) continue;
    victim->TakeDamage(damage);  // the victim shows the number
    hitDetected = true;
    GetWorld().Destroy(Owner());
    return;
  }
}

void ThrowingBallProjectile::Update_LookRotation() {
  // Flight to the left gives 180 - 180 = 0, so a group thrown left keeps its unturned pose; flight
  // straight up gives 90 - 180 = -90.
  Owner().SetRotation(std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f - 180.0f);
}

void ThrowingBallWeapon::OnCreate() {
  WeaponBase::OnCreate();
  playerMove = Owner().GetInParent<PlayerMove>(true);
  firePlayer = playerMove ? &playerMove->Owner() : nullptr;
}

void ThrowingBallWeapon::Attack() {
  Object* prefab = weaponPrefab.Get();
  if (!prefab || prefab->ChildCount() == 0) return;
  Object& group = GetWorld().Instantiate(*prefab, nullptr);
  Object& ball = group.ChildAt(0);
  // Child 0 serves as the hidden template, so the group shows exactly numberOfAttacks copies of
  // it.
  ball.SetActive(false);
  const int count = weaponStats.numberOfAttacks;
  for (int i = 0; i < count; ++i) {
    Object& made = GetWorld().Instantiate(ball, &group);
    made.SetLocalPosition({0, VolleyWeapon::OffsetOf(i, count, spread)});
    made.SetActive(true);
  }
  group.SetPosition(playerMove ? playerMove->Position() : Position());
  if (auto* flight = group.Get<ThrowingBallProjectile>()) {
    flight->SetDirection01();
    flight->Update_LookRotation();
    flight->damage = Truncate(GetDamage().first);
  }
  group.SetActive(true);
  PlayEffectSound(effectSound, volume);
}

void ThrowingShurikenWeapon::OnCreate() {
  WeaponBase::OnCreate();
  playerMove = Owner().GetInParent<PlayerMove>(true);
  firePlayer = playerMove ? &playerMove->Owner() : nullptr;
}

float ThrowingShurikenWeapon::OffsetOf(int i, int n, float spread) { return VolleyWeapon::OffsetOf(i, n, spread); }

void ThrowingShurikenWeapon::Attack() {
  Object* prefab = knifePrefab.Get();
  if (!prefab) return;
  const int count = weaponStats.numberOfAttacks;
  for (int i = 0; i < count; ++i) {
    Object& knife = GetWorld().Instantiate(*prefab, nullptr);
    knife.SetPosition(Position() + glm::vec2{0, OffsetOf(i, count, spread)});
    if (auto* flight = knife.Get<ThrowingShurikenProjectile>()) {
      flight->SetDirection01();
      flight->damage = Truncate(GetDamage().first);
    }
    knife.SetActive(true);
  }
  PlayEffectSound(effectSound, volume);
}

}  // namespace ember
