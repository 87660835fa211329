#include "engine/ui/PopupSpring.h"

#include <cmath>

#include "engine/scene/World.h"

namespace ember {

void PopupSpring::OnEnable() {
  time_ = 0;
  settled_ = false;
  ScaleTo(from);
}

void PopupSpring::OnFrame() {
  if (settled_) return;
  time_ += GetWorld().GetTime().unscaledDelta;
  const float t = std::min(1.0f, time_ / duration);
  // An ease that overshoots by about a tenth and comes back: 1 + c3 (t - 1)^3 + c1 (t - 1)^2.
  const float c1 = 1.70158f, c3 = c1 + 1;
  const float eased = 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
  ScaleTo(from + (1 - from) * eased);
  if (t >= 1) {
    settled_ = true;
    ScaleTo(1);
  }
}

void PopupSpring::ScaleTo(float scale) { Owner().SetLocalScale(glm::vec2(scale, scale)); }

}  // namespace ember
