#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class Body;
class RhinoSystem;

/// The rhino stampede: every cool-down a herd of rhinos runs across the screen from beyond one side edge,
/// trampling every enemy in its way, while the screen shakes.
class RhinoWeapon : public WeaponBehaviour<RhinoWeapon, SystemWeapon> {
public:
  Ref<RhinoSystem> rhinoSystem;

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;
  void FiringClockStep(float) override {}
};

/// Sends the herds. The herd runs the way the team faces, at one random height, stacked one range apart.
class RhinoSystem : public ProjectileSystem {
public:
  Ref<Object> ShakeEffect;  // hides itself when its shake is over
  bool isLeft = false;
  int count = 0;
  float range = 0, speed = 0, duration = 0, coolTime = 0;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<RhinoSystem>(*this); }
  void OnCreate() override;
  /// Where rhino i of a herd starts, from the edge point at the herd's height: stacked downward from a start
  /// in the upper half of the view, upward from one in the lower half.
  static glm::vec2 StartOf(int i, glm::vec2 edge, float range, bool upperHalf, bool runsLeft);

protected:
  float Cycle() override;

private:
  bool RunsLeft() const;
};

/// One pooled rhino: it runs straight on for its time, hitting every enemy it enters.
class RhinoAttack : public Behaviour<RhinoAttack> {
public:
  Ref<WeaponBase> weaponBase;
  Ref<Body> rb;  // set by the template, so even a rhino made for this herd runs at once
  Ref<Object> sprite;
  glm::vec3 leftScale{1, 1, 1}, rightScale{-1, 1, 1};
  bool isEnd = true;

  void OnCreate() override;
  void GoAttack(glm::vec2 dir, float speed);
  void OnTriggerEnter(Collider& other) override;

private:
  Routine End();
};

/// Shakes the battle's camera for a moment, then hides itself.
class ScreenShake : public Behaviour<ScreenShake> {
public:
  float seconds = 0.35f;
  float strength = 0.18f;  // world units

  void OnEnable() override;
  /// Puts the camera back where it rests, also when a new shake cuts this one short.
  void OnDisable() override;

private:
  Routine Shake();
  glm::vec2 rest_{0, 0};
  bool shaking_ = false;
};

}  // namespace ember
