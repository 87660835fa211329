#pragma once
#include <glm/vec2.hpp>
#include <span>

namespace ember::playtest {

/// Where the playing bot pushes the stick: away from the enemies near the team, each counted more the closer
/// it is and turned a little sideways so that the team circles a crowd instead of backing into a wall of it;
/// towards the nearest enemy in sight, as a player aims the plain shot, the more the healthier the team is;
/// towards the nearest gem or pick-up; towards the nearest quest target that an arrow points to (the caller
/// passes those to break, or those to guard when none is left to break); and back
/// towards the safe zone's middle once the team strays far (farther while a quest target calls).
/// A pure function of the positions, so the same battle steers the same way.
struct Steering {
  glm::vec2 team{0, 0};
  glm::vec2 home{0, 0};
  float health = 1;  // the leading member's share of its full health
  std::span<const glm::vec2> enemies;
  std::span<const glm::vec2> bosses;  // kept at a distance and never stepped towards: their blows are heavy
  std::span<const glm::vec2> pickUps;
  std::span<const glm::vec2> goals;

  /// How near an enemy is fled, how near the team steps towards one, how far one is sought, how far a pick-up
  /// is sought, how far the team may stray (farther while a quest target calls).
  static constexpr float kDanger = 5, kKeep = 3, kSight = 12, kReach = 12, kStray = 9, kQuestStray = 26;
  /// How near a boss is fled.
  static constexpr float kBossDanger = 7;
  /// How close the team comes to a quest target: inside its weapons' reach, outside the target's own.
  static constexpr float kGoalStandOff = 4;

  /// A direction of length 1, or zero to stand still.
  glm::vec2 Direction() const;
};

}  // namespace ember::playtest
