/*
 * Sends one to three bombers at the team and ends either when the last one is killed or when the
 * 120 s wait runs out. StartQuest starts both paths, and isNowQuest decides between them: a clear
 * by kills lowers it, and Wait then returns without clearing again. isBoom closes the path by
 * kills.
 */
#include "quests/Quest9.h"

#include <fmt/format.h>
#include <algorithm>

#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"
#include "quests/actors/Bomb.h"

namespace ember {
void Quest9::DisableObj() {
  for (Object* hidden : {allObjects.Get(), bomberManPrefab.Get()})
    if (hidden) hidden->SetActive(false);
}

void Quest9::StartQuest() {
  bomberCount = 0;
  // Variant 1 has one bomber, variant 4 three, any other value two.
  bomberMaxCount = questValue == 1 ? 1 : questValue == 4 ? 3 : 2;
  if (questValue == 3) {
    QuestZone::Fit({sizeX, sizeY}, QuestPosition());
    StopNormalSpawning(true);
  }
  if (questValue == 4) {
    QuestZone::Fit({spinSizeX, spinSizeY}, QuestPosition());
    QuestZone::Spin(10);
  }
  isBoom = false;
  // The manager passes this flag on through IsRunningQuestWaiting.
  isWaiting = true;
  isNowQuest = true;
  // CopyBomberMan reads playerPos, so it is taken before the copies are made.
  if (Object* centre = CentreCharacter()) playerPos = centre->Position();
  if (Object* group = allObjects.Get()) group->SetActive(true);
  CopyBomberMan();
  Start(Wait(true), "Wait");
  if (questValue == 3) Start(MonsterSpawn(spawnDistance), "MonsterSpawn");
}

void Quest9::CopyBomberMan() {
  if (!bomberManPrefab) return;
  for (int i = 0; i < bomberMaxCount; ++i) {
    Object& copy = GetWorld().Instantiate(*bomberManPrefab, allObjects.Get());
    Enemy* bomber = copy.Get<Enemy>();
    if (!bomber) continue;
    QuestTargets::ReadyBomber(*bomber, playerPos + glm::vec2{0, 10}, *questManager, true);
    if (Bomb* bomb = copy.GetInChildren<Bomb>(true)) {
      // The bomb gets its link to this quest before QuestStart sets it going.
      bomb->quest9 = *this;
      bomb->QuestStart();
    }
    bomberList.push_back(*bomber);
    ++bomberCount;
  }
}

void Quest9::OnFrame() {
  if (!isNowQuest) return;
  if (questValue == 1)
    ShowFirstTargetHp(bomberList);
  else
    ShowFallen(bomberCount, bomberMaxCount);
}

void Quest9::OnTargetDied(Enemy& target) {
  // After a blast the list and the count stay frozen, so further kills cannot reach ClearQuest and
  // the wait is what ends the quest.
  if (isBoom) return;
  Drop(bomberList, target);
  SlainBomberMan();
}

void Quest9::SlainBomberMan() {
  bomberCount = int(bomberList.size());
  if (bomberCount <= 0) ClearQuest();
}

void Quest9::ClearQuest() {
  if (questValue == 4) QuestZone::Restore();
  if (questValue == 3) {
    QuestZone::Restore();
    StopNormalSpawning(false);
  }
  if (Object* group = allObjects.Get()) group->SetActive(false);
  isNowQuest = false;
  QuestClear();
}

}  // namespace ember
