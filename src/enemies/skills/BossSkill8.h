#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class EarthQuake;
class Enemy;

/// The quake: while a member is in range the boss winds up and stamps every 2 s, hurting whoever stands
/// inside the quake area round it at the strike.
class BossSkill8 : public Behaviour<BossSkill8> {
public:
  Ref<Enemy> enemy;
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> attackRange;  // the quake area template, carrying an EarthQuake
  Ref<EarthQuake> attack;   // the area in use
  float duration = 0.1f;
  float coolTime = 2;

  void Skill();

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }

private:
  Routine Attack();
};

}  // namespace ember
