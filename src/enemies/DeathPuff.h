#pragma once
#include "engine/scene/World.h"

namespace ember {

class SpriteRenderer;

/// The puff where an enemy fell: it swells and fades, then switches itself off, back to the manager's pool.
class DeathPuff : public Behaviour<DeathPuff> {
public:
  float duration = 0.45f;
  Ref<SpriteRenderer> sprite;

  void OnEnable() override;
  void OnFrame() override;

private:
  float age_ = 0;
  glm::vec2 baseScale_{1, 1};
};

}  // namespace ember
