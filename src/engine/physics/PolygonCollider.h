#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace ember {

/// A simple polygon of points around the offset, in either winding; concave ones are cut into triangles.
class PolygonCollider final : public Collider {
public:
  PolygonCollider() = default;
  explicit PolygonCollider(std::vector<glm::vec2> points) : points_(std::move(points)) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<PolygonCollider>(*this); }

  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);
  void BuildShape(const Affine& toBody, ColliderShape& shape) const override;

private:
  std::vector<glm::vec2> points_;
};

}  // namespace ember
