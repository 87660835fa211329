#include "Steering.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ember::playtest {

glm::vec2 Steering::Direction() const {
  glm::vec2 flee{0, 0};
  glm::vec2 nearestEnemy{0, 0};
  float nearestDistance = kSight;
  for (const glm::vec2& enemy : enemies) {
    const glm::vec2 away = team - enemy;
    const float distance = glm::length(away);
    if (distance < 1e-4f) continue;
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearestEnemy = enemy;
    }
    if (distance >= kDanger) continue;
    const glm::vec2 unit = away / distance;
    const float weight = (kDanger - distance) / (kDanger * distance);
    flee += weight * (unit + 0.35f * glm::vec2{-unit.y, unit.x});
  }
  // A boss near is run from whatever the team's health.
  glm::vec2 shun{0, 0};
  for (const glm::vec2& boss : bosses) {
    const glm::vec2 away = team - boss;
    const float distance = glm::length(away);
    if (distance >= kBossDanger || distance < 1e-4f) continue;
    const glm::vec2 unit = away / distance;
    shun += (kBossDanger - distance) / kBossDanger * (unit + 0.35f * glm::vec2{-unit.y, unit.x});
  }
  // The plain shot flies the way the team walks: stepping towards the nearest enemy aims at it. A healthy team
  // fights; a hurt one runs.
  glm::vec2 engage{0, 0};
  if (nearestDistance < kSight && nearestDistance > kKeep) engage = (nearestEnemy - team) / nearestDistance;
  const float caution = std::clamp(1.2f - health, 0.2f, 1.0f);
  // However big the crowd, running from it weighs at most as much as the rest together.
  if (const float crowd = glm::length(flee); crowd > 1) flee /= crowd;
  glm::vec2 seek{0, 0};
  float nearest = kReach;
  for (const glm::vec2& pickUp : pickUps) {
    const float distance = glm::distance(team, pickUp);
    if (distance < nearest && distance > 1e-4f) {
      nearest = distance;
      seek = (pickUp - team) / distance;
    }
  }
  glm::vec2 goal{0, 0};
  float nearestGoal = 1e9f;
  for (const glm::vec2& target : goals) {
    const float distance = glm::distance(team, target);
    if (distance < nearestGoal && distance > kGoalStandOff) {
      nearestGoal = distance;
      goal = (target - team) / distance;
    }
  }
  glm::vec2 back{0, 0};
  const float stray = glm::distance(team, home);
  const float allowed = goals.empty() ? kStray : kQuestStray;
  if (stray > allowed) back = (home - team) / stray * (stray - allowed) * 0.5f;

  if (glm::length(shun) > 1e-4f) engage = {0, 0};
  const glm::vec2 sum =
      flee * (2.0f * caution) + shun * 2.0f + engage * (1 - caution) + seek * 0.6f + goal * 1.2f + back;
  const float length = glm::length(sum);
  return length < 0.05f ? glm::vec2{0, 0} : sum / length;
}

}  // namespace ember::playtest
