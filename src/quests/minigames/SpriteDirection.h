#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/World.h"

namespace ember {

/// Turns a figure to face the way its target moves, by mirroring its horizontal scale. Standing still, it
/// faces the middle of the map.
class SpriteDirection : public Behaviour<SpriteDirection> {
public:
  Ref<Object> target;
  bool isRight = false;
  float xScale = 1;
  glm::vec2 previousPosition{0, 0};

  void OnCreate() override;
  void OnStep() override;
  void InitSpriteDirection();
  void RightSprite();
  void LeftSprite();
};

}  // namespace ember
