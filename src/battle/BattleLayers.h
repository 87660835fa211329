#pragma once

namespace ember {

class PhysicsLayers;

/// The physics layers of the battle and which of them meet. The battle scene names them when it is built;
/// components read the numbers from here.
struct BattleLayers {
  static inline int player = -1;     // team members' bodies
  static inline int itemRange = -1;  // a member's pick-up range
  static inline int pickUp = -1;
  static inline int enemy = -1;
  static inline int enemyChar = -1;  // the opponent mode's rival
  static inline int prop = -1;       // scenery that blocks

  /// Names the layers (also the weapons' two) and sets the collision matrix; harmless to repeat.
  static void Install(PhysicsLayers& layers);
};

}  // namespace ember
