#pragma once
#include "engine/scene/World.h"

namespace ember {

/// Turns its object about z at a steady rate: shields, rune rings and other things that show they are live
/// by turning.
class JustSpin : public Behaviour<JustSpin> {
public:
  float rotationSpeed = 1000;  // degrees per second

  void OnFrame() override;
};

}  // namespace ember
