#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiPainter.h"

namespace ember {
namespace {

platform::Rect Fitted(const platform::Rect& target, glm::vec2 pictureSize) {
  if (pictureSize.x <= 0 || pictureSize.y <= 0) return target;
  const float scale = std::min(target.width / pictureSize.x, target.height / pictureSize.y);
  const glm::vec2 size = pictureSize * scale;
  return {target.x + (target.width - size.x) * 0.5f, target.y + (target.height - size.y) * 0.5f, size.x, size.y};
}

void DrawPart(platform::Graphics& graphics, platform::Texture texture, const platform::Rect& source,
              const platform::Rect& target, platform::Color tint, float rotation = 0) {
  platform::Sprite sprite;
  sprite.texture = texture;
  sprite.source = source;
  sprite.position = target.Position() + target.Size() * 0.5f;
  sprite.size = target.Size();
  sprite.rotation = rotation;
  sprite.tint = {tint.r, tint.g, tint.b, 1};
  sprite.opacity = tint.a;
  graphics.Draw(sprite);
}

}  // namespace

void Image::SetTexture(platform::Texture newTexture, platform::Rect source) {
  texture = newTexture;
  textureSource = source;
}

void Image::Draw(UiPainter& painter, const UiFrame& frame) {
  if (color.a <= 0) return;
  platform::Rect target = frame.Screen();
  if (target.width <= 0 || target.height <= 0) return;
  platform::Graphics& graphics = painter.Graphics();
  platform::Texture picture = texture;
  platform::Rect source = textureSource;
  std::optional<TextureCache::Slice> slice;
  if (!picture && !sprite.empty() && painter.Art()) {
    TextureCache& art = *painter.Art();
    slice = fill == Fill::None ? art.SliceOf(sprite) : std::nullopt;
    // A sliced picture is loaded at its own size, so that its borders are in the texture's units.
    picture = slice ? art.Get(sprite, art.NaturalSize(sprite), true) : art.Get(sprite, target.Size());
  }
  if (!picture) {
    if (sprite.empty() && !texture) graphics.FillRect(target, color);  // a plain panel or blocker
    return;
  }
  if (source.width <= 0 || source.height <= 0) {
    const glm::vec2 size = graphics.TextureSize(picture);
    source = {0, 0, size.x, size.y};
  }
  if (slice) {
    graphics.DrawNineSlice(picture, source, {slice->left, slice->top, slice->right, slice->bottom}, target, color);
    return;
  }
  if (preserveAspect) target = Fitted(target, source.Size());
  if (fill != Fill::None) return DrawFilled(graphics, picture, source, target);
  DrawPart(graphics, picture, source, target, color, -Owner().LocalRotation());  // the tree turns counter-clockwise
}

void Image::DrawFilled(platform::Graphics& graphics, platform::Texture picture, const platform::Rect& source,
                       const platform::Rect& target) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fill == Fill::Horizontal) {
    DrawPart(graphics, picture, {source.x, source.y, source.width * amount, source.height},
             {target.x, target.y, target.width * amount, target.height}, color);
    return;
  }
  if (fill == Fill::Vertical) {  // fills from the bottom up, as a gauge does
    const float cut = 1 - amount;
    DrawPart(graphics, picture, {source.x, source.y + source.height * cut, source.width, source.height * amount},
             {target.x, target.y + target.height * cut, target.width, target.height * amount}, color);
    return;
  }
  // Radial, clockwise from the top: whole quarters, then the share of the last one as a strip of it.
  // The drawing device has no wedges; a strip reads the same at a glance on a dial.
  const glm::vec2 half = target.Size() * 0.5f, sourceHalf = source.Size() * 0.5f;
  const glm::vec2 quarters[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};  // top-right, bottom-right, bottom-left, top-left
  float left = amount * 4;
  for (int q = 0; q < 4 && left > 0; ++q, left -= 1) {
    const float share = std::min(left, 1.0f);
    platform::Rect part{target.x + quarters[q].x * half.x, target.y + quarters[q].y * half.y, half.x, half.y};
    platform::Rect from{source.x + quarters[q].x * sourceHalf.x, source.y + quarters[q].y * sourceHalf.y, sourceHalf.x,
                        sourceHalf.y};
    if (share < 1) {
      // The strip of the quarter that the sweep crosses first.
      const bool sideways = q % 2 == 0;
      if (sideways) {
        const bool leftEdge = q == 0;
        const float w = half.x * share, sw = sourceHalf.x * share;
        if (!leftEdge) part.x += half.x - w, from.x += sourceHalf.x - sw;
        part.width = w, from.width = sw;
      } else {
        const bool topEdge = q == 1;
        const float h = half.y * share, sh = sourceHalf.y * share;
        if (!topEdge) part.y += half.y - h, from.y += sourceHalf.y - sh;
        part.height = h, from.height = sh;
      }
    }
    DrawPart(graphics, picture, from, part, color);
  }
}

}  // namespace ember
