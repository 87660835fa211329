#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/World.h"

namespace ember::prototype {

/// Drifts an object in a random direction that changes every few seconds.
class Level5 : public Behaviour<Level5> {
public:
  Ref<Object> gameObj;
  float moveSpeed = 5;
  float moveTime = 8;
  glm::vec3 moveDirection{0, 0, 0};  // not normalised: a diagonal drifts faster
  float timer = 0;

  void OnFirstFrame() override { PickDirection(); }
  void OnFrame() override;

private:
  void PickDirection();
};

}  // namespace ember::prototype
