#pragma once
#include <glm/vec2.hpp>

#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class Body;
class BoomerangSystem;

/// The boomerang: every cool-down a volley of boomerangs in random directions that bounce off the edges of
/// the screen and cut through every enemy they pass until their time is up.
class BoomerangWeapon : public WeaponBehaviour<BoomerangWeapon, SystemWeapon> {
public:
  Ref<BoomerangSystem> boomerangSystem;

protected:
  float RangeBonus() const override { return 0; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;
};

/// Throws the boomerangs on a repeating call whose interval is the cool-down of the moment the weapon came:
/// it neither aims nor restarts when the weapons change hands.
class BoomerangSystem : public ProjectileSystem {
public:
  int count = 0;
  float duration = 0;
  float coolTime = 0;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoomerangSystem>(*this); }
  void OnFirstFrame() override;
  void OnParentChanged() override {}
  /// One volley, each boomerang from the system's position.
  void ShootBommerang();

protected:
  float Cycle() override;
};

/// One pooled boomerang: a fixed speed, a turn at each edge of the screen it crosses outward, a hit on every
/// enemy it enters.
class BoomerangAttack : public Behaviour<BoomerangAttack> {
public:
  Ref<Body> rb;  // set by the template, so even a boomerang made for this volley flies at once
  Ref<WeaponBase> weapon;
  Ref<Object> look;  // spins while it flies
  glm::vec2 direction{0, 0};
  float previousPositionX = 0, previousPositionY = 0;
  float duration = 1;
  float speed = 10;
  float spin = 720;  // degrees per second of the look

  /// A uniformly drawn direction of unit length, or zero when the draw lands on the centre.
  static glm::vec2 GetRandomDirection();
  void Shoot();
  void End();
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  /// Turns the direction back at each edge of `view` that the boomerang is past and still moving away from.
  static glm::vec2 Bounced(glm::vec2 direction, glm::vec2 at, glm::vec2 previous, glm::vec2 viewMin, glm::vec2 viewMax);
};

}  // namespace ember
