#pragma once
#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class Body;
class DualPistolSystem;

/// The dual pistols: every cool-down a burst of five volleys, each a row of parallel bullets at the nearest
/// enemy in the area or opposite the aim. The weapon holds the stats; its system fires.
class DualPistolsWeapon : public WeaponBehaviour<DualPistolsWeapon, SystemWeapon> {
public:
  Ref<DualPistolSystem> dualPistolSystem;

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;
};

/// Fires the bursts of the dual pistols.
class DualPistolSystem : public ProjectileSystem {
public:
  static constexpr int kVolleys = 5;
  static constexpr float kVolleyGap = 0.07f;
  static constexpr float kLaneGap = 0.4f;
  int count = 0;
  float coolTime = 0, duration = 0, speed = 10;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<DualPistolSystem>(*this); }
  /// One volley: `count` bullets side by side, aimed afresh.
  void ShootBullet();
  /// The sideways offset of lane i of n, centred on the line of fire.
  static float LaneOffset(int i, int n) { return kLaneGap * float(i) - kLaneGap * 0.5f * float(n - 1); }

protected:
  float Cycle() override;
};

/// One pooled bullet: it stops at the first enemy it hits, or when its time is up.
class DualPistolBullet : public Behaviour<DualPistolBullet> {
public:
  Ref<Object> bulletPoint;  // carries the art and the trigger, offset sideways into the bullet's lane
  Ref<Body> rb;             // set by the template, so even a bullet made for this volley flies at once
  Ref<WeaponBase> weapon;
  float duration = 1;
  bool isEnd = true;

  void Shoot();
  void End();
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
