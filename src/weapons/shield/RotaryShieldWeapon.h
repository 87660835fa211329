#pragma once
#include <vector>

#include "weapons/SystemWeapon.h"

namespace ember {

class RotaryShieldSystem;

/// The rotary shield: a ring of shield pieces that turns round its carrier for a while, then rests for a
/// while, for the whole battle. Its system drives the cycle; the base clock stays off.
class RotaryShieldWeapon : public WeaponBehaviour<RotaryShieldWeapon, SystemWeapon> {
public:
  Ref<RotaryShieldSystem> rotaryShieldSystem;

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;
  void FiringClockStep(float) override {}
};

/// Switches the ring on and off by delayed calls and rebuilds it from the weapon's stats at every start, so a
/// level-up shows at the next turn. The pieces hurt through the damage zones of their template.
class RotaryShieldSystem : public Behaviour<RotaryShieldSystem> {
public:
  Ref<RotaryShieldWeapon> rotaryShieldWeapon;
  Ref<Object> rotary;           // turns; shown while the ring is on
  Ref<Object> shieldLegPrefab;  // a pivot whose child 0 is the piece
  std::vector<Ref<Object>> shieldLegList;
  bool isNowAttack = false;
  int shieldCount = 0;
  float shieldRange = 0;
  float rotationSpeed = 0;  // degrees per second
  float duration = 0, coolTime = 0;

  void OnCreate() override;
  void OnFirstFrame() override { OnAttack(); }
  void OnFrame() override;
  void OnAttack();
  void OffAttack();
  /// The ring of the current count and radius: pieces evenly round the pivot, the first straight above.
  void createLegs();
};

}  // namespace ember
