/*
 * Maps points between world and screen around DrawCenter, and moves the camera's object after its
 * target late in the frame.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/scene/World.h"

namespace ember {

// With halfHeight 5, a point 5 units above the centre lands on y = 0, the top edge.
glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
  const glm::vec2 from = world - DrawCenter();
  return {kScreen.x * 0.5f + from.x * Zoom(), kScreen.y * 0.5f - from.y * Zoom()};
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screen) const {
  const glm::vec2 from = screen - kScreen * 0.5f;
  return DrawCenter() + glm::vec2(from.x, -from.y) / Zoom();
}

Bounds Camera::View() const {
  const glm::vec2 half{halfHeight * kScreen.x / kScreen.y, halfHeight};
  return Bounds::Around(DrawCenter(), half);
}

void Camera::OnLateFrame() {
  Object* target = follow.Get();
  if (!target) return;
  const glm::vec2 goal = target->Position() + followOffset;
  // Also keeps the division by followLag below away from zero.
  if (followLag <= 0) {
    SetPosition(goal);
    return;
  }
  // Exponential approach: the same path at any frame time.
  const float delta = GetWorld().GetTime().delta;
  // With delta equal to followLag, about 37% of the distance remains.
  const float keep = std::exp(-delta / followLag);
  SetPosition(goal + (Position() - goal) * keep);
}

}  // namespace ember
