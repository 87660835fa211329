#pragma once
#include <string>

#include "engine/render/Renderable.h"
#include "platform/Color.h"

namespace ember {

/// A picture stretched over a rectangle of the world without stretching its corners (a panel, a safe-zone
/// frame), or repeated over it at the art's own size (a strip of ground). Axis-aligned; the object's scale
/// grows the rectangle, not the corners.
class SlicedSprite : public RenderBehaviour<SlicedSprite> {
public:
  enum class Mode { Sliced, Tiled };

  std::string sprite;
  Mode mode = Mode::Sliced;
  glm::vec2 size{1, 1};  // world units, centred on the object
  platform::Color tint = platform::Color::White();
  /// World units of one repeat when tiled; zero takes the art's own size at SpriteRenderer's pixels per unit.
  glm::vec2 tileSize{0, 0};

  Bounds WorldBounds(const RenderContext& context) const override;
  void Draw(RenderContext& context) const override;

private:
  glm::vec2 WorldSize() const;
};

}  // namespace ember
