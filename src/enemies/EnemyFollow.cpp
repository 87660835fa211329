/*
 * Moves an object toward a target or away from the leader, one frame's step at a time along the
 * line between them.
 */
#include "enemies/EnemyFollow.h"

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"

namespace ember {

void EnemyFollow::OnFrame() {
  if (!target) return;
  const glm::vec2 toward = target->Position() - Position();
  const float distance = glm::length(toward);
  if (distance <= stoppingDistance) return;
  // The cap lands the last step exactly on the stopping ring: at distance 2.05 with a stop of 2,
  // it moves at most 0.05.
  const float step = std::min(speed * GetWorld().GetTime().delta, distance - stoppingDistance);
  SetPosition(Position() + toward / distance * step);
}

void BackStep::OnFrame() {
  GameManager* gm = GameManager::instance.Get();
  Object* centre = gm ? gm->currentCenterCharacter.Get() : nullptr;
  Enemy* enemy = Get<Enemy>();
  if (!centre || !enemy) return;
  const glm::vec2 away = Position() - centre->Position();
  const float distance = glm::length(away);
  // At almost zero distance there is no direction to divide out, so the enemy stays put.
  if (distance >= kNear || distance < 1e-6f) return;
  if (Animator* clip = enemy->animator.Get()) clip->speed = 1;
  SetPosition(Position() + away / distance * enemy->currentSpeed * GetWorld().GetTime().delta);
}

}  // namespace ember
