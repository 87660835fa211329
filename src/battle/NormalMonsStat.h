#pragma once

namespace ember {

/// The stats an enemy is spawned with, worked out from the stage, the mode and the clock.
struct NormalMonsStat {
  int strikingPowe = 0;  // attack
  int defensivePower = 0;
  int hp = 0;
  float moveSpeed = 0;
};

}  // namespace ember
