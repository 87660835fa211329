#pragma once
#include "engine/scene/World.h"

namespace ember {

/// Turns its object about the screen's depth axis at a steady rate: quests spin the safe zone with it.
class JustSpin : public Behaviour<JustSpin> {
public:
  float rotationSpeed = 10;  // degrees per second, counter-clockwise

  void OnFrame() override;
};

}  // namespace ember
