#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// A tower's damage area. It blinks: shown for 3 s, hidden for 3 s, from its first showing; while shown,
/// every member inside takes twice the tower's attack on entering and once a second while it stays. A member
/// who steps out and back in gets a second burn alongside the first, so dancing on the edge costs double.
class TowerAttack : public Behaviour<TowerAttack> {
public:
  int damage = 100;
  bool isActivated = false;
  MemberList charList;
  float wait = 1;

  /// One blink: shows a hidden area, hides a shown one.
  void ActivateObject();

  void OnFirstFrame() override;
  /// A hidden area holds nobody: whoever stands there when it shows again enters afresh.
  void OnDisable() override { charList.Clear(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }
};

}  // namespace ember
