/*
 * Carries the chosen stage record from the map scene into the battle. MapManager::OnCreate looks
 * up the record for the run's level, writes the run's numbers into it and leaves a raw pointer in
 * StageEventManager. On its first frame StageEventManager passes that pointer to the enemy manager
 * and copies the quest numbers to the controller, so the record has to be chosen before then. Boss
 * requests later combine the same record with the clock's current moment.
 */
#include "battle/StageEventManager.h"

#include "battle/BattleRun.h"
#include "battle/BattleScreens.h"
#include "battle/EnemyWaves.h"
#include "battle/FirstFrameOrder.h"
#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "battle/PauseManager.h"
#include "battle/StageData.h"
#include "battle/StageTime.h"

namespace ember {

int StageEventManager::Priority() const { return first_frame::kFormation; }

void StageEventManager::OnCreate() {
  if (!stageTime) stageTime = Get<StageTime>();
  // StageTime starts out in mission mode, so without this step another mode would be counted as a
  // mission.
  if (stageTime) stageTime->gameMode = BattleRun::Current().gameMode;
}

void StageEventManager::OnFirstFrame() {
  if (!playerWin) playerWin = GetWorld().FindObjectOfType<PlayerWinManager>(true);
  if (!enemiesManager) enemiesManager = GetWorld().FindObjectOfType<EnemyWaves>(true);
  // Copied once: a later FindStageData changes only this object's pointer, not the enemy
  // manager's.
  if (enemiesManager) enemiesManager->stageData = stageData;
  if (playerWin && !playerWin->stageTime) playerWin->stageTime = stageTime;
  if (LevelMainGame* controller = LevelMainGame::Current()) {
    if (stageData) {
      controller->questNum = stageData->questNum;
      controller->questValue = stageData->questValue;
    }
    if (stageTime) {
      stageTime->levelMainGame = controller;
      if (controller->uI_Ingame) stageTime->uI_Ingame = GetWorld().FindObjectOfType<StageTimeDisplay>(true);
    }
  }
}

void StageEventManager::QueueBoss(const EnemyData& enemyData, int count) {
  // A request without an enemy manager or stage record is dropped silently.
  if (!enemiesManager || !stageData) return;
  // Without a clock the formula still gets the right mode, while the times keep their defaults.
  const StageMoment now = stageTime ? stageTime->Moment() : StageMoment{BattleRun::Current().gameMode};
  enemiesManager->AddGroupToSpawn(
      enemyData, count, true, stageData->ServerBoss_MultiplyStat(enemiesManager->TemplateMoveSpeed(enemyData), now));
}

// Differs from QueueBoss only in the formula, which also takes divideDebuff.
void StageEventManager::AddBossSpawnEnemy(const EnemyData& enemyData, bool divideDebuff, int count) {
  if (!enemiesManager || !stageData) return;
  const StageMoment now = stageTime ? stageTime->Moment() : StageMoment{BattleRun::Current().gameMode};
  enemiesManager->AddGroupToSpawn(
      enemyData, count, true,
      stageData->ServerAddSpawnBoss_MultiplyStat(enemiesManager->TemplateMoveSpeed(enemyData), divideDebuff, now));
}

void StageEventManager::WinStage() {
  if (playerWin) playerWin->Win();
}

void MapManager::OnCreate() {
  if (!enemiesManager) enemiesManager = GetWorld().FindObjectOfType<EnemyWaves>(true);
  currentStage = BattleRun::Current().selectedStageLevel;
  OnEnableMap(currentStage);
}

void MapManager::OnEnableMap(int stageSubLevel) {
  if (!mapList.empty() && mapList[0] && enemiesManager)
    enemiesManager->stageProgress = mapList[0]->Get<StageProgress>();
  const int mode = BattleRun::Current().gameMode;
  // Mission and cow levels have their own records, so level 7 looks up "7"; the other modes share
  // the key "0".
  const bool levelled = mode == game_mode::kMission || mode == game_mode::kCow;
  FindStageData(levelled ? std::to_string(stageSubLevel) : "0");
}

// The first entry with a matching key and a record wins; one whose record is null is passed over.
// When nothing matches, the earlier choice stays.
void MapManager::FindStageData(const std::string& findName) {
  if (findName.empty()) return;
  for (const StageSpawnData& entry : stageSpawnDataList) {
    if (entry.stage != findName || !entry.stageData) continue;
    const BattleRun& run = BattleRun::Current();
    if (stageEventManager) stageEventManager->stageData = entry.stageData.get();
    // Writes into the shared record itself, with the level from currentStage, which OnCreate sets
    // before the lookup.
    entry.stageData->WriteRunNumbers(run.selectedStage, currentStage, run.stageMon, run.stageBoss);
    return;
  }
}

}  // namespace ember
