/*
 * Runs a timer that is restarted at each enable, and mirrors the figure by comparing x between
 * frames.
 */
#include "enemies/Dragon_LeftRight.h"

#include "enemies/Enemy.h"
#include "engine/physics/Body.h"

namespace ember {

void Dragon_LeftRight::OnEnable() {
  previousPositionX = Position().x;
  // The callback may run after this component is gone, so it holds a checked reference instead of
  // this.
  Ref<Dragon_LeftRight> self = *this;
  CancelInvoke("FlyAway");
  Invoke("FlyAway", kLifeSeconds, [self] {
    if (!self || !self->Owner().ActiveInHierarchy()) return;
    if (Enemy* dragon = self->Owner().GetInParent<Enemy>()) {
      if (auto* body = dragon->Get<Body>()) body->SetVelocity({0, 0});
      dragon->Disappear();
    }
  });
}

void Dragon_LeftRight::OnFrame() {
  const float x = Position().x;
  const bool right = x > previousPositionX, left = x < previousPositionX;
  // Flight with unchanged x keeps the current facing.
  if (Object* figure = sprite.Get(); figure && ((right && !isFacingRight) || (left && isFacingRight))) {
    glm::vec3 scale = figure->LocalScale();
    scale.x = -scale.x;
    figure->SetLocalScale(scale);
    isFacingRight = right;
  }
  previousPositionX = x;
}

}  // namespace ember
