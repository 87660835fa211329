#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class Enemy;

/// The tracking beam: while a member is in range the boss winds up, a line marks where the beam will lie,
/// and at the strike the beam burns along it for the rest of 3 s, turning slowly after its target; then it
/// rests for 1 s. A boss that has just come ignores the team for 2 s.
class Boss6Laser : public Behaviour<Boss6Laser> {
public:
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> laser;    // the beam's pivot; the beam lies along its +x
  Ref<Object> warning;  // the line shown along the beam's path during the wind-up
  Ref<Object> nearestChar;
  float duration = 3;
  float coolTime = 1;
  Ref<Enemy> enemy;
  float rotationSpeed = 1;

  void Skill();
  void OnRange();

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }

private:
  Routine Attack();
  void OffRange();
  float AngleToTarget(const Object& from) const;
};

}  // namespace ember
