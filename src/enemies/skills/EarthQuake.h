#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// The quake area round a boss: at each strike every member inside takes one hit and the ground cracks.
class EarthQuake : public Behaviour<EarthQuake> {
public:
  int damage = 0;
  MemberList charList;
  Ref<Object> earthQuake;  // the crack effect, left on the ground where it struck

  void Attack();

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override { charList.Enter(other); }
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }
};

}  // namespace ember
