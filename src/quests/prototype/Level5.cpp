/*
 * Moves the object by direction, speed and frame time, so its pace does not depend on the frame
 * rate.
 */
#include "quests/prototype/Level5.h"

namespace ember::prototype {

void Level5::PickDirection() {
  Random& random = GetWorld().GetRandom();
  moveDirection = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), 0};
}

void Level5::OnFrame() {
  const float delta = GetWorld().GetTime().delta;
  timer += delta;
  if (timer >= moveTime) {
    // The overshoot is dropped, so a direction can last slightly longer than moveTime.
    timer = 0;
    PickDirection();
  }
  if (Object* moved = gameObj.Get()) {
    moved->SetPosition(moved->Position() + glm::vec2(moveDirection) * moveSpeed * delta);
  }
}

}  // namespace ember::prototype
