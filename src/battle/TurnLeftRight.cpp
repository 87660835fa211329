/*
 * Mirrors a figure when it moves sideways against its current facing by more than the threshold in
 * one frame.
 */
#include "battle/TurnLeftRight.h"

namespace ember {

void TurnLeftRight::OnFrame() {
  const float x = Position().x;
  if (x > previousPositionX_ + threshold && !isFacingRight) {
    Flip();
    isFacingRight = true;
  } else if (x < previousPositionX_ - threshold && isFacingRight) {
    Flip();
    isFacingRight = false;
  }
  previousPositionX_ = x;
}

// Leaves isFacingRight alone, so the caller must change it too.
void TurnLeftRight::Flip() {
  glm::vec3 scale = Owner().LocalScale();
  scale.x = -scale.x;
  Owner().SetLocalScale(scale);
}

}  // namespace ember
