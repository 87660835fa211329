#pragma once
#include "quests/actors/WanderMove.h"

namespace ember {

/// A hunted goblin's wander: like the fairy's, but its radius follows the safe zone as it is drawn now, and
/// the goblin mirrors itself to face the way it runs.
class GoblinMove : public WanderMove<GoblinMove> {
public:
  static constexpr bool kFaces = true;

  Ref<Object> sprite;  // kept for the template's sake; the goblin mirrors its own object

  void QuestStart();
  void turnGoblin() { ChangeDirection(true); }
  void Flip();
};

}  // namespace ember
