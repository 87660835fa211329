#include "quests/survival/Quest4.h"

#include "battle/LevelMainGame.h"
#include "enemies/EnemiesManager.h"
#include "enemies/LimitedArea.h"
#include "quests/QuestZone.h"
#include "quests/actors/RandomMove.h"

namespace ember {

void Quest4::StartQuest() {
  enemiesManager = EnemiesManager::instance;
  levelMainGame = LevelMainGame::Current();
  ShowProgress("");
  isNowQuest = isWaiting = true;
  LimitedArea* zone = QuestZone::Zone();
  switch (questValue) {
    case 1:
      if (enemiesManager) enemiesManager->isStopSpawn = true;
      Start(MonsterSpawn(spawnDistance), "MonsterSpawn");
      break;
    case 2: QuestZone::Spin(20); break;
    case 3:
    case 4:
      sizeX = QuestZone::NormalSize().x * 0.5f;
      sizeY = QuestZone::NormalSize().y * 0.5f;
      if (zone) {
        auto& drift = zone->Owner().Add<RandomMove>();
        drift.moveSpeed = questValue == 3 ? 1.5f : 3;
        drift.moveTime = 5;
        drift.MoveStart();
      }
      break;
    default: break;
  }
  QuestZone::Fit({sizeX, sizeY}, QuestPosition());
  Start(Wait(), "Wait");
}

void Quest4::ClearQuest() {
  // The zone stops where it drifted to and comes home from there.
  if (LimitedArea* zone = QuestZone::Zone())
    if (auto* drift = zone->Get<RandomMove>()) GetWorld().Destroy(*drift);
  isNowQuest = false;
  QuestZone::Restore();
  QuestClear();
  // The manager has switched this quest off by now; the waves come back all the same.
  if (EnemiesManager* manager = EnemiesManager::instance.Get()) manager->isStopSpawn = false;
}

}  // namespace ember
