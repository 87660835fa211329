/*
 * Prepares both sides of a duel in one call. The player's leader receives a copy of the hitbox
 * template, moved to the rival's layer with all its descendants; the rival's list of figures is
 * rebuilt and its hero chosen; then the dealer hands out the weapons. Each part is skipped on its
 * own when its reference is empty.
 */
#include "enemies/opponent/PvpManager.h"

#include "battle/BattleLayers.h"
#include "battle/Character.h"
#include "battle/CharacterList.h"
#include "battle/LevelMainGame.h"
#include "enemies/opponent/EnemyWeapon.h"

namespace ember {

// Visits all descendants but not the parent itself, whose layer the caller must change. A child on
// another layer keeps it, yet its own children are still searched.
void PvpManager::ChangeLayerOfEnemyChildren(Object& parent) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.ChildAt(i);
    if (child.Layer() == BattleLayers::enemy) child.SetLayer(BattleLayers::enemyChar);
    ChangeLayerOfEnemyChildren(child);
  }
}

void PvpManager::InitPvp() {
  LevelMainGame* controller = levelMainGame.Get();
  Character* leader = controller ? controller->character.Get() : nullptr;
  if (leader && enemyPlayer) {
    Object& hitbox = GetWorld().Instantiate(*enemyPlayer, &leader->Owner());
    hitbox.SetLocalPosition({0, 0});
    if (hitbox.Layer() == BattleLayers::enemy) hitbox.SetLayer(BattleLayers::enemyChar);
    if (hitbox.ChildCount() > 0) ChangeLayerOfEnemyChildren(hitbox);
    // Comes after the layer changes, so a copy of an inactive template wakes with its layers
    // already right.
    hitbox.SetActive(true);
  }
  if (Character* rival = enemyChar.Get()) {
    rival->isEnemyPlayer = true;
    if (CharacterList* figures = rival->characterList.Get()) {
      // Emptied first, so that a second call does not list each figure twice.
      figures->characterSpriteGroupsList.clear();
      for (size_t i = 0; i < figures->Owner().ChildCount(); ++i) {
        Object& figure = figures->Owner().ChildAt(i);
        figures->characterSpriteGroupsList.push_back({figure.Name(), figure});
      }
      figures->ChangeCharacter(kRivalHero);
    }
  }
  // The dealer fills its pool in OnCreate, so this must run after that; on an empty pool a deal
  // does nothing.
  if (EnemyWeapon* dealer = enemyWeapon.Get())
    for (int deal = 0; deal < kDeals; ++deal) dealer->GiveRandomWeapon();
}

}  // namespace ember
