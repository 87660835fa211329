#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/World.h"

namespace ember {

/// A member's pick-up range: a trigger that starts the flight of every pick-up entering it. Leaving does
/// nothing; a pick-up once flying keeps flying.
class ItemTriggerRange : public Behaviour<ItemTriggerRange> {
public:
  void OnTriggerEnter(Collider& other) override;
};

/// Grows or shrinks a member's pick-up range by the pick-up range bonus.
class GetItemTriggerController : public Behaviour<GetItemTriggerController> {
public:
  Ref<ItemTriggerRange> itemTriggerRange;
  glm::vec3 orignItemTriggerScale{1, 1, 1};
  float currentTriggerRange = 1;

  int Priority() const override;
  void OnFirstFrame() override;
  void UpdateTriggerRange(float scaleValue);
};

}  // namespace ember
