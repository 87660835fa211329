/*
 * Adds up four pulls on the team (flee, seek, goal and back) and scales the sum to length 1, so
 * their weights decide the direction and not the speed.
 */
#include "Steering.h"

#include <glm/geometric.hpp>

namespace ember::playtest {

glm::vec2 Steering::Direction() const {
  glm::vec2 flee{0, 0};
  for (const glm::vec2& enemy : enemies) {
    const glm::vec2 away = team - enemy;
    const float distance = glm::length(away);
    if (distance >= kDanger || distance < 1e-4f) continue;
    const glm::vec2 unit = away / distance;
    // Equals 1/distance - 1/kDanger: 0.8 at distance 1 and 0 at kDanger, so an enemy crossing that
    // border causes no jump.
    const float weight = (kDanger - distance) / (kDanger * distance);
    flee += weight * (unit + 0.35f * glm::vec2{-unit.y, unit.x});
  }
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
    // A goal already within the stand-off is passed over, so a farther one can be chosen.
    if (distance < nearestGoal && distance > kGoalStandOff) {
      nearestGoal = distance;
      goal = (target - team) / distance;
    }
  }
  glm::vec2 back{0, 0};
  const float stray = glm::distance(team, home);
  const float allowed = goals.empty() ? kStray : kQuestStray;
  // The pull grows with the excess: 11 away with 9 allowed gives length 1.
  if (stray > allowed) back = (home - team) / stray * (stray - allowed) * 0.5f;

  const glm::vec2 sum = flee * 2.0f + seek * 0.6f + goal * 1.2f + back;
  const float length = glm::length(sum);
  return length < 0.05f ? glm::vec2{0, 0} : sum / length;
}

}  // namespace ember::playtest
