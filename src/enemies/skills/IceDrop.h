#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// One ice drop of a boss's ice fall: its mark shows where it lands, and at its clip's impact event every
/// member inside the mark is hit once and a ring of frost shows for 2 s.
class IceDrop : public Behaviour<IceDrop> {
public:
  int damage = 0;
  MemberList charList;
  Ref<Object> iceRing;

  void Damage();

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override { charList.Enter(other); }
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }
};

}  // namespace ember
