#pragma once
#include "engine/scene/World.h"

namespace ember {

class Character;
class EnemyWeapon;
class LevelMainGame;

/// Sets the opponent mode's rival up when the battle starts: the player's leader gets the hitbox through
/// which the rival's weapons reach it, the rival shows its hero, and both sides are dealt the same five weapons.
class PvpManager : public Behaviour<PvpManager> {
public:
  static constexpr int kDeals = 5;
  static constexpr const char* kRivalHero = "hero_7";

  Ref<LevelMainGame> levelMainGame;
  Ref<Character> enemyChar;  // the rival
  Ref<Object> enemyPlayer;   // the hitbox's template
  Ref<EnemyWeapon> enemyWeapon;

  void InitPvp();
  /// Moves a subtree from the enemies' layer to the rival's.
  static void ChangeLayerOfEnemyChildren(Object& parent);
};

}  // namespace ember
