#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class Collider;
class Enemy;

/// The hit that a swing deals to each member inside its cone while its collider is on.
class BossSkill9_Damage : public Behaviour<BossSkill9_Damage> {
public:
  int damage = 0;
  void OnTriggerEnter(Collider& other) override;
};

/// The swing: while a member is in range the boss winds up with its cone marked towards the member the
/// camera follows, then sweeps it; whoever is inside the cone in the first tenth of a second is hit once.
class BossSkill9 : public Behaviour<BossSkill9> {
public:
  Ref<Enemy> enemy;
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> attack;   // the swing; its first child is the sweep effect, and it holds the damage cone
  Ref<Object> warning;  // the cone shown during the wind-up
  Ref<BossSkill9_Damage> attackRange;
  float effectOriginalRotation = 0;
  float attackTime = 0.1f;
  float duration = 0.9f;
  float coolTime = 2;

  void Skill();

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }

private:
  Routine Attack();
  Routine Swing();
  float AimAngle() const;
};

}  // namespace ember
