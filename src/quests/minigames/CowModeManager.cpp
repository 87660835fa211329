/*
 * On its first frame the manager links itself to the level controller, then works out the herd and
 * boss numbers from the current run and tunes the goblin. Spawners read the herd's numbers from
 * here when they spawn, so these must be ready first.
 */
#include "quests/minigames/CowModeManager.h"

#include "battle/BattleRun.h"
#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "enemies/Enemy.h"
#include "quests/minigames/Pathfinder.h"

namespace ember {

void CowModeManager::OnFirstFrame() {
  // References that are already set are kept.
  if (!levelMainGame)
    if (LevelMainGame* controller = LevelMainGame::Current()) levelMainGame = *controller;
  if (LevelMainGame* controller = levelMainGame.Get()) controller->cowModeManager = *this;
  if (!gm)
    if (GameManager* battle = GameManager::instance.Get()) gm = *battle;
  InitCowMode();
}

void CowModeManager::InitCowMode() {
  const BattleRun& run = BattleRun::Current();
  reinforceTicket = 0;
  const int s = currentStage = run.userStage;
  // A `userStageLevel` of 0 counts as t = 1.
  const int t = currentStageSub = run.userStageLevel + 1;
  const auto& mon = run.stageMon;
  const auto& boss = run.stageBoss;
  monServerX = mon[0], monServerY = mon[1], monServerZ = mon[2], monServerA = mon[3], monServerB = mon[4];
  bossServerX = boss[0], bossServerY = boss[1], bossServerZ = boss[2], bossServerA = boss[3], bossServerB = boss[4];
  monAttack = s * (monServerX + 5) + t * monServerA;
  monDefence = s * monServerY;
  // With s = 2, t = 3, `monServerZ` = 10 and `monServerB` = 4 this is 40 + 12 = 52.
  monHp = s * s * monServerZ + t * monServerB;
  bossAttack = s * (bossServerX + 5) + t * bossServerA;
  bossDefence = 2 * s * bossServerY;
  // With s = 2, t = 3 and `bossServerZ` = 50 this is 300 + 150 + 1000 = 1450, and the goblin below
  // gets 2900.
  bossHp = s * (bossServerZ + 100) + t * 50 + 1000;
  if (Enemy* goblin = cowGoblinEnemy.Get()) {
    goblin->stats.hp = goblin->maxHp = 2 * bossHp;
    goblin->stats.damage = 0;
    goblin->stats.defensive = cowGoblinDefensive;
  }
  if (Pathfinder* path = cowGoblinPath.Get()) path->speed = cowGoblinSpeed / 10;
}

}  // namespace ember
