/*
 * Counts the shots of a weapon that shows nothing, and flies a particle to its target. Each frame
 * the particle steps closer until it lands, which switches it from isFireMissile to isNear; it
 * then rests and hides, and OnDisable clears the rest state.
 */
#include "weapons/prototypes/MissilePrototype.h"

#include <glm/geometric.hpp>

#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "weapons/launcher/Homing.h"

namespace ember {

Routine BasicProjectileWeapon::AttackProcess() {
  co_await NextFrame();
  (void)GetRange();
  ++firings;
}

void MissileParticle::OnFrame() {
  if (isFireMissile) GoTargetMissile();
  if (!isNear) return;
  if (glm::length(Position() - nextVector) > 0.00001f) return;  // moved off its landing place: it waits
  timer += GetWorld().GetTime().delta;
  // With frames of 0.04 s the timer passes 0.15 on the fourth, at 0.16.
  if (timer > kRest) Owner().SetActive(false);
}

void MissileParticle::GoTargetMissile() {
  // If the target vanishes, the particle flies on to its last known position.
  if (Object* target = targetTr.Get()) currentTargetVector3 = target->Position();
  const glm::vec2 from = Position();
  SetPosition(Homing::MoveTowards(from, currentTargetVector3, speed * GetWorld().GetTime().delta));
  // Uses the position before the step, because after arriving there would be no direction left to
  // face.
  Owner().SetRotation(Homing::DownFacing(from, currentTargetVector3));
  if (glm::length(Position() - currentTargetVector3) > kLanding) return;
  isFireMissile = false;
  targetTr.Reset();
  currentTargetVector3 = {0, 0};
  nextVector = Position();
  isNear = true;
}

void MissileParticle::OnDisable() {
  isNear = false;
  timer = 0;
}

void MissileTriggerRange::OnTriggerStay(Collider& other) { (void)other.Owner().Get<Enemy>(); }

}  // namespace ember
