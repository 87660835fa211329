/*
 * Compares the target's x with the x kept from the step before and mirrors the owner's scale to
 * suit. Both turns rebuild the scale from xScale, so OnCreate has to run before either.
 */
#include "quests/minigames/SpriteDirection.h"

namespace ember {

void SpriteDirection::OnCreate() { xScale = Owner().LocalScale().x; }

void SpriteDirection::InitSpriteDirection() {
  if (const Object* watched = target.Get()) previousPosition = watched->Position();
}

void SpriteDirection::RightSprite() {
  glm::vec3 scale = Owner().LocalScale();
  scale.x = xScale;
  Owner().SetLocalScale(scale);
  isRight = true;
}

void SpriteDirection::LeftSprite() {
  glm::vec3 scale = Owner().LocalScale();
  scale.x = -xScale;
  Owner().SetLocalScale(scale);
  isRight = false;
}

void SpriteDirection::OnStep() {
  const Object* watched = target.Get();
  if (!watched) return;
  const float x = watched->Position().x;
  if (x > previousPosition.x) {
    if (!isRight) RightSprite();
  } else if (x < previousPosition.x) {
    if (isRight) LeftSprite();
  } else if (previousPosition.x > 0) {
    // Here x equals previousPosition.x: a target resting at 3 turns the figure left, one at -3 or
    // exactly 0 turns it right.
    LeftSprite();
  } else {
    RightSprite();
  }
  previousPosition = watched->Position();
}

}  // namespace ember
