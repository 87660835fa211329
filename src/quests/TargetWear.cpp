/*
 * Swaps a target's sprite between `whole_` and `worn` each frame by its hit points, so a healed
 * target looks whole again.
 */
#include "quests/TargetWear.h"

#include "enemies/Enemy.h"
#include "engine/render/SpriteRenderer.h"

namespace ember {

void TargetWear::OnEnable() {
  if (SpriteRenderer* picture = sprite.Get()) {
    // Recorded only once, so that switching the target off and on while worn does not store the
    // worn picture as the whole one.
    if (whole_.empty()) whole_ = picture->sprite;
    picture->sprite = whole_;
  }
}

void TargetWear::OnFrame() {
  const Enemy* target = enemy.Get();
  SpriteRenderer* picture = sprite.Get();
  if (!target || !picture || target->maxHp <= 0) return;
  // Doubling avoids a rounded half: of 101 hit points, 50 shows worn and 51 still whole.
  picture->sprite = target->stats.hp * 2 <= target->maxHp ? worn : whole_;
}

}  // namespace ember
