#pragma once
#include "weapons/projectile/ProjectileSystem.h"
#include "weapons/skills/ShellWeapon.h"

namespace ember {

class EnemyTakeDotDamage;

/// The fire walk's stats; its system drops the burning trail.
class FireWalkWeapon : public WeaponBehaviour<FireWalkWeapon, ShellWeapon> {};

/// After each cool-down, for the weapon's duration, drops a burning patch at the carrier's feet every 0.3 s.
/// The patches belong to one burn zone that stays where they lie; each patch times its own going out, so a
/// trail burns down on time even after its carrier has fallen.
class FireWalkSystem : public ProjectileSystem {
public:
  static constexpr float kDropSeconds = 0.3f;

  Ref<EnemyTakeDotDamage> fireWalk;  // the burn zone, the pool's object

  std::unique_ptr<Component> Clone() const override { return std::make_unique<FireWalkSystem>(*this); }

protected:
  /// Starts a trail; the next comes one duration and one cool-down later.
  float Cycle() override;

private:
  Routine FireWalk(float duration);
  void DropPatch(float duration);
};

}  // namespace ember
