#pragma once
#include <string>

#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// One falling rock of a shower: its mark warns where it will land, and at its clip's impact event every
/// member inside the mark is hit once.
class MeteorDamage : public Behaviour<MeteorDamage> {
public:
  int damage = 0;
  MemberList charList;
  std::string effectSound = "explosion";

  void Attack();
  void Disappear() { Owner().SetActive(false); }

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override { charList.Enter(other); }
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }
};

}  // namespace ember
