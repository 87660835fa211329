#pragma once
#include <vector>

#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class Bullet;
class Enemy;

/// The stone fan: while a member is in range the boss stands and, after each wind-up, throws three stones
/// 15 degrees apart at the nearest member. The boss's harm rides on the stones.
class BossSkill2 : public Behaviour<BossSkill2> {
public:
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> bulletTemplate;
  Ref<Object> stonePool;
  std::vector<Ref<Bullet>> stones;
  float bulletSpeed = 5;
  float coolTime = 2;
  int damage = 0;
  Ref<Enemy> enemy;
  float enemyMoveSpeed = 0;
  Ref<Object> nearestChar;

  void Shoot();

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

private:
  Routine Attack();
};

}  // namespace ember
