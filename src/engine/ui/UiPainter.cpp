/*
 * Keeps a stack of clips in step with the graphics device, so that nested masks only ever narrow
 * the drawing area.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace ember {

platform::Rect Intersect(const platform::Rect& a, const platform::Rect& b) {
  const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void UiPainter::PushClip(const platform::Rect& rect) {
  stack_.push_back(clip_);
  clip_ = clip_ ? Intersect(*clip_, rect) : rect;
  graphics_.SetClip(clip_);
}

void UiPainter::PopClip() {
  // Needs an earlier PushClip still open, as back() on an empty vector is undefined.
  clip_ = stack_.back();
  stack_.pop_back();
  graphics_.SetClip(clip_);
}

}  // namespace ember
