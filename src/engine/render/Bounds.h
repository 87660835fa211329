#pragma once
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace ember {

/// An axis-aligned box in world units (y up), for culling against the camera's view.
struct Bounds {
  glm::vec2 min{0, 0};
  glm::vec2 max{0, 0};

  static Bounds Around(glm::vec2 center, glm::vec2 halfSize) { return {center - halfSize, center + halfSize}; }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Bounds Moved(glm::vec2 by) const { return {min + by, max + by}; }
  Bounds Grown(float margin) const { return {min - glm::vec2(margin), max + glm::vec2(margin)}; }
  void Include(glm::vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

}  // namespace ember
