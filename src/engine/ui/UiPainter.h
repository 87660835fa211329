#pragma once
#include <optional>
#include <vector>

#include "platform/Graphics.h"

namespace ember {

class TextureCache;

/// What a canvas hands to each graphic while it draws: the graphics device, the pictures, and the clip
/// of the masks around it.
class UiPainter {
public:
  UiPainter(platform::Graphics& graphics, TextureCache* art) : graphics_(graphics), art_(art) {}
  ~UiPainter() { graphics_.SetClip(std::nullopt); }

  platform::Graphics& Graphics() { return graphics_; }
  TextureCache* Art() { return art_; }

  /// Narrows the clip to a rectangle until the matching PopClip.
  void PushClip(const platform::Rect& rect);
  void PopClip();
  const std::optional<platform::Rect>& Clip() const { return clip_; }

private:
  platform::Graphics& graphics_;
  TextureCache* art_;
  std::optional<platform::Rect> clip_;
  std::vector<std::optional<platform::Rect>> stack_;
};

/// The overlap of two rectangles (empty, not negative, when they miss).
platform::Rect Intersect(const platform::Rect& a, const platform::Rect& b);

}  // namespace ember
