#pragma once

#include "engine/scene/World.h"

namespace ember {

/// Turns a figure to face the way it walks, by mirroring its object. The art faces left, so a figure starts
/// facing left.
class TurnLeftRight : public Behaviour<TurnLeftRight> {
public:
  bool isFacingRight = false;
  /// Sideways moves smaller than this in one frame are jostling, not walking.
  float threshold = 0.002f;

  void OnFirstFrame() override { previousPositionX_ = Position().x; }
  void OnFrame() override;
  void Flip();

private:
  float previousPositionX_ = 0;
};

}  // namespace ember
