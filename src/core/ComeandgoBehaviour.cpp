/*
 * Steps the object in local space each frame and reverses both speeds once its world x lies beyond
 * distx.
 */
#include "core/ComeandgoBehaviour.h"

#include "engine/scene/World.h"

namespace ember {

void ComeandgoBehaviour::OnFrame() {
  Object& object = Owner();
  object.SetLocalPosition(object.LocalPosition() + glm::vec2(speedX, speedY));
  const float x = object.Position().x;
  if (x > distx || x < -distx) {
    speedX = -speedX;
    speedY = -speedY;
  }
}

}  // namespace ember
