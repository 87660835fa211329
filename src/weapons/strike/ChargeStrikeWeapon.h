#pragma once
#include <glm/vec2.hpp>

#include "weapons/MoverWeapon.h"

namespace ember {

class TriggerSpawnWeaponBase;

/// The shape of the weapons that charge for one cool-down and then hand over to their strike spawner, which
/// follows the leader, gathers up to six enemies for one attack duration and strikes them all at once; the
/// spawner's strike starts the next charge. The cool-down is read every frame, so passives act at once.
class ChargeStrikeWeapon : public MoverWeapon {
public:
  Ref<Object> center1;  // the strike area, scaled to the range
  Ref<TriggerSpawnWeaponBase> triggerSpawnWeapon;
  glm::vec2 previousVector2{0, 0};
  glm::vec2 currentVector2{0, 0};

  void OnFirstFrame() override;
  virtual void UpadeteRange() = 0;

protected:
  void Attack() override {}
  void FiringClockStep(float deltaTime) override;
};

/// The ice pick: spikes of ice burst up under the gathered enemies.
class IcePickWeapon : public ChargeStrikeWeapon {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<IcePickWeapon>(*this); }
  void UpadeteRange() override;

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override { return 1; }
};

/// The meteor strike: meteors fall on the gathered enemies. It grows with the cross blade's passives, and its
/// first card's damage share multiplies every later one.
class MeteorWeapon : public ChargeStrikeWeapon {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MeteorWeapon>(*this); }
  /// The area is its first size times the current range; an unchanged range changes nothing.
  void UpadeteRange() override;

protected:
  float RangeBonus() const override;
  float DamageBonus() const override;
};

}  // namespace ember
