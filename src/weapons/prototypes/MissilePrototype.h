#pragma once
#include <glm/vec2.hpp>

#include "weapons/MoverWeapon.h"

namespace ember {

/// An unfinished missile weapon: its clock fires every cool-down and works out its range, and shows nothing.
class BasicProjectileWeapon : public MoverBehaviour<BasicProjectileWeapon> {
public:
  Ref<Object> missileSystem;
  int firings = 0;  // shots so far

protected:
  void Attack() override { Start(AttackProcess()); }
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override { return 1; }

private:
  Routine AttackProcess();
};

/// A homing particle of the unfinished weapon: given a target, it lands on it, rests there 0.15 s and goes.
class MissileParticle : public Behaviour<MissileParticle> {
public:
  static constexpr float kLanding = 0.02f;
  static constexpr float kRest = 0.15f;
  Ref<Object> targetTr;
  bool isFireMissile = false;
  float speed = 1;
  Ref<Object> missileSystem;
  Ref<Object> enemyHitFx;
  glm::vec2 nextVector{0, 0};
  float timer = 0;
  bool isNear = false;
  glm::vec2 currentTargetVector3{0, 0};

  void OnFrame() override;
  void OnDisable() override;
  void GoTargetMissile();
};

/// The unfinished weapon's area: it looks at what is inside and does nothing with it.
class MissileTriggerRange : public Behaviour<MissileTriggerRange> {
public:
  Ref<Object> missileSystem;

  void OnTriggerStay(Collider& other) override;
  void FollowTarget(Object&) {}
};

}  // namespace ember
