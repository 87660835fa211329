/*
 * Places one or two devil statues around the quest centre and clears the quest when the last one
 * falls. StartQuest fits the zone, places the copies and raises isNowQuest, which both OnFrame and
 * the minion waves depend on. Deaths arrive through OnTargetDied, which shrinks statueList until
 * ClearQuest puts zone and spawning back.
 */
#include "quests/Quest3.h"

#include <fmt/format.h>
#include <algorithm>

#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"

namespace ember {
void Quest3::DisableObj() {
  for (Object* hidden : {allObjects.Get(), devilStatuePrefab.Get()})
    if (hidden) hidden->SetActive(false);
}

void Quest3::StartQuest() {
  const bool waves = questValue == 2 || questValue == 3;
  // Variants 3 and 4 get two statues, other values one.
  statueMaxCount = questValue >= 3 && questValue <= 4 ? 2 : 1;
  if (waves) {
    QuestZone::Fit({sizeX, sizeY}, QuestPosition());
    StopNormalSpawning(true);
  }
  if (questValue == 4) {
    QuestZone::Fit({spinSizeX, spinSizeY}, QuestPosition());
    QuestZone::Spin(10);
  }
  if (Object* group = allObjects.Get()) group->SetActive(true);
  // CopyStatue measures its offsets from Position(), so the move has to come first.
  SetPosition(QuestPosition());
  CopyStatue();
  isNowQuest = true;
  if (waves) Start(MonsterSpawn(spawnDistance), "MonsterSpawn");
}

void Quest3::CopyStatue() {
  const QuestManager& manager = *questManager;
  if (!devilStatuePrefab) return;
  for (int k = 0; k < statueMaxCount; ++k) {
    // A lone statue stands 5 above the centre; a pair stands at +15 and -15, 30 apart.
    const glm::vec2 offset = statueMaxCount == 1 ? glm::vec2{0, 5} : glm::vec2{0, k % 2 == 0 ? 15.0f : -15.0f};
    statueList.push_back(QuestTargets::Place(*devilStatuePrefab, allObjects.Get(), Position() + offset,
                                             4 * manager.bossHp, manager.bossDamage, true));
  }
  statueCount = int(statueList.size());
}

void Quest3::OnFrame() {
  if (!isNowQuest) return;
  if (questValue == 1)
    ShowFirstTargetHp(statueList);
  else if (questValue >= 2 && questValue <= 4)
    ShowFallen(statueCount, statueMaxCount);
}

void Quest3::OnTargetDied(Enemy& target) {
  // Drop goes first because StatueOnDestroy recounts the list: with two statues, the first death
  // leaves 1 and the panel shows (1/2).
  Drop(statueList, target);
  StatueOnDestroy();
}

void Quest3::StatueOnDestroy() {
  statueCount = int(statueList.size());
  if (statueCount <= 0) ClearQuest();
}

void Quest3::ClearQuest() {
  if (questValue == 2 || questValue == 3) {
    QuestZone::Restore();
    StopNormalSpawning(false);
  }
  if (questValue == 4) QuestZone::Restore();
  if (Object* group = allObjects.Get()) group->SetActive(false);
  isNowQuest = false;
  QuestClear();
}

}  // namespace ember
