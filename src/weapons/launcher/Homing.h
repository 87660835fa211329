#pragma once
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace ember {

/// The flight of a homing particle: straight at its point, never past it, its down side towards it.
struct Homing {
  static glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float step) {
    const glm::vec2 gap = to - from;
    const float length = glm::length(gap);
    return length <= step || length <= 0 ? to : from + gap / length * step;
  }
  /// Degrees that turn the up axis to point away from the point.
  static float DownFacing(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 away = from - to;
    if (glm::length(away) <= 1e-6f) return 0;
    return std::atan2(away.y, away.x) * 180.0f / 3.14159265f - 90.0f;
  }
};

}  // namespace ember
