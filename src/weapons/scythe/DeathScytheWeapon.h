#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "platform/Color.h"
#include "weapons/MoverWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class DeathScytheAttack;
class DeathScytheSystem;
class ParticleSystem;

/// The reaper scythe's stats and passives; its system swings the blade.
class DeathScytheWeapon : public MoverBehaviour<DeathScytheWeapon> {
public:
  Ref<DeathScytheSystem> deathScytheSystem;

protected:
  void Attack() override {}
  float RangeBonus() const override;
  float DamageBonus() const override;
};

/// Swings the blade once per cool-down at the nearest enemy of its area, or away from the stick's aim,
/// scaled to the range.
class DeathScytheSystem : public ProjectileSystem {
public:
  Ref<DeathScytheAttack> scytheAttack;
  Ref<ParticleSystem> effect;
  glm::vec2 size{0, 0};
  float coolTime = 0;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<DeathScytheSystem>(*this); }

protected:
  float Cycle() override;
};

/// The blade: a hitbox shown for a fifth of a second per swing; every enemy it meets then takes one purple
/// hit. A swing asked for while one runs is dropped.
class DeathScytheAttack : public Behaviour<DeathScytheAttack> {
public:
  static constexpr float kSwingSeconds = 0.2f;
  static constexpr platform::Color kColor{0.6f, 0.12f, 0.94f, 1};
  Ref<WeaponBase> weaponBase;
  Ref<Object> attack;     // the hitbox
  Ref<Object> swingLook;  // shown anew at each swing; it outlasts the hitbox a little and hides itself
  RoutineHandle attackCo;

  void Attack();
  /// A carrier that falls mid-swing takes the swing with it: the blade is put away, so the next carrier's
  /// swings find it free.
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

private:
  Routine Swing();
};

}  // namespace ember
