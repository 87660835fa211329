/*
 * Filters entering colliders through MonsterToPlayerTrigger's followed-member test, then reaches
 * the HUD through the current level; without a level or a HUD, stepping in does nothing.
 */
#include "quests/minigames/PortalTrigger.h"

#include "battle/BattleScreens.h"
#include "battle/LevelMainGame.h"
#include "quests/minigames/MonsterToPlayerTrigger.h"

namespace ember {

void PortalTrigger::OnTriggerEnter(Collider& other) {
  if (!MonsterToPlayerTrigger::IsFollowedMember(other)) return;
  if (LevelMainGame* controller = LevelMainGame::Current())
    if (IngameHud* hud = controller->uI_Ingame.Get()) hud->ClickButton_Pause();
}

}  // namespace ember
