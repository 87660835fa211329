#pragma once
#include <vector>

#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"
#include "platform/Color.h"

namespace ember {

class Collider;
class SpriteRenderer;

/// One colour of a chess board: it sits on the parent of that colour's plates (whose colliders belong to the
/// parent's body) and burns every member standing on one of them, at once and then every second. Each plate
/// stepped onto starts a burn of its own, and none ends until the member stands on no plate of the colour,
/// so hopping from plate to plate hurts more and more often. Hiding the colour ends every burn.
class ChessPlate : public Behaviour<ChessPlate> {
public:
  MemberList charList;
  platform::Color color = platform::Color::White();  // the plates' own tint, restored after a burn
  std::vector<Ref<Collider>> colliderList;
  std::vector<Ref<SpriteRenderer>> spriteList;
  float wait = 1;
  int damage = 100;

  /// A hidden area holds nobody: whoever stands there when it shows again enters afresh.
  void OnDisable() override { charList.Clear(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }
};

}  // namespace ember
