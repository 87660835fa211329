/*
 * Walks towards the target in a single endless routine that ends only once the target is gone.
 */
#include "enemies/devtools/TestPlayerMove.h"

#include <glm/geometric.hpp>

namespace ember {

Routine TestPlayerMove::Walk() {
  for (;;) {
    Object* goal = target.Get();
    if (!goal) co_return;
    const glm::vec2 toward = goal->Position() - Position();
    const float distance = glm::length(toward);
    if (glm::dot(toward, toward) < 1e-10f) {
      co_await Seconds(1);
      // The target is looked up again, since it may have been destroyed during the second's wait.
      if (Object* moved = target.Get())
        moved->SetPosition(moved->Position() == glm::vec2{0, 0} ? glm::vec2{1, 1} : glm::vec2{0, 0});
      continue;
    }
    // The cap at the remaining distance lands the walker on the target instead of stepping past it
    // and swinging back.
    const float step = std::min(speed * GetWorld().GetTime().delta, distance);
    SetPosition(Position() + toward / distance * step);
    co_await NextFrame();
  }
}

}  // namespace ember
