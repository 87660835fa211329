/*
 * Gives each kind of pick-up its effect. Coins and experience go through the member passed in,
 * healing goes to the controller's whole list of movers, and the magnet only flags the battle's
 * registered items.
 */
#include "battle/PickUpEffects.h"

#include "battle/Character.h"
#include "battle/Coins.h"
#include "battle/GameManager.h"
#include "battle/GetItem.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"

namespace ember {

void CoinPickUp::OnPickUp(Character& character) {
  if (character.coins) character.coins->Add(count);
}

void GamPickUpObject::OnPickUp(Character& character) {
  if (character.level) character.level->AddExperience(amount);
}

void HealPickUpObject::OnPickUp(Character&) {
  LevelMainGame* controller = LevelMainGame::Current();
  if (!controller) return;
  for (const Ref<PlayerMove>& mover : controller->playerMoveList)
    if (mover && mover->character) mover->character->Heal(healAmount);
}

void MagnetPickUpObject::OnPickUp(Character&) {
  GameManager* battle = GameManager::instance.Get();
  if (!battle) return;
  for (const Ref<GetItem>& item : battle->getItemList)
    if (item && item->Owner().ActiveInHierarchy()) item->getMagnet = true;
  // Emptied after flagging, so the next magnet deals only with items registered from here on;
  // entries skipped as inactive are dropped too.
  battle->getItemList.clear();
}

}  // namespace ember
