#pragma once
#include <glm/vec2.hpp>

namespace ember {

/// Implemented by whatever moves an object in physics steps (a body, or PoseHistory). Steps come at 50 a
/// second and frames at 60, so drawing each object where its last step left it would judder; the renderer
/// asks the nearest one up the tree how far from its pose to draw it instead.
class Interpolated {
public:
  virtual ~Interpolated() = default;
  /// The offset from the object's current world position at which to draw it, when drawing is `alpha`
  /// of the way from the last step to the next.
  virtual glm::vec2 DrawOffset(float alpha) const = 0;
};

}  // namespace ember
