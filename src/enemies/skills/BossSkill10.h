#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class Enemy;

/// The rooting circle: while a member is in range the boss winds up and lays a magic circle under the member
/// the camera follows; whoever is still inside after 3 s roots the whole team for 2 s.
class BossSkill10 : public Behaviour<BossSkill10> {
public:
  Ref<Enemy> enemy;
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> magicCircle;  // carries the Snare
  float wait = 3;
  float coolTime = 6;

  void Skill() { Start(DoSkill(), "DoSkill"); }

  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }

private:
  Routine Attack();
  Routine DoSkill();
};

}  // namespace ember
