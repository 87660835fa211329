#include "engine/render/PoseHistory.h"

#include <glm/geometric.hpp>

namespace ember {

void PoseHistory::OnEnable() { previous_ = Position(); }

void PoseHistory::OnStep() { previous_ = Position(); }

glm::vec2 PoseHistory::DrawOffset(float alpha) const {
  const glm::vec2 back = previous_ - Position();
  if (glm::length(back) > teleportDistance) return {0, 0};
  return back * (1 - alpha);
}

}  // namespace ember
