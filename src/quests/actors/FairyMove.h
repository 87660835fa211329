#pragma once
#include "quests/actors/WanderMove.h"

namespace ember {

/// The escorted fairy's wander: it drifts about the quest's centre, heads back once it strays beyond a third
/// of the safe zone's width, and turns its picture to face the way it goes.
class FairyMove : public WanderMove<FairyMove> {
public:
  static constexpr bool kFaces = true;

  Ref<Object> sprite;  // the child that is mirrored to face left or right

  /// Takes the wander radius from the safe zone and begins turning at once, then every `moveTime`.
  void QuestStart();
  void turnFairy() { ChangeDirection(true); }
  void Flip();
};

}  // namespace ember
