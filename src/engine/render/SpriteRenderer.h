#pragma once
#include <string>

#include "engine/render/Renderable.h"
#include "platform/Color.h"

namespace ember {

/// A picture of the art standing at its object: the body of a hero, a coin, a bullet. It turns and scales
/// with its object; a negative scale mirrors it.
class SpriteRenderer : public RenderBehaviour<SpriteRenderer> {
public:
  /// The art's own pixels per world unit, when the size is left at zero.
  static constexpr float kPixelsPerUnit = 128;

  std::string sprite;
  glm::vec2 size{0, 0};         // world units before the object's scale; zero takes the art's own size
  glm::vec2 pivot{0.5f, 0.5f};  // the point at the object, from the picture's top-left (0, 0) to bottom-right (1, 1)
  platform::Color tint = platform::Color::White();
  /// Multiplied over the tint; effects such as a hit flash use it, so that they never fight an animated tint.
  platform::Color flash = platform::Color::White();
  float opacity = 1;
  bool flipX = false;
  bool flipY = false;

  /// The drawn size in world units, the object's scale included.
  glm::vec2 WorldSize(const TextureCache& textures) const;
  Bounds WorldBounds(const RenderContext& context) const override;
  void Draw(RenderContext& context) const override;
};

}  // namespace ember
