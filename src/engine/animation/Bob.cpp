/*
 * Makes a child figure hop while its object moves, judged by the change of position between
 * frames. The rest pose taken at the first frame is the base for each later pose, so offsets never
 * add up.
 */
#include "engine/animation/Bob.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/World.h"

namespace ember {

void Bob::OnFirstFrame() {
  lastPosition_ = Position();
  if (Object* target = figure.Get()) {
    restPosition_ = target->LocalPosition();
    restScale_ = glm::vec2(target->LocalScale());
  }
  rested_ = true;
}

void Bob::OnFrame() {
  Object* target = figure.Get();
  const float delta = GetWorld().GetTime().delta;
  if (!target || !rested_ || delta <= 0) return;
  const glm::vec2 now = Position();
  // Scaling by delta makes the test independent of frame rate: at 0.2 units per second, a 0.05 s
  // frame needs over 0.01 units.
  moving_ = glm::length(now - lastPosition_) > movingSpeed * delta;
  lastPosition_ = now;
  if (moving_) {
    phase_ = std::fmod(phase_ + delta / std::max(stepTime, 1e-3f), 1.0f);
  } else if (phase_ > 0) {
    // Finish the hop under way, then stand still.
    phase_ = std::min(phase_ + delta / std::max(stepTime, 1e-3f), 1.0f);
    if (phase_ >= 1) phase_ = 0;
  }
  const float hop = std::sin(phase_ * 3.14159265f);  // 0 on the ground, 1 at the top
  const float land = 1 - hop;                        // squashed as it meets the ground
  // Mid-hop, land is 0 and the scale is at rest; a standing figure at phase 0 is not squashed.
  const float squashNow = phase_ > 0 ? squash * land * land : 0;
  target->SetLocalPosition(restPosition_ + glm::vec2(0, height * hop));
  target->SetLocalScale(restScale_ * glm::vec2(1 + squashNow, 1 - squashNow));
}

}  // namespace ember
