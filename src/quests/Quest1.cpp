/*
 * Runs a quest that places towers and ends when the last one dies. StartQuest sets the spacing by
 * variant, shows the group and places the towers; a death comes in through OnTargetDied, which
 * shortens the list, recounts and calls ClearQuest at zero. ClearQuest then undoes what the
 * variant added.
 */
#include "quests/Quest1.h"

#include <fmt/format.h>
#include <algorithm>

#include "enemies/Enemy.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"

namespace ember {

void Quest1::DisableObj() {
  for (Object* hidden : {allObjects.Get(), towerPrefab.Get()})
    if (hidden) hidden->SetActive(false);
  if (Enemy* statue = devilStatue.Get()) statue->Owner().SetActive(false);
}

void Quest1::StartQuest() {
  const QuestManager& manager = *questManager;
  switch (questValue) {
    case 1: towerDistance = 15; break;
    case 2: towerDistance = 8; break;
    case 3:
      towerDistance = 15;
      if (Enemy* statue = devilStatue.Get()) {
        // A hazard beside the goal: detached, so that its fall does not count, and without an arrow.
        statue->Owner().SetParent(nullptr);
        QuestTargets::Ready(*statue, QuestPosition() + glm::vec2{0, 5}, 2 * manager.bossHp, manager.bossDamage, false);
      }
      break;
    case 4:
      towerDistance = 15;
      QuestZone::Fit({sizeX, sizeY}, QuestPosition());
      QuestZone::Spin(10);
      break;
    default: break;
  }
  if (Object* group = allObjects.Get()) group->SetActive(true);
  // The towers are placed round Position(), so the quest moves first.
  SetPosition(QuestPosition());
  if (Object* source = towerPrefab.Get())
    towers = QuestTargets::TowerSquare(*source, allObjects.Get(), Position(), towerDistance, manager.bossHp,
                                       manager.bossDamage, true);
  towerCount = int(towers.size());
  isNowQuest = true;
}

void Quest1::OnFrame() {
  // With three towers standing this shows (1/4).
  if (isNowQuest) ShowProgress(fmt::format("({}/4)", 4 - towerCount));
}

void Quest1::OnTargetDied(Enemy& target) {
  Drop(towers, target);
  TowerOnDestroy();
}

void Quest1::TowerOnDestroy() {
  // Counted from the list, not stepped down, so Drop has to come first.
  towerCount = int(towers.size());
  if (towerCount <= 0) ClearQuest();
}

void Quest1::ClearQuest() {
  if (Object* group = allObjects.Get()) group->SetActive(false);
  isNowQuest = false;
  QuestClear();
  if (questValue == 4) QuestZone::Restore();
  // The statue was detached from the group at the start, so hiding the group does not reach it.
  if (questValue == 3)
    if (Enemy* statue = devilStatue.Get()) statue->Disappear();
}

}  // namespace ember
