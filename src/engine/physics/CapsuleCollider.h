#pragma once
#include "engine/physics/Collider.h"

namespace ember {

/// A rectangle with round ends, the usual body of a walking creature. `size` is the whole extent;
/// the ends are on the long axis given by the direction, and a capsule no longer than it is wide is a circle.
class CapsuleCollider final : public Collider {
public:
  enum class Direction { Vertical, Horizontal };

  explicit CapsuleCollider(glm::vec2 size = {0.5f, 1}, Direction direction = Direction::Vertical)
      : size_(size), direction_(direction) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CapsuleCollider>(*this); }

  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  void BuildShape(const Affine& toBody, ColliderShape& shape) const override;

private:
  glm::vec2 size_;
  Direction direction_;
};

}  // namespace ember
