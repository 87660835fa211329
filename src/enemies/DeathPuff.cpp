/*
 * Drives one fade from an age that restarts at each enable, so a reused puff plays from the
 * beginning.
 */
#include "enemies/DeathPuff.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace ember {

void DeathPuff::OnEnable() {
  age_ = 0;
  baseScale_ = glm::vec2(Owner().LocalScale());
  if (SpriteRenderer* look = sprite.Get()) look->opacity = 1;
}

void DeathPuff::OnFrame() {
  age_ += GetWorld().GetTime().delta;
  const float t = std::min(age_ / duration, 1.0f);
  if (SpriteRenderer* look = sprite.Get()) {
    // Halfway through, t = 0.5 gives opacity 0.75 and scale 0.95.
    look->opacity = 1 - t * t;
    const float swell = 0.6f + 0.7f * t;
    look->Owner().SetLocalScale(glm::vec2(swell, swell));
  }
  if (age_ >= duration) Owner().SetActive(false);
}

}  // namespace ember
