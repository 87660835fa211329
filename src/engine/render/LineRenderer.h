#pragma once
#include <vector>

#include "engine/render/Renderable.h"
#include "platform/Color.h"

namespace ember {

/// A line through two or more points: a laser, a chain of lightning, the outline of the safe zone.
class LineRenderer : public RenderBehaviour<LineRenderer> {
public:
  std::vector<glm::vec2> points;
  /// Points in world units; otherwise in the object's own space, turning and scaling with it.
  bool worldSpace = false;
  /// Joins the last point back to the first.
  bool closed = false;
  float width = 0.1f;  // world units
  platform::Color color = platform::Color::White();

  void SetLine(glm::vec2 from, glm::vec2 to) { points = {from, to}; }
  std::vector<glm::vec2> WorldPoints() const;
  Bounds WorldBounds(const RenderContext& context) const override;
  void Draw(RenderContext& context) const override;
};

}  // namespace ember
