#pragma once

#include <glm/vec2.hpp>

namespace ember::platform {

/// An axis-aligned rectangle by its top-left corner and size, y pointing down.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr glm::vec2 Position() const { return {x, y}; }
  constexpr glm::vec2 Size() const { return {width, height}; }
  constexpr bool Contains(glm::vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ember::platform
