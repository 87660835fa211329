#pragma once
#include <glm/vec2.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureCache.h"
#include "platform/Graphics.h"

namespace ember {

/// What a drawing in the world needs while a frame is drawn: the target, the camera, the art, and how far
/// the thing being drawn is shifted to sit between two physics steps.
struct RenderContext {
  platform::Graphics& graphics;
  const Camera& camera;
  TextureCache& textures;
  glm::vec2 shift{0, 0};  // the interpolation offset of the item being drawn, in world units

  glm::vec2 ToScreen(glm::vec2 world) const { return camera.WorldToScreen(world + shift); }
  float ToScreen(float worldLength) const { return worldLength * camera.Zoom(); }
  Bounds View() const { return camera.View(); }
};

}  // namespace ember
