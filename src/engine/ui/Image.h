#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "platform/Graphics.h"

namespace ember {

/// A picture in a rectangle, by its name in the art ("panel", "button_gold"), tinted by `color`. Sliced
/// pictures keep their corners and stretch their middle; a filled image shows only `fillAmount` of itself,
/// for bars and cool-down dials. With no picture it fills its rectangle with `color` (blockers, shades).
class Image : public Graphic {
public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  std::string sprite;
  Fill fill = Fill::None;
  float fillAmount = 1;  ///< 0..1
  bool preserveAspect = false;
  /// Touches pass through an image less opaque than this (0 catches every touch). The opacity is the tint's,
  /// one value for the whole image: pictures are drawn from vector art and are not sampled per pixel.
  float alphaHitThreshold = 0;
  /// A picture drawn by the world's renderer (a hero's portrait) instead of a named one.
  platform::Texture texture;
  platform::Rect textureSource;

  Image() = default;
  explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
  void Draw(UiPainter& painter, const UiFrame& frame) override;
  bool CatchesTouches() const override { return raycastTarget && color.a >= alphaHitThreshold; }

  /// Shows a texture of the world's art; an empty texture goes back to the named sprite.
  void SetTexture(platform::Texture newTexture, platform::Rect source = {});
  /// Whether there is anything to draw: a named picture, a texture, or a visible colour.
  bool HasPicture() const { return !sprite.empty() || bool(texture); }

private:
  void DrawFilled(platform::Graphics& graphics, platform::Texture picture, const platform::Rect& source,
                  const platform::Rect& target);
};

}  // namespace ember
