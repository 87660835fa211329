/*
 * Pulls a chain together from front to back, so each follower reacts to its leader's position from
 * this same frame.
 */
#include "battle/Follow.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ember {

void Follow::OnFirstFrame() {
  for (size_t i = 1; i < objects.size(); ++i)
    if (objects[i]) objects[i]->SetParent(nullptr);
}

void Follow::OnFrame() {
  const float delta = GetWorld().GetTime().delta;
  for (size_t i = 1; i < objects.size(); ++i) {
    Object* follower = objects[i].Get();
    Object* leader = objects[i - 1].Get();
    if (!follower || !leader) continue;
    const glm::vec2 gap = leader->Position() - follower->Position();
    const float length = glm::length(gap);
    if (length <= distance) continue;
    const float step = std::min(speedLimit * delta, length - distance);
    // With distance 1, a gap of 3, limit 5 and a 0.1 s frame, the step is min(0.5, 2) = 0.5. The
    // second term stops the follower at `distance`.
    follower->SetPosition(follower->Position() + gap / length * step);
  }
}

}  // namespace ember
