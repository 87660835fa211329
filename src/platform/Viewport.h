#pragma once

#include <glm/vec2.hpp>

#include "platform/Rect.h"

namespace ember::platform {

/// Maps the game's reference screen, portrait 1080 x 1920 units, onto a window of any size: scaled
/// uniformly to fit, centred, the rest left as bars. Everything is drawn at the window's own pixel
/// size, so art and text stay sharp however large the window is.
struct Viewport {
  static constexpr glm::vec2 kReferenceSize{1080, 1920};

  glm::vec2 output{kReferenceSize};  ///< the window or image, in pixels
  float scale = 1;                   ///< pixels per reference unit
  glm::vec2 offset{0, 0};            ///< where the reference screen's top-left corner lands, in pixels

  static Viewport Fit(glm::vec2 outputPixels);

  glm::vec2 ToReference(glm::vec2 pixels) const { return (pixels - offset) / scale; }
  glm::vec2 ToPixels(glm::vec2 reference) const { return reference * scale + offset; }
  /// The reference screen's area in pixels.
  Rect Screen() const { return {offset.x, offset.y, kReferenceSize.x * scale, kReferenceSize.y * scale}; }
};

inline Viewport Viewport::Fit(glm::vec2 outputPixels) {
  Viewport viewport;
  viewport.output = outputPixels;
  float byWidth = outputPixels.x / kReferenceSize.x;
  float byHeight = outputPixels.y / kReferenceSize.y;
  viewport.scale = byWidth < byHeight ? byWidth : byHeight;
  if (viewport.scale <= 0) viewport.scale = 1;  // a minimised window: keep the mapping usable
  viewport.offset = (outputPixels - kReferenceSize * viewport.scale) * 0.5f;
  return viewport;
}

}  // namespace ember::platform
