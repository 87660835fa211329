/*
 * Stops and restarts the battle through the world's time scale, switching the joystick off and on
 * with it. The first frame settles the game speed and starts the battle through the same call that
 * later ends a pause. The win path gathers the run's figures and hands them to the result screen.
 */
#include "battle/PauseManager.h"

#include "battle/BattleRun.h"
#include "battle/BattleScreens.h"
#include "battle/Character.h"
#include "battle/Coins.h"
#include "battle/FirstFrameOrder.h"
#include "battle/LevelMainGame.h"
#include "battle/StageTime.h"
#include "engine/util/Numbers.h"

namespace ember {

int PauseManager::Priority() const { return first_frame::kFormation; }

void PauseManager::OnFirstFrame() {
  isdebugingModeSpeed = true;
  // Must come before UnPauseGame, which copies the sum into the time scale: a saved 0.5 on the
  // default 1 gives 1.5.
  debugingSpeed += BattleRun::Current().saveSpeedUpValue;
  UnPauseGame();
}

void PauseManager::UnPauseGame() {
  isPaused = false;
  GetWorld().GetTime().scale = isdebugingModeSpeed ? debugingSpeed : 1;
  if (LevelMainGame* controller = LevelMainGame::Current()) controller->OnJoystic(true);
}

void PauseManager::PauseGame() {
  isPaused = true;
  GetWorld().GetTime().scale = 0;
  if (LevelMainGame* controller = LevelMainGame::Current()) {
    controller->OnJoystic(false);
    controller->StopPlayerMove();
  }
}

void PlayerWinManager::Win() {
  LevelMainGame* controller = LevelMainGame::Current();
  if (!controller || !controller->uI_GameResult) return;
  // Halves go to the even second: 62.5 becomes 62 and 63.5 becomes 64. Without a stage clock the
  // report says 0.
  const int seconds = RoundHalfEven(stageTime ? stageTime->time : 0);
  const BattleRun& run = BattleRun::Current();
  std::string gold = "0";
  if (controller->character && controller->character->coins) gold = controller->character->coins->GetCoinCount();
  controller->uI_GameResult->PrintTextResult_WIN();
  controller->uI_GameResult->SetWinReport(seconds, run.selectedStage, run.selectedStageLevel, gold);
}

}  // namespace ember
