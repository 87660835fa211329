/*
 * Tints sprites for a short time through their flash value. Flash paints at full strength, and
 * OnFrame lowers the share as time runs out.
 */
#include "engine/animation/HitFlash.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace ember {

void HitFlash::Flash() {
  left_ = std::max(duration, 1e-3f);
  Paint(1);
}

void HitFlash::OnFrame() {
  if (left_ <= 0) return;
  left_ = std::max(0.0f, left_ - GetWorld().GetTime().delta);
  Paint(left_ / std::max(duration, 1e-3f));
}

// Painting zero leaves white, so sprites do not keep a half-faded colour.
void HitFlash::OnDisable() {
  left_ = 0;
  Paint(0);
}

void HitFlash::Paint(float amount) {
  const float rest = 1 - amount;
  const platform::Color mixed{color.r * amount + rest, color.g * amount + rest, color.b * amount + rest, 1};
  for (SpriteRenderer* sprite : Owner().GetAllInChildren<SpriteRenderer>(true)) sprite->flash = mixed;
}

}  // namespace ember
