#pragma once
#include <vector>

#include "weapons/WeaponBase.h"

namespace ember {

class ProjectileHolder;
class TriggerRange;

/// The basic weapons that fire a volley: a line of shots across the aim, carried straight ahead by the
/// volley's holder. The rocket fire shoots from the leader with the leader's sheet, scales the volley and its
/// explosions to the range and sounds; the plain volley fires from its own carrier as its template stands.
class VolleyWeapon : public WeaponBase {
public:
  Ref<Object> weaponPrefab;  // the volley: a ProjectileHolder at its root, the shot template as child 0
  float spread = 0.5f;
  Ref<ProjectileHolder> projectileHolder;
  Ref<TriggerRange> triggerMissile;  // the rocket's zone, whose follow-up is the explosion
  Ref<Object> hitCollider;           // the explosion zone's template
  Ref<Object> currentMissile;

  void OnCreate() override;
  /// Explodes the last volley where its rocket zone stands, and hides it.
  void TimerRocketBomb();
  /// The local offset of shot i of n across the line.
  static float OffsetOf(int i, int n, float spread);

protected:
  void Attack() override { Start(AttackProcess()); }
  bool IsBasicWeapon() const override { return true; }
  /// The rocket fire: from the leader, scaled to the range, with sound.
  virtual bool FiresFromLeader() const = 0;

private:
  Routine AttackProcess();
  void UpadeteRange();
  Object& TakeVolley();
  std::vector<Ref<Object>> volleys_;  // this weapon's volleys, hidden between their flights
};

/// The leader's rocket volley: a line of rockets that explode on what they touch.
class RocketFireWeapon : public VolleyWeapon {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<RocketFireWeapon>(*this); }

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override;
  bool FiresFromLeader() const override { return true; }
};

/// A member's own plain volley.
class BasicType1Weapon : public VolleyWeapon {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BasicType1Weapon>(*this); }

protected:
  float RangeBonus() const override { return 1; }
  // The neutral bonus: with none the volley's every hit would come to the enemy's minimum of 1.
  float DamageBonus() const override { return 1; }
  bool FiresFromLeader() const override { return false; }
};

/// A basic weapon whose clock runs but whose shot does nothing: what the whip does comes from the zones of
/// its template.
class WhipWeapon : public WeaponBehaviour<WhipWeapon> {
public:
  glm::vec2 attackSize{4, 2};

protected:
  void Attack() override {}
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override { return 1; }
  bool IsBasicWeapon() const override { return true; }
};

}  // namespace ember
