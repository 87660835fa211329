#pragma once
#include "weapons/area/AreaPassWeapon.h"

namespace ember {

/// The blight pool: a poisonous round patch under its carrier; busy until its last pass is over.
class AddictionZoneWeapon : public AreaPassWeapon {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<AddictionZoneWeapon>(*this); }

protected:
  Manner Style() const override { return {}; }
  float RangeBonus() const override;
  float DamageBonus() const override;
};

/// The cross blade: a turning cross of blades round its carrier, as strong and as wide as the leader of the
/// moment makes it. Silent: its blades sound as they cut.
class CrossWeapon : public AreaPassWeapon {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CrossWeapon>(*this); }

protected:
  Manner Style() const override {
    return {.sound = false, .fromLeader = true, .animate = true, .freeAfterFirst = true};
  }
  float RangeBonus() const override;
  float DamageBonus() const override;
};

/// The light sword: a blade that sweeps round its carrier, as long as the range.
class LightSwordWeapon : public AreaPassWeapon {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LightSwordWeapon>(*this); }
  void UpadeteRange() override;

protected:
  Manner Style() const override { return {.animate = true, .freeAfterFirst = true}; }
  float RangeBonus() const override;
  float DamageBonus() const override;
};

/// The sun lance: a beam as long as the range that points away from the stick's aim while it shines, or
/// along the rival's walk when the rival carries it.
class LaserWeapon : public AreaPassWeapon {
public:
  static constexpr const char* kAiming = "LookRotationProcess";

  std::unique_ptr<Component> Clone() const override { return std::make_unique<LaserWeapon>(*this); }
  void UpadeteRange() override;
  /// Turns the weapon so that its left axis points along `direction`.
  void Update_LookRotation();

protected:
  Manner Style() const override { return {.freeAfterFirst = true}; }
  float RangeBonus() const override;
  float DamageBonus() const override;
  void OnPassStart() override;
  void OnPassEnd() override { Stop(kAiming); }

private:
  Routine LookRotationProcess();
};

}  // namespace ember
