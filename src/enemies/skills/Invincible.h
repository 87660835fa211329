#pragma once
#include "engine/scene/World.h"

namespace ember {

/// A boss's shield: while it is up every hit on the boss deals 0. Its part marks the boss as one that has a
/// shield; the shield itself starts down.
class Invincible : public Behaviour<Invincible> {
public:
  bool isInvincible = false;  // the shield is up
  Ref<Object> shield;         // what the team sees while it is up

  void IsInvincible(bool isOn);

  void OnFirstFrame() override;
};

}  // namespace ember
