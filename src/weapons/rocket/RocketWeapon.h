#pragma once
#include <string>

#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class Body;
class RocketBoom;
class RocketSystem;

/// The rocket launcher: every cool-down one rocket flies at the nearest enemy in its area, or opposite the
/// aim, and explodes on the first enemy it touches or when its time runs out. The weapon holds the stats;
/// its system fires.
class RocketWeapon : public WeaponBehaviour<RocketWeapon, SystemWeapon> {
public:
  Ref<RocketSystem> rocketSystem;

protected:
  float RangeBonus() const override;
  float DamageBonus() const override;
};

/// Fires the rockets of its launcher.
class RocketSystem : public ProjectileSystem {
public:
  std::string boomSound = "explosion";
  float coolTime = 0;
  float speed = 10;
  float range = 0;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<RocketSystem>(*this); }

protected:
  float Cycle() override;
};

/// One pooled rocket: a direct hit on every enemy it touches, and one explosion per flight.
class RocketAttack : public Behaviour<RocketAttack> {
public:
  Ref<WeaponBase> weapon;
  Ref<RocketSystem> rocketSystem;
  bool isEnd = false;  // exploded; the rocket goes back to the pool once its explosion has faded
  Ref<Body> rb;
  Ref<Object> rocket;      // the flying rocket's look
  Ref<Object> boomEffect;  // the explosion's look, which hides itself
  Ref<RocketBoom> rocketBoom;

  void Shoot();
  void Boom();
  void OnTriggerEnter(Collider& other) override;
  void OnFrame() override;

private:
  Routine End();
};

}  // namespace ember
