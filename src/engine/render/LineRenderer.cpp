/*
 * Draws a chain of points as separate segments. Culling and drawing both start from WorldPoints,
 * so they agree on where the line lies, whichever space its points are in.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Object.h"

namespace ember {

std::vector<glm::vec2> LineRenderer::WorldPoints() const {
  if (worldSpace) return points;
  const Affine matrix = Owner().WorldMatrix();
  std::vector<glm::vec2> placed;
  placed.reserve(points.size());
  for (glm::vec2 point : points) placed.push_back(matrix.Apply(point));
  return placed;
}

Bounds LineRenderer::WorldBounds(const RenderContext&) const {
  const auto placed = WorldPoints();
  // Without points, front() would be invalid, so the box shrinks to the object's position.
  if (placed.empty()) return Bounds::Around(Position(), {0, 0});
  Bounds bounds = Bounds::Around(placed.front(), {0, 0});
  for (glm::vec2 point : placed) bounds.Include(point);
  // The stroke reaches half its width to either side of the points.
  return bounds.Grown(width * 0.5f);
}

void LineRenderer::Draw(RenderContext& context) const {
  const auto placed = WorldPoints();
  if (placed.size() < 2) return;
  const float drawn = context.ToScreen(width);
  for (size_t i = 0; i + 1 < placed.size(); ++i)
    context.graphics.DrawLine(context.ToScreen(placed[i]), context.ToScreen(placed[i + 1]), drawn, color);
  // With two points the closing segment would only repeat the first.
  if (closed && placed.size() > 2)
    context.graphics.DrawLine(context.ToScreen(placed.back()), context.ToScreen(placed.front()), drawn, color);
}

}  // namespace ember
