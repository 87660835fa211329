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

// The physics has no round-ended shape, and three pieces (two circles and a box) would triple the contacts
// of a crowd. So a capsule is one eight-sided outline, each end a half hexagon a little larger than the half
// circle it stands for: it errs by under 8% of the radius, in and out.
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
  constexpr float kOutline = 1.077f;  // between the inscribed and the circumscribed half hexagon
  const glm::vec2 along = glm::normalize(to - from) * radius * kOutline;
  const glm::vec2 across{-along.y, along.x};
  constexpr float kCos = 0.5f, kSin = 0.8660254f;  // 60 degrees
  shape.polygons.push_back({from + across, from + kCos * across - kSin * along, from - kCos * across - kSin * along,
                            from - across, to - across, to - kCos * across + kSin * along,
                            to + kCos * across + kSin * along, to + across});
}

}  // namespace ember
