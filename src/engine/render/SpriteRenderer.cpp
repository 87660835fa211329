#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/Object.h"

namespace ember {

glm::vec2 SpriteRenderer::WorldSize(const TextureCache& textures) const {
  glm::vec2 own = size;
  if (own.x <= 0 || own.y <= 0) own = textures.NaturalSize(sprite) / kPixelsPerUnit;
  return own * glm::abs(Owner().LossyScale());
}

Bounds SpriteRenderer::WorldBounds(const RenderContext& context) const {
  // A circle around the pivot that holds the picture however it is turned.
  const glm::vec2 drawn = WorldSize(context.textures);
  const glm::vec2 far = glm::max(pivot, glm::vec2(1) - pivot) * drawn;
  return Bounds::Around(Position(), glm::vec2(glm::length(far)));
}

void SpriteRenderer::Draw(RenderContext& context) const {
  const glm::vec2 drawn = context.ToScreen(1) * WorldSize(context.textures);
  if (drawn.x < 0.5f || drawn.y < 0.5f || opacity <= 0) return;
  const platform::Texture texture = context.textures.Get(sprite, drawn);
  if (!texture) return;
  const glm::vec2 scale = Owner().LossyScale();
  context.graphics.Draw({.texture = texture,
                         .position = context.ToScreen(Position()),
                         .size = drawn,
                         .pivot = pivot,
                         .rotation = -Owner().Rotation(),  // counter-clockwise in a world whose y is up
                         .flipX = flipX != (scale.x < 0),
                         .flipY = flipY != (scale.y < 0),
                         .tint = {tint.r * flash.r, tint.g * flash.g, tint.b * flash.b, tint.a * flash.a},
                         .opacity = opacity});
}

}  // namespace ember
