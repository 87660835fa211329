/*
 * Turns a list of points into convex pieces for the physics: a new list reports a changed shape,
 * and BuildShape moves the points into the body's frame before cutting them up.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/detail/Polygons.h"

namespace ember {

void PolygonCollider::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider::BuildShape(const Affine& toBody, ColliderShape& shape) const {
  std::vector<glm::vec2> placed;
  placed.reserve(points_.size());
  for (glm::vec2 point : points_) placed.push_back(toBody.Apply(Offset() + point));
  for (auto& piece : polygons::ConvexPieces(std::move(placed), ColliderShape::kMaxPolygonPoints))
    shape.polygons.push_back(std::move(piece));
}

}  // namespace ember
