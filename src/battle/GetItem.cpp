/*
 * Sends a collectable toward the leading member once its pick-up action has run, and hands it over
 * when a hero touches it.
 */
#include "battle/GetItem.h"

#include <glm/geometric.hpp>

#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/PickUp.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace ember {

void GetItem::OnFirstFrame() {
  getMagnet = false;
  pickUp = Get<PickUp>();
  spriteRenderer = Get<SpriteRenderer>();
  rb = Owner().GetInParent<Body>(true);
  if (pickUp) {
    Ref<GetItem> self = this;
    // The action tests its Ref before use, so a call that comes after this object is gone does
    // nothing.
    pickUp->pickUpAction = [self] {
      if (self) self->OnGetItem();
    };
  }
}

void GetItem::OnStep() {
  if (!getMagnet || !rb) return;
  GameManager* battle = GameManager::instance.Get();
  Object* leader = battle ? battle->currentCenterCharacter.Get() : nullptr;
  if (!leader) return;
  const glm::vec2 gap = leader->Position() - Position();
  const float length = glm::length(gap);
  // Dividing by a near-zero length is avoided by stopping instead. A gap of (3, 4) has length 5
  // and gives velocity (6, 8).
  rb->SetVelocity(length <= 1e-5f ? glm::vec2(0, 0) : gap / length * kFlightSpeed);
}

void GetItem::OnTriggerEnter(Collider& other) {
  Character* member = other.Owner().Get<Character>();
  if (!member || !member->isHero || !pickUp) return;
  getMagnet = false;
  if (rb) rb->SetVelocity({0, 0});
  pickUp->GetPickUp();
}

}  // namespace ember
