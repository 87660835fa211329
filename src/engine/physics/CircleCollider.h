#pragma once
#include "engine/physics/Collider.h"

namespace ember {

/// A round collider; its radius grows with the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider>(*this); }

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  void BuildShape(const Affine& toBody, ColliderShape& shape) const override;

private:
  float radius_;
};

}  // namespace ember
