#pragma once
#include <vector>

#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class IcicleSystem;

/// The icicle ring: icicles drop one after another, 0.2 s apart, on eight points of a ring round the
/// carrier, going round from the top counter-clockwise and carrying on where the last cycle stopped.
class IcicleWeapon : public WeaponBehaviour<IcicleWeapon, SystemWeapon> {
public:
  Ref<IcicleSystem> icicleSystem;

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;
  void FiringClockStep(float) override {}
};

/// Drops the icicles. The ring's size comes from its template, not from the weapon's range.
class IcicleSystem : public ProjectileSystem {
public:
  static constexpr int kPoints = 8;
  static constexpr float kDropGap = 0.2f;
  Ref<Object> range;        // its horizontal scale is the ring's diameter
  Ref<Object> attackPoint;  // the ring's centre
  std::vector<Ref<Object>> attackPointList;
  float breadth = 0;
  int attackNum = 0;  // the next drop point

  std::unique_ptr<Component> Clone() const override { return std::make_unique<IcicleSystem>(*this); }
  void OnFirstFrame() override;
  /// The eight drop points, moving with the carrier: point 0 straight above the centre, then on round.
  void SetPoint();
  /// Drops one icicle on the next point.
  void DropNext();

protected:
  float Cycle() override;
};

/// One pooled icicle. Its animation falls, calls `Attack` at the impact and `Disappear` at its end.
class IcicleAttack : public Behaviour<IcicleAttack> {
public:
  Ref<WeaponBase> weaponBase;
  std::vector<Ref<Enemy>> enemyList;  // inside its area
  Ref<Object> effect;                 // the impact's look

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// The impact: one damage roll for every enemy in the area.
  void Attack();
  void Disappear();
};

}  // namespace ember
