#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/World.h"

namespace ember {

class LevelMainGame;
class PlayerMove;

/// Steers the opponent mode's rival by its distance from the player: it backs off when close, circles at
/// middle range on the side away from where the player is heading, and closes in from afar. Between the bands
/// it keeps its last direction.
class EnemyPlayerMove : public Behaviour<EnemyPlayerMove> {
public:
  Ref<LevelMainGame> levelMainGame;
  Ref<PlayerMove> enemyMove;  // the rival's own mover
  Ref<PlayerMove> character;  // the player's leader
  Ref<Object> myPoint, frontPoint, leftpoint, rightpoint;
  glm::vec2 moveDir{0, 0};

  void OnStep() override { MoveEnemyPlayer(); }
  void MoveEnemyPlayer();
  void SlowlyRotateEnemyMove(bool rotateLeft);
  void RandomTurn();

  /// The steering of one step, from the rival's and the player's positions and the player's heading.
  static glm::vec2 Steer(glm::vec2 rival, glm::vec2 player, glm::vec2 playerHeading, glm::vec2 previous);
};

}  // namespace ember
