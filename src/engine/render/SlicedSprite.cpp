#include "engine/render/SlicedSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace ember {

glm::vec2 SlicedSprite::WorldSize() const { return size * glm::abs(Owner().LossyScale()); }

Bounds SlicedSprite::WorldBounds(const RenderContext&) const { return Bounds::Around(Position(), WorldSize() * 0.5f); }

void SlicedSprite::Draw(RenderContext& context) const {
  const glm::vec2 drawn = WorldSize() * context.ToScreen(1);
  const glm::vec2 centre = context.ToScreen(Position());
  const platform::Rect target{centre.x - drawn.x * 0.5f, centre.y - drawn.y * 0.5f, drawn.x, drawn.y};
  const glm::vec2 natural = context.textures.NaturalSize(sprite);
  if (natural.x <= 0 || natural.y <= 0) return;
  // The art is rasterised at the size one copy of it takes on screen, so its corners and tiles keep the
  // world's scale.
  glm::vec2 piece = natural / SpriteRenderer::kPixelsPerUnit;
  if (mode == Mode::Tiled && tileSize.x > 0 && tileSize.y > 0) piece = tileSize;
  const glm::vec2 pieceOnScreen = piece * context.ToScreen(1);
  const platform::Texture texture = context.textures.Get(sprite, pieceOnScreen, true);
  if (!texture) return;
  if (mode == Mode::Tiled) {
    context.graphics.DrawTiled(texture, {}, target, tint);
    return;
  }
  const auto slice = context.textures.SliceOf(sprite).value_or(TextureCache::Slice{});
  const glm::vec2 loaded = context.textures.Graphics().TextureSize(texture);
  const glm::vec2 scale = loaded / natural;
  context.graphics.DrawNineSlice(
      texture, {}, {slice.left * scale.x, slice.top * scale.y, slice.right * scale.x, slice.bottom * scale.y}, target,
      tint);
}

}  // namespace ember
