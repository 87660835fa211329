#pragma once
#include <glm/vec2.hpp>

#include "weapons/WeaponBase.h"

namespace ember {

class PlayerMove;

/// A thrown thing: it flies straight at a fixed speed, looks round itself for something to hurt only on every
/// sixth frame, hurts the first one it finds with the damage fixed when it was thrown and is gone; with no hit
/// it is gone after its time.
class ThrownProjectile : public Component {
public:
  static constexpr int kHitFrames = 6;
  static constexpr float kReach = 0.7f;

  glm::vec2 direction{0, 0};
  float speed = 8;  // units per second, the template's
  int damage = 5;
  float ttl = 6;  // seconds left
  bool hitDetected = false;
  float spin = 0;  // degrees per second of the picture, child 0

  void OnFirstFrame() override;
  void OnFrame() override;
  /// Flies opposite the joystick's aim, or left without one.
  void SetDirection01();

private:
  void Hit();
};

/// A group of balls in a line across its flight; it hits only through its centre and goes with its first hit.
class ThrowingBallProjectile final : public ThrownProjectile {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ThrowingBallProjectile>(*this); }
  /// Turns the group so that its line stands across its flight.
  void Update_LookRotation();
};

/// One knife that flies and hits on its own.
class ThrowingShurikenProjectile final : public ThrownProjectile {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ThrowingShurikenProjectile>(*this); }
};

/// Throws a line of balls across the aim, one roll of damage for the whole group. A card weapon.
class ThrowingBallWeapon : public WeaponBehaviour<ThrowingBallWeapon> {
public:
  Ref<PlayerMove> playerMove;
  Ref<Object> weaponPrefab;  // the group; child 0 is the ball
  float spread = 0.5f;

  void OnCreate() override;

protected:
  void Attack() override;
  float RangeBonus() const override { return 1; }
  /// No passive of its own; 1 so that its hits carry the carrier's attack.
  float DamageBonus() const override { return 1; }
  bool IsBasicWeapon() const override { return false; }
};

/// Throws knives stacked one above the other, each with a roll of its own. A member's starting attack.
class ThrowingShurikenWeapon : public WeaponBehaviour<ThrowingShurikenWeapon> {
public:
  Ref<PlayerMove> playerMove;
  Ref<Object> knifePrefab;
  float spread = 0.5f;

  void OnCreate() override;
  /// Where knife i of n stands above or below the thrower: along the world's vertical, whatever the aim.
  static float OffsetOf(int i, int n, float spread);

protected:
  void Attack() override;
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override { return 1; }
  bool IsBasicWeapon() const override { return true; }
};

}  // namespace ember
