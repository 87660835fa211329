#include "engine/render/ScreenTint.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/World.h"

namespace ember {

void ScreenTint::Fade(float from, float to, float speed) {
  opacity = std::clamp(from, 0.0f, 1.0f);
  target_ = std::clamp(to, 0.0f, 1.0f);
  speed_ = speed > 0 ? speed : 0;
  if (speed_ == 0) opacity = target_;
}

void ScreenTint::OnFrame() {
  if (speed_ <= 0) return;
  const float step = speed_ * GetWorld().GetTime().unscaledDelta;
  opacity = opacity < target_ ? std::min(target_, opacity + step) : std::max(target_, opacity - step);
  if (opacity == target_) speed_ = 0;
}

void ScreenTint::Draw(platform::Graphics& graphics, TextureCache& textures) const {
  const float alpha = std::clamp(opacity, 0.0f, 1.0f) * color.a;
  if (alpha <= 0) return;
  const glm::vec2 screen = Camera::kScreen;
  if (sprite.empty()) {
    graphics.FillRect({0, 0, screen.x, screen.y}, color.WithAlpha(alpha));
    return;
  }
  const platform::Texture texture = textures.Get(sprite, screen, true);
  if (!texture) return;
  graphics.Draw(
      {.texture = texture, .position = {0, 0}, .size = screen, .pivot = {0, 0}, .tint = color.WithAlpha(alpha)});
}

}  // namespace ember
