/*
 * Adds collected coins, scaled by the current player's gold bonus, to the battle's shared total
 * and refreshes the counter on screen.
 */
#include "battle/Coins.h"

#include "battle/BattleScreens.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "battle/LevelMainGame.h"
#include "engine/util/Numbers.h"

namespace ember {

void Coins::Add(int count) {
  LevelMainGame* controller = LevelMainGame::Current();
  if (!controller) return;
  float bonus = 1;
  if (GameManager* battle = GameManager::instance.Get())
    if (HolderDPS* holder = battle->Holder())
      if (DPS* sheet = holder->CurrentPlayerDps()) bonus = sheet->DPS_GetGoldPer();
  // The fraction is dropped on each call: with a factor of 1.25, 3 coins give 3.75 and count as 3.
  controller->coinCount += Truncate(bonus * float(count));
  if (controller->uI_Ingame) controller->uI_Ingame->SetCoinsText(controller->coinCount);
}

std::string Coins::GetCoinCount() const {
  LevelMainGame* controller = LevelMainGame::Current();
  return std::to_string(controller ? controller->coinCount : 0);
}

}  // namespace ember
