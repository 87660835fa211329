#pragma once
#include "quests/actors/WanderMove.h"

namespace ember {

/// The drift a survival quest lends the safe zone: a steady walk in a random direction, renewed every
/// `moveTime`, with no centre to come back to and no facing.
class RandomMove : public WanderMove<RandomMove> {
public:
  static constexpr bool kFaces = false;

  /// The first change comes 5 s from now; until then the zone stands still.
  void MoveStart() { StartTurning(5, &RandomMove::Turn); }
  void Turn() { ChangeDirection(false); }
};

}  // namespace ember
