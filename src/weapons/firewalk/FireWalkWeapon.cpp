/*
 * Lays a trail of pooled patches at the system's own position, in a routine that runs beside the
 * weapon's cycle. Cycle starts the trail and returns a wait that covers both trail and cool-down.
 */
#include "weapons/firewalk/FireWalkWeapon.h"

#include "enemies/EffectSound.h"
#include "weapons/volleys/ProjectileHolder.h"
#include "weapons/zones/EnemyTakeDotDamage.h"

namespace ember {

float FireWalkSystem::Cycle() {
  const float duration = weapon->GetDurationTimeAttack();
  Start(FireWalk(duration), "FireWalk");
  PlayEffectSound(weapon->effectSound, weapon->volume);
  return duration + weapon->GetCooldownTime();
}

Routine FireWalkSystem::FireWalk(float duration) {
  // A drop for every step that begins before the trail's time is over: 0, 0.3, 0.6 ... s.
  for (float at = 0; at < duration && Owner().ActiveInHierarchy(); at += kDropSeconds) {
    // With a duration of 1 s, drops fall at 0, 0.3, 0.6 and 0.9 s; the last still gets the full
    // duration as its limitTime.
    DropPatch(duration);
    co_await Seconds(kDropSeconds);
  }
}

void FireWalkSystem::DropPatch(float duration) {
  Object& patch = TakeFromPool([](const Object& made) { return !made.ActiveSelf(); });
  patch.SetPosition(Position());
  const float size = weapon->GetRange();
  patch.SetLocalScale(glm::vec2{size, size});
  if (auto* timer = patch.Get<AutoHideEffect>()) timer->limitTime = duration;
  patch.SetActive(true);
}

}  // namespace ember
