/*
 * Moves projectiles for a duration read from their weapon, and hides timed effects that notify
 * listeners as they are enabled and disabled. Both deactivate their object instead of destroying
 * it, and enabling it again restarts the time.
 */
#include "weapons/volleys/ProjectileHolder.h"

#include "weapons/WeaponBase.h"
#include "weapons/zones/TriggerRange.h"

namespace ember {

void ProjectileHolder::OnEnable() {
  if (!weaponBase) return;
  ttl = weaponBase->GetDurationTimeAttack();
  speed = weaponBase->GetProjectileSpeed();
}

void ProjectileHolder::OnFirstFrame() {
  // Reads the stats again, in case weaponBase was assigned after the first enable.
  OnEnable();
  if (direction == glm::vec2{0, 0}) direction = {-1, 0};
}

void ProjectileHolder::OnFrame() {
  const float deltaTime = GetWorld().GetTime().delta;
  SetPosition(Position() + direction * speed * deltaTime);
  ttl -= deltaTime;
  if (ttl >= 0) return;
  Owner().SetActive(false);
  // The listeners are copied first, so one may change endDurationEvent while they run.
  if (triggerRange && triggerRange->Owner().ActiveSelf())
    for (const auto& event : std::vector<std::function<void()>>(endDurationEvent)) event();
}

void AutoHideEffect::OnEnable() {
  for (const auto& event : enableEvent) event();
  currentTime = 0;
}

void AutoHideEffect::OnDisable() {
  for (const auto& event : disableEvent) event();
}

void AutoHideEffect::OnFrame() {
  if (currentTime <= limitTime) {
    currentTime += GetWorld().GetTime().delta;
    return;
  }
  Owner().SetActive(false);
}

}  // namespace ember
