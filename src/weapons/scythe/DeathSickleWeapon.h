#pragma once
#include <glm/vec2.hpp>

#include "weapons/MoverWeapon.h"

namespace ember {

/// The sickle, a trial piece beside the scythe that grows with the scythe's passives. Its clock runs, but
/// its shot starts nothing: the pass routine that would show its blade is there for a template to start.
class DeathSickleWeapon : public MoverBehaviour<DeathSickleWeapon> {
public:
  Ref<Object> swordObject;
  Ref<Object> center;  // scaled to the range
  glm::vec2 direction{0, 0};
  glm::vec2 previousVector2{0, 0};
  glm::vec2 currentVector2{0, 0};

  void UpadeteRange();
  /// Shows the blade for one attack duration, aimed away from the stick, over `numberOfAttacks` passes.
  Routine AttackProcess();

protected:
  void Attack() override {}
  float RangeBonus() const override;
  float DamageBonus() const override;
};

/// The sickle's system and blade pieces: they hold nothing and do nothing yet.
class DeathSickleSystem : public Behaviour<DeathSickleSystem> {};
class DeathSickleAttack : public Behaviour<DeathSickleAttack> {};

}  // namespace ember
