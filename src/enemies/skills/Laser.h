#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// A boss's beam: every member inside takes the boss's damage on entering and once a second while it stays.
class Laser : public Behaviour<Laser> {
public:
  int damage = 100;
  MemberList charList;
  float wait = 1;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

private:
  Routine Burn(Ref<Object> member);
};

}  // namespace ember
