#include "quests/actors/DevilStatueAttack.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace ember {

float DevilStatueAttack::FacingOf(const Object& target) const {
  const glm::vec2 d = target.Position() - laser->Position();
  return glm::degrees(std::atan2(d.y, d.x));
}

void DevilStatueAttack::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other) || !laser) return;
  if (Object* nearest = charList.Nearest(Position())) laser->SetRotation(FacingOf(*nearest));
  laser->SetActive(true);
}

void DevilStatueAttack::OnTriggerExit(Collider& other) {
  if (!charList.Exit(other) || !laser) return;
  if (charList.Empty()) laser->SetActive(false);
}

void DevilStatueAttack::OnFrame() {
  Object* nearest = charList.Nearest(Position());
  if (!nearest || !laser) return;
  // Along the shorter way round, a share of the gap each frame: the beam trails a member who runs.
  const float current = laser->Rotation();
  const float gap = std::remainder(FacingOf(*nearest) - current, 360.0f);
  const float share = std::clamp(rotationSpeed * GetWorld().GetTime().delta, 0.0f, 1.0f);
  laser->SetRotation(current + gap * share);
}

}  // namespace ember
