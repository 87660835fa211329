/*
 * Fires a strike zone in step with its animation, and lets a lump of damage spend itself on one
 * target.
 */
#include "weapons/zones/AnimationEvent.h"

#include "enemies/IDamageable.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "weapons/zones/TriggerRange.h"

namespace ember {

void AnimationEvent::OnEnable() {
  // Holders are pooled, so the flag must clear for the next strike to fire.
  isOne = false;
  if (Animator* clips = animator.Get()) clips->Restart();
}

void AnimationEvent::OnFrame() {
  if (isOne || !animator || !triggerRange) return;
  if (animator->NormalizedTime() < kStrikeAt) return;
  isOne = true;
  triggerRange->Owner().SetActive(true);
}

void EnemyTakeDamage::OnFrame() {
  World& world = GetWorld();
  // Looks around on one frame in six, while the lifetime below runs down on the others too.
  if (world.GetTime().frame % 6 == 0) {
    for (Collider* collider : PhysicsWorld::Of(world).OverlapCircle(Position(), kReach)) {
      auto* target = collider->Owner().Get<IDamageable>();
      if (!target) continue;
      target->TakeDamage(damage);
      hitDetected = true;
      world.Destroy(Owner());
      return;
    }
  }
  ttl -= world.GetTime().delta;
  if (ttl < 0) world.Destroy(Owner());
}

}  // namespace ember
