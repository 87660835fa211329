#pragma once
#include "engine/scene/World.h"

namespace ember {

/// On a dragon's look: turns the figure toward its flight, and takes the dragon off the field, without a
/// kill, 20 s after it was shown.
class Dragon_LeftRight : public Behaviour<Dragon_LeftRight> {
public:
  static constexpr float kLifeSeconds = 20;
  Ref<Object> sprite;  // the figure to mirror
  float previousPositionX = 0;
  bool isFacingRight = false;  // the art faces left

  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace ember
