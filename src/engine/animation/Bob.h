#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Object;

/// The walk of a figure without walking frames: while its object moves, the figure (a child, usually the
/// one with the sprite) hops and squashes in step; at rest it settles back. Looks only.
class Bob : public Behaviour<Bob> {
public:
  Ref<Object> figure;        // the child that hops; its pose at first activation is its rest
  float height = 0.08f;      // world units at the top of a hop
  float squash = 0.08f;      // share of the scale traded from height to width at each landing
  float stepTime = 0.3f;     // seconds per hop
  float movingSpeed = 0.2f;  // world units per second above which the object counts as moving

  bool IsMoving() const { return moving_; }
  /// The figure grows or shrinks for good: its rest scale, which the hop squashes, changes with it.
  void ScaleRest(float factor) { restScale_ *= factor; }

  void OnFirstFrame() override;
  void OnFrame() override;

private:
  glm::vec2 restPosition_{0, 0};
  glm::vec2 restScale_{1, 1};
  glm::vec2 lastPosition_{0, 0};
  float phase_ = 0;  // 0 to 1 through a hop
  bool moving_ = false;
  bool rested_ = false;
};

}  // namespace ember
