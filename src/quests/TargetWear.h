#pragma once
#include <string>

#include "engine/scene/World.h"

namespace ember {

class Enemy;
class SpriteRenderer;

/// Shows a quest target's wear: once it is down to half its hit points its picture changes to the worn one,
/// so that a player sees which of several targets is nearly broken.
class TargetWear : public Behaviour<TargetWear> {
public:
  std::string worn;  // the art of the worn target
  Ref<Enemy> enemy;
  Ref<SpriteRenderer> sprite;

  void OnEnable() override;
  void OnFrame() override;

private:
  std::string whole_;
};

}  // namespace ember
