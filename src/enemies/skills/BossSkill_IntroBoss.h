#pragma once
#include <vector>

#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class Bullet_IntroBoss;
class Enemy;

/// The intro boss's fan: while a member is in range it stands and, with no wind-up, fires five shots
/// 15 degrees apart at the nearest member every 0.3 s. The shots gather under one parent that the intro
/// story clears.
class BossSkill_IntroBoss : public Behaviour<BossSkill_IntroBoss> {
public:
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> bulletTemplate;  // carries a Bullet_IntroBoss
  std::vector<Ref<Bullet_IntroBoss>> activeBullets;
  float bulletSpeed = 5;
  float coolTime = 0.3f;
  int damage = 0;
  Ref<Enemy> enemy;
  float enemyMoveSpeed = 0;
  Ref<Object> bulletParent;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

private:
  Routine Attack();
  void Fire(Object& target);
};

}  // namespace ember
