#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A decoration that drifts sideways a fixed step per frame and turns back at `distx` either side.
class ComeandgoBehaviour : public Behaviour<ComeandgoBehaviour> {
public:
  float speedX = 0.5f;
  float distx = 150;
  float speedY = 0;

  void OnFrame() override;
};

}  // namespace ember
