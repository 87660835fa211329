#pragma once
#include <vector>

#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class Butter;
class Enemy;

/// The moth burst: while a member is in range the boss stands, winds up at the nearest member and then
/// throws ten fans of moths at it, a tenth of a second apart. The boss's harm rides on the moths.
class ButterAttack : public Behaviour<ButterAttack> {
public:
  Ref<Enemy> enemy;
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> nearestChar;
  Ref<Object> butterPool;
  Ref<Object> butterTemplate;
  std::vector<Ref<Butter>> butters;
  int count = 0;
  float coolTime = 0;
  float duration = 0;
  float speed = 10;
  int shootCount = 10;
  Ref<Object> warning;  // the spread of the coming burst, shown during the wind-up

  void Skill();
  void Shootbutter();

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

private:
  Routine StartShoot();
  Routine Attack();
  Butter* TakeButter();
};

}  // namespace ember
