#include "ui/lobby/heroes/DrawBurst.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace ember {

void DrawBurst::Play() {
  Owner().SetActive(true);
  time_ = 0;
  Pose(0);
  if (!sound.empty() && SoundManager::Exists()) SoundManager::Instance().PlayEffectSound(sound);
}

void DrawBurst::Stop() {
  time_ = -1;
  Owner().SetActive(false);
}

void DrawBurst::OnFrame() {
  if (time_ < 0) return;
  time_ += GetWorld().GetTime().unscaledDelta;
  if (time_ >= duration) {
    Stop();
    return;
  }
  Pose(time_ / duration);
}

void DrawBurst::Pose(float t) {
  // The rays spring open in the first fifth and fade over the last half; the sparks ease out all the way.
  const float open = std::min(1.0f, t / 0.2f);
  const float fade = t < 0.5f ? 1.0f : 1 - (t - 0.5f) / 0.5f;
  if (rays) {
    const float scale = 0.4f + 0.7f * (1 - (1 - open) * (1 - open)) + 0.1f * t;
    rays->Owner().SetLocalScale(glm::vec2(scale, scale));
    rays->color = rays->color.WithAlpha(fade);
  }
  const float flown = 1 - (1 - t) * (1 - t) * (1 - t);
  const float count = float(std::max<size_t>(1, sparks.size()));
  for (size_t i = 0; i < sparks.size(); ++i) {
    if (!sparks[i]) continue;
    // Every other spark flies a little shorter, so the ring does not read as a circle of dots.
    const float angle = 6.2831853f * (float(i) + 0.5f * float(i % 2)) / count;
    const float distance = reach * flown * (i % 2 ? 0.7f : 1.0f);
    RectTransform::Of(sparks[i]->Owner()).position = {std::cos(angle) * distance, std::sin(angle) * distance};
    const float size = 1 - 0.6f * t;
    sparks[i]->Owner().SetLocalScale(glm::vec2(size, size));
    sparks[i]->color = sparks[i]->color.WithAlpha(fade);
  }
}

}  // namespace ember
