/*
 * Builds a box as one polygon in the body's frame.
 */
#include "engine/physics/BoxCollider.h"

namespace ember {

void BoxCollider::SetSize(glm::vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::BuildShape(const Affine& toBody, ColliderShape& shape) const {
  // Size {2, 1} without offset spans (-1, -0.5) to (1, 0.5) before toBody.
  const glm::vec2 half = size_ * 0.5f, at = Offset();
  shape.polygons.push_back({toBody.Apply(at + glm::vec2(-half.x, -half.y)),
                            toBody.Apply(at + glm::vec2(half.x, -half.y)), toBody.Apply(at + glm::vec2(half.x, half.y)),
                            toBody.Apply(at + glm::vec2(-half.x, half.y))});
}

}  // namespace ember
