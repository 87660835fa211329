#pragma once
#include "engine/physics/Collider.h"

namespace ember {

/// A rectangle around the offset, turned and scaled with its object.
class BoxCollider final : public Collider {
public:
  explicit BoxCollider(glm::vec2 size = {1, 1}) : size_(size) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);
  void BuildShape(const Affine& toBody, ColliderShape& shape) const override;

private:
  glm::vec2 size_;
};

}  // namespace ember
