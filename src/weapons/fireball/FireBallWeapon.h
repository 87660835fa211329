#pragma once
#include <glm/vec2.hpp>

#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class Body;
class FireBallSystem;

/// The fireball: while enemies stand in its area, one homing fireball per cool-down at the nearest of them.
/// No passive of its own strengthens it.
class FireBallWeapon : public WeaponBehaviour<FireBallWeapon, SystemWeapon> {
public:
  Ref<FireBallSystem> fireBallSystem;

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override { return 1; }
  float ProjectileCountBonus() const override { return 1; }
};

/// Sends the fireballs. Its routine sleeps while the area is empty and the next enemy to enter wakes it, so
/// an idle fireball weapon costs nothing.
class FireBallSystem : public ProjectileSystem {
public:
  float coolTime = 0, speed = 0, range = 0;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<FireBallSystem>(*this); }
  void OnFirstFrame() override;
  void OnParentChanged() override;
  void OnTriggerEnter(Collider& other) override;
  bool Sleeping() const { return !awake_; }

protected:
  /// One fireball at the nearest enemy; a negative wait when there is none, which puts the routine to sleep.
  float Cycle() override;

private:
  Routine StartShoot();
  void Wake();
  RoutineHandle shooting_;
  bool awake_ = false;
  bool started_ = false;
};

/// One pooled fireball: it steers at its target every step and burns the first enemy it touches. When its
/// target is gone it flies on to the target's last place and goes out there.
class FireBallAttack : public Behaviour<FireBallAttack> {
public:
  Ref<WeaponBase> weapon;
  Ref<Body> rb;  // set by the template, so even a fireball made for this shot flies at once
  Ref<Object> target;
  glm::vec2 vector{0, 0};  // where the target was at the last step
  bool isNowOn = false;

  void Shoot(Object& enemy);
  void End();
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
