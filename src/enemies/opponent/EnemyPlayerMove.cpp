#include "enemies/opponent/EnemyPlayerMove.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "battle/PlayerMove.h"

namespace ember {

namespace {
glm::vec2 UnitOr0(glm::vec2 v) {
  const float length = glm::length(v);
  return length <= 1e-5f ? glm::vec2{0, 0} : v / length;
}
void Place(Ref<Object>& marker, glm::vec2 at) {
  if (Object* point = marker.Get()) point->SetPosition(at);
}
}  // namespace

glm::vec2 EnemyPlayerMove::Steer(glm::vec2 rival, glm::vec2 player, glm::vec2 playerHeading, glm::vec2 previous) {
  const float d = glm::distance(rival, player);
  const glm::vec2 u = UnitOr0(player - rival);
  const glm::vec2 m = UnitOr0(playerHeading);
  const glm::vec2 left{u.y, -u.x};   // u turned by -90 degrees
  const glm::vec2 right{-u.y, u.x};  // and by +90
  if (d <= 2) return -u;
  if (d >= 3 && d <= 5) {
    // Plain vectors, not points beside the rival: the side is picked against the player's next point.
    return glm::length(player + m - left) > glm::length(player + m - right) ? left : right;
  }
  if (d >= 6) return u;
  return previous;
}

void EnemyPlayerMove::MoveEnemyPlayer() {
  PlayerMove* rival = enemyMove.Get();
  PlayerMove* player = character.Get();
  if (!rival || !player) return;
  const glm::vec2 s = rival->Position(), p = player->Position();
  const glm::vec2 u = UnitOr0(p - s);
  Place(myPoint, p + UnitOr0(player->movementVector));
  Place(frontPoint, s + u);
  Place(leftpoint, s + glm::vec2{u.y, -u.x});
  Place(rightpoint, s + glm::vec2{-u.y, u.x});
  moveDir = Steer(s, p, player->movementVector, moveDir);
  rival->rivalInput = rival->movementVector = moveDir;
}

// A turn about the vertical axis leaves a flat heading's x shrinking and nothing else: as the steering was
// written, it only ever nudged the rival's sideways speed.
void EnemyPlayerMove::SlowlyRotateEnemyMove(bool rotateLeft) {
  PlayerMove* rival = enemyMove.Get();
  if (!rival) return;
  const float angle = glm::radians(rotateLeft ? -1.f : 1.f);
  rival->rivalInput.x *= std::cos(angle);
  rival->movementVector = rival->rivalInput;
}

void EnemyPlayerMove::RandomTurn() {
  PlayerMove* rival = enemyMove.Get();
  if (!rival) return;
  const float angle = GetWorld().GetRandom().Range(0.f, 6.2831853f);
  rival->rivalInput = rival->movementVector = {std::cos(angle), std::sin(angle)};
}

}  // namespace ember
