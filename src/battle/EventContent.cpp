/*
 * Turns a boss's death into the end of its phase. Invoke picks the handler by the bound hook, and
 * the handlers share the enemy manager's bossCount, so that bosses spawned together end the phase
 * only with the last death.
 */
#include "battle/EventContent.h"

#include "battle/BattleRun.h"
#include "battle/BattleScreens.h"
#include "battle/EnemyWaves.h"
#include "battle/LevelMainGame.h"

namespace ember {

void EventContent::OnCreate() {
  if (!enemiesManager) enemiesManager = GetWorld().FindObjectOfType<EnemyWaves>(true);
}

void EventContent::Invoke() {
  switch (eventAction) {
    case Hook::MiddleBoss: EndMiddleBoss(); break;
    case Hook::FinalBoss: EndFinalBoss(); break;
    case Hook::None: break;
  }
}

void EventContent::EndMiddleBoss() {
  LevelMainGame* controller = LevelMainGame::Current();
  if (!controller || !enemiesManager) return;
  enemiesManager->bossCount -= 1;
  // Three copies count down 2, 1, 0 and clear at the third death; a single boss starts at 0, drops
  // to -1 and clears at once.
  if (controller->isMiddleBossClear || enemiesManager->bossCount > 0) return;
  controller->isMiddleBossClear = true;
  controller->TakeDownMidBoss();
  if (controller->uI_Ingame) controller->uI_Ingame->SetPhaseDone(IngameHud::Phase::MiddleBoss, true);
}

void EventContent::EndFinalBoss() {
  LevelMainGame* controller = LevelMainGame::Current();
  if (!controller || !enemiesManager) return;
  switch (BattleRun::Current().gameMode) {
    case game_mode::kMission:
      enemiesManager->bossCount -= 1;
      if (enemiesManager->bossCount < 1) controller->endTutorial = true;
      break;
    // This mode leaves bossCount alone: each call restarts the progress.
    case game_mode::kInfinite: controller->ResetStartGameProgress(); break;
    default: break;
  }
}

}  // namespace ember
