#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace ember {

/// The convex pieces a collider is made of, in its body's frame: what the physics builds from.
struct ColliderShape {
  static constexpr int kMaxPolygonPoints = 8;
  struct Circle {
    glm::vec2 center{0, 0};
    float radius = 0;
    bool operator==(const Circle&) const = default;
  };
  std::vector<Circle> circles;
  std::vector<std::vector<glm::vec2>> polygons;  // each convex, at most kMaxPolygonPoints

  bool operator==(const ColliderShape&) const = default;
  void Clear() {
    circles.clear();
    polygons.clear();
  }
};

}  // namespace ember
