/*
 * Builds a single circle in the body's frame.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ember {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider::BuildShape(const Affine& toBody, ColliderShape& shape) const {
  // The mapped axes' lengths are the scales: radius 0.5 under 2 and 3 becomes 1.5.
  const float scale = std::max(glm::length(glm::vec2(toBody.a, toBody.b)), glm::length(glm::vec2(toBody.c, toBody.d)));
  shape.circles.push_back({toBody.Apply(Offset()), radius_ * scale});
}

}  // namespace ember
