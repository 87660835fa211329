/*
 * Flips the owner's x scale by its side of the camera, holding still during a time stop.
 */
#include "enemies/Enemy_LeftRight.h"

#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "engine/render/Camera.h"

namespace ember {

void Enemy_LeftRight::OnStep() {
  GameManager* gm = GameManager::instance.Get();
  if (gm && gm->isTimeStop) return;
  Camera* camera = BattleLink<Camera>(GetWorld());
  if (!camera) return;
  isRight = Position().x < camera->Position().x;
  glm::vec3 scale = Owner().LocalScale();
  // Built from the stored xScale, so repeated steps never flip the sign back.
  scale.x = isRight ? -xScale : xScale;
  Owner().SetLocalScale(scale);
}

}  // namespace ember
