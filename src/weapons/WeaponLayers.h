#pragma once

namespace ember {

class Object;

/// The physics layers of the player's and the rival's weapons ("Weapon", "WeaponEnemy"), which the app sets
/// from the layer names once physics knows them, and the move of a rival's weapon onto the rival's layer.
struct WeaponLayers {
  static inline int weapon = -1;
  static inline int weaponEnemy = -1;

  /// The object and every descendant on the player's weapon layer move to the rival's; others stay.
  static void ChangeLayerOfEnemyChildren(Object& root);
};

}  // namespace ember
