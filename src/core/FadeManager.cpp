/*
 * Drives a ScreenTint from alpha, which the start methods set to one end and OnFrame moves by
 * fadeSpeed a second towards the other. At 0.5 a full fade takes two seconds.
 */
#include "core/FadeManager.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "platform/Log.h"

namespace ember {

void FadeManager::StartFadeIn(float speed) {
  fadeSpeed = speed;
  platform::Log::Debug("Starting fade in...");
  alpha = 1;
  fadeDirection = -1;
}

void FadeManager::StartFadeOut(float speed) {
  fadeSpeed = speed;
  platform::Log::Debug("Starting fade out...");
  alpha = 0;
  fadeDirection = 1;
}

void FadeManager::OnCreate() {
  ScreenTint* tint = Owner().Get<ScreenTint>();
  tint_ = tint ? tint : &Owner().Add<ScreenTint>();
}

// Starts clear and idle, so a fade begun before this first frame is dropped.
void FadeManager::OnFirstFrame() {
  alpha = 0;
  fadeDirection = 0;
}

void FadeManager::OnFrame() {
  const float step = GetWorld().GetTime().unscaledDelta;
  alpha = std::clamp(alpha + fadeSpeed * static_cast<float>(fadeDirection) * step, 0.0f, 1.0f);
  if (!tint_) return;
  // Without a picture the cover is plain black.
  tint_->sprite = fadeTexture;
  tint_->depth = drawDepth;
  tint_->opacity = alpha;
}

}  // namespace ember
