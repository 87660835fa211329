/*
 * Moves rect by the same distance on both axes and wraps each axis separately: a start of 300 runs
 * to -300, then jumps back to 300.
 */
#include "core/Background.h"

#include "engine/scene/World.h"

namespace ember {

void Background::OnFirstFrame() {
  if (rect) {
    posX = rect->position.x;
    posY = rect->position.y;
  }
  if (parentRect) {
    const glm::vec2 size = parentRect->Size();
    sizeX = size.x;
    sizeY = size.y;
  }
}

void Background::OnFrame() {
  if (!rect) return;
  const float travel = speed * GetWorld().GetTime().delta;
  glm::vec2& at = rect->position;
  at -= glm::vec2(travel, travel);
  if (at.x <= -posX) at.x = posX;
  if (at.y <= -posY) at.y = posY;
}

}  // namespace ember
