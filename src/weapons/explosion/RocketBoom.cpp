/*
 * Hits the enemies in a circle around this object once, calling GetDamage anew for each, so the
 * amounts can differ within one blast.
 */
#include "weapons/explosion/RocketBoom.h"

#include "enemies/Enemy.h"
#include "enemies/TargetSearch.h"
#include "engine/util/Numbers.h"
#include "weapons/WeaponBase.h"

namespace ember {

void RocketBoom::Boom() {
  if (!weapon) return;
  const float radius = weapon->GetRange() * 0.5f;
  for (Enemy* enemy : TargetSearch::EnemiesInCircle(GetWorld(), Position(), radius)) {
    const int damage = Truncate(weapon->GetDamage().first);
    if (enemy->Owner().ActiveInHierarchy()) enemy->TakeDamage(damage, platform::Color{1, 0, 0, 1});
  }
}

}  // namespace ember
