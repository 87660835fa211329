#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ember {

void CapsuleCollider::SetSize(glm::vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
  direction_ = direction;
  ShapeChanged();
}

// Two circles at the ends of the long axis and a box between them: the physics has no round-ended shape.
void CapsuleCollider::BuildShape(const Affine& toBody, ColliderShape& shape) const {
  const glm::vec2 scale{glm::length(glm::vec2(toBody.a, toBody.b)), glm::length(glm::vec2(toBody.c, toBody.d))};
  const bool vertical = direction_ == Direction::Vertical;
  const glm::vec2 scaled = glm::abs(size_) * scale;
  const float radius = (vertical ? scaled.x : scaled.y) * 0.5f;
  const float halfSegment = std::max(0.0f, (vertical ? scaled.y : scaled.x) * 0.5f - radius);
  const float axisScale = vertical ? scale.y : scale.x;
  if (halfSegment <= 0 || axisScale <= 0) {
    shape.circles.push_back({toBody.Apply(Offset()), radius});
    return;
  }
  const glm::vec2 axis = (vertical ? glm::vec2(0, 1) : glm::vec2(1, 0)) * (halfSegment / axisScale);
  const glm::vec2 from = toBody.Apply(Offset() - axis), to = toBody.Apply(Offset() + axis);
  shape.circles.push_back({from, radius});
  shape.circles.push_back({to, radius});
  const glm::vec2 along = glm::normalize(to - from), across{-along.y * radius, along.x * radius};
  shape.polygons.push_back({from - across, to - across, to + across, from + across});
}

}  // namespace ember
