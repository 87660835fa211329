/*
 * Places one or two gargoyles and clears the quest when gargoyleList runs empty. Variant 3 swaps
 * the normal waves for minion waves in a fitted zone, and variant 4 sets a bomber beside the team.
 * The bomber is kept apart from the goal list, so starting and clearing handle it separately.
 */
#include "quests/Quest7.h"

#include <fmt/format.h>
#include <algorithm>

#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"
#include "quests/actors/Bomb.h"

namespace ember {

void Quest7::DisableObj() {
  for (Object* hidden : {allObjects.Get(), gargoylePrefab.Get()})
    if (hidden) hidden->SetActive(false);
  // The bomber is hidden with the templates, since variant 4 alone uses it.
  if (Enemy* bomber = bomberMan.Get()) bomber->Owner().SetActive(false);
}

void Quest7::StartQuest() {
  const QuestManager& manager = *questManager;
  gargoyleMaxCount = questValue == 2 ? 2 : 1;
  if (questValue == 3) {
    QuestZone::Fit({sizeX, sizeY}, QuestPosition());
    StopNormalSpawning(true);
  }
  if (questValue == 4)
    if (Enemy* bomber = bomberMan.Get()) {
      // A hazard beside the goal: detached, so that its fall does not count, and without an arrow.
      bomber->Owner().SetParent(nullptr);
      // The bomber is set 10 above the followed member, whereas the gargoyles are placed around
      // the quest's centre.
      if (Object* centre = CentreCharacter()) playerPos = centre->Position();
      QuestTargets::ReadyBomber(*bomber, playerPos + glm::vec2{0, 10}, manager, false);
      if (Bomb* bomb = bomber->Owner().GetInChildren<Bomb>(true)) bomb->QuestStart();
    }
  gargoyleCount = 0;
  if (Object* group = allObjects.Get()) group->SetActive(true);
  SetPosition(QuestPosition());
  CopyGargoyle();
  isNowQuest = true;
  if (questValue == 3) Start(MonsterSpawn(spawnDistance), "MonsterSpawn");
}

void Quest7::CopyGargoyle() {
  const QuestManager& manager = *questManager;
  if (!gargoylePrefab) return;
  for (int k = 0; k < gargoyleMaxCount; ++k) {
    // With two, k = 0 gives +15 and k = 1 gives -15; a third would land on the first, as the
    // offset depends on parity alone.
    const glm::vec2 offset = gargoyleMaxCount == 1 ? glm::vec2{0, 5} : glm::vec2{0, k % 2 == 0 ? 15.0f : -15.0f};
    gargoyleList.push_back(QuestTargets::Place(*gargoylePrefab, allObjects.Get(), Position() + offset,
                                               2 * manager.bossHp, 2 * manager.bossDamage, true));
    ++gargoyleCount;
  }
}

void Quest7::OnFrame() {
  if (!isNowQuest) return;
  if (questValue == 1)
    ShowFirstTargetHp(gargoyleList);
  else
    ShowFallen(gargoyleCount, gargoyleMaxCount);
}

void Quest7::OnTargetDied(Enemy& target) {
  // The fallen target leaves the list before SlainGargoyle counts what is left.
  Drop(gargoyleList, target);
  SlainGargoyle();
}

void Quest7::SlainGargoyle() {
  gargoyleCount = int(gargoyleList.size());
  if (gargoyleCount <= 0) ClearQuest();
}

void Quest7::ClearQuest() {
  // Once detached, the bomber is no longer under allObjects, so hiding that group would leave it
  // in the world. It has to be destroyed here.
  if (questValue == 4)
    if (Enemy* bomber = bomberMan.Get()) GetWorld().Destroy(bomber->Owner());
  if (questValue == 3) {
    QuestZone::Restore();
    StopNormalSpawning(false);
  }
  if (Object* group = allObjects.Get()) group->SetActive(false);
  isNowQuest = false;
  // Reported last, because the manager answers by switching off this quest's own object.
  QuestClear();
}

}  // namespace ember
