#pragma once
#include <glm/vec2.hpp>

#include "weapons/WeaponBase.h"

namespace ember {

class PlayerMove;

/// The sickle, a trial piece beside the scythe that grows with the scythe's passives. Its clock runs, but
/// its shot starts nothing: the pass routine that would show its blade is there for a template to start.
class DeathSickleWeapon : public WeaponBehaviour<DeathSickleWeapon> {
public:
  Ref<Object> swordObject;
  Ref<Object> center;  // scaled to the range
  Ref<PlayerMove> playerMove;
  glm::vec2 direction{0, 0};
  glm::vec2 previousVector2{0, 0};
  glm::vec2 currentVector2{0, 0};
  bool isEndDuration = true;

  void OnCreate() override;
  void UpadeteRange();
  /// Shows the blade for one attack duration, aimed away from the stick, over `numberOfAttacks` passes.
  Routine AttackProcess();

protected:
  void Attack() override {}
  float RangeBonus() const override;
  float DamageBonus() const override;
  bool IsBasicWeapon() const override { return false; }
  bool GetEndDuration() const override { return isEndDuration; }
};

/// The sickle's system and blade pieces: they hold nothing and do nothing yet.
class DeathSickleSystem : public Behaviour<DeathSickleSystem> {};
class DeathSickleAttack : public Behaviour<DeathSickleAttack> {};

}  // namespace ember
