#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// A statue's turret. It wakes 3 s after it first stands; from then on, while any member is in its range,
/// it fires one bullet every 3 s at the nearest, carrying the statue's attack. An empty range stops it and
/// the next member to enter starts it again at once.
class StatueAttack : public Behaviour<StatueAttack> {
public:
  RoutineHandle StartAttack;
  MemberList charList;
  Ref<Object> bulletPrefab;  // a hidden child with a Bullet and a body
  Ref<Object> nearestChar;
  float bulletSpeed = 6;
  int damage = 0;
  float coolTime = 3;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }

private:
  Routine Fire();
  void Shoot(Object& target);
};

}  // namespace ember
