/*
 * Runs a quest that scatters statues and ends when the last one breaks. StartQuest picks the
 * number by variant, then CreateStatue places them one by one; OnTargetDied drops the broken one
 * from the list and StatueOnDestroy takes the new count, calling ClearQuest at zero.
 */
#include "quests/Quest2.h"

#include <fmt/format.h>
#include <algorithm>

#include "enemies/Enemy.h"
#include "engine/util/Numbers.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"

namespace ember {

void Quest2::DisableObj() {
  for (Object* hidden : {allObjects.Get(), statuePrefab.Get(), towerPrefab.Get()})
    if (hidden) hidden->SetActive(false);
}

void Quest2::StartQuest() {
  const QuestManager& manager = *questManager;
  // Another variant keeps the count already held.
  ststueCount = questValue == 1 ? 8 : questValue >= 2 && questValue <= 4 ? 12 : ststueCount;
  if (questValue == 3 && towerPrefab)
    towers = QuestTargets::TowerSquare(*towerPrefab, nullptr, QuestPosition(), towerDistance, manager.bossHp,
                                       manager.bossDamage, false);
  if (questValue == 4) {
    QuestZone::Fit({sizeX, sizeY}, QuestPosition());
    QuestZone::Spin(10);
  }
  if (Object* group = allObjects.Get()) group->SetActive(true);
  SetPosition(QuestPosition());
  // Kept as the total, since `ststueCount` falls: 12 placed and 9 standing shows (3/12).
  maxCount = ststueCount;
  for (int i = 0; i < maxCount; ++i) CreateStatue(i);
  isNowQuest = true;
}

void Quest2::CreateStatue(int i) {
  const QuestManager& manager = *questManager;
  if (!statuePrefab) return;
  spawnDistance = QuestTargets::ScatterRadius(QuestZone::NormalSize().x);
  // The statues placed so far are passed in, so each call depends on those before it.
  statues.push_back(QuestTargets::ScatterStatue(*statuePrefab, allObjects.Get(), Position(), spawnDistance,
                                                ststueDistance, statues, i, RoundHalfEven(manager.bossHp * 0.5f),
                                                manager.bossDamage, true));
}

void Quest2::OnFrame() {
  if (isNowQuest) ShowProgress(fmt::format("({}/{})", maxCount - ststueCount, maxCount));
}

void Quest2::OnTargetDied(Enemy& target) {
  Drop(statues, target);
  StatueOnDestroy();
}

void Quest2::StatueOnDestroy() {
  ststueCount = int(statues.size());
  if (ststueCount <= 0) ClearQuest();
}

void Quest2::ClearQuest() {
  // The side towers were given no parent group, so hiding the group would leave them; those
  // already gone give null and are passed over.
  if (questValue == 3)
    for (const Ref<Enemy>& tower : towers)
      if (Enemy* standing = tower.Get()) standing->Disappear();
  if (questValue == 4) QuestZone::Restore();
  if (Object* group = allObjects.Get()) group->SetActive(false);
  isNowQuest = false;
  QuestClear();
}

}  // namespace ember
