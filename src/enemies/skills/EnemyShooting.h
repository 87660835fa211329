#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class Enemy;

/// Makes an enemy a ranged attacker: while a member is inside its range it stands and fires its one bullet at
/// the nearest member every few seconds. A boss winds up first; a boss without a bullet strikes instead.
/// Its contact damage becomes its shot's, so a shooter never hurts by touch.
class EnemyShooting : public Behaviour<EnemyShooting> {
public:
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> bulletTemplate;  // the one bullet, reused for every shot
  Ref<Object> nearestChar;
  float bulletSpeed = 2.8f;
  Ref<Enemy> enemy;
  float enemyMoveSpeed = 0;
  float coolTime = 3;
  float cool = 0;  // above 0, the pause in seconds instead

  void Shoot();
  /// At the shooter's death: its bullet, out in the battle's shared pool, goes 3 s later.
  void ReleaseBullet();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

private:
  Routine Attack();
  void Recall();
};

}  // namespace ember
