#pragma once
#include "engine/scene/World.h"

namespace ember {

/// On an enemy's look: mirrors it to face what it chases. The art faces left, so an enemy left of the view's
/// centre turns right.
class Enemy_LeftRight : public Behaviour<Enemy_LeftRight> {
public:
  bool isRight = false;
  float xScale = 1;

  void OnCreate() override { xScale = Owner().LocalScale().x; }
  void OnStep() override;
};

}  // namespace ember
