#pragma once
#include <glm/vec2.hpp>
#include <span>

namespace ember::playtest {

/// Where the playing bot pushes the stick: away from the enemies near the team, each counted more the closer
/// it is and turned a little sideways so that the team circles a crowd instead of backing into a wall of it;
/// towards the nearest gem or pick-up; towards the nearest quest target that an arrow points to; and back
/// towards the safe zone's middle once the team strays far (farther while a quest target calls).
/// A pure function of the positions, so the same battle steers the same way.
struct Steering {
  glm::vec2 team{0, 0};
  glm::vec2 home{0, 0};
  std::span<const glm::vec2> enemies;
  std::span<const glm::vec2> pickUps;
  std::span<const glm::vec2> goals;

  /// How far an enemy is heeded, how far a pick-up is sought, how far the team may stray.
  static constexpr float kDanger = 7, kReach = 12, kStray = 9, kQuestStray = 26;
  /// How close the team comes to a quest target: inside its weapons' reach, outside the target's own.
  static constexpr float kGoalStandOff = 4;

  /// A direction of length 1, or zero to stand still.
  glm::vec2 Direction() const;
};

}  // namespace ember::playtest
