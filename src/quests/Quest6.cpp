/*
 * Sets loose one, three or ten goblins near the team and clears the quest once goblinList is
 * empty. Variants 3 and 4 first lay out the chess board and fit the zone to it. CopyGoblin fills
 * the list, and OnTargetDied empties it again one death at a time.
 */
#include "quests/Quest6.h"

#include <fmt/format.h>
#include <algorithm>

#include "enemies/Enemy.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"
#include "quests/actors/GoblinMove.h"

namespace ember {

void Quest6::DisableObj() {
  for (Object* hidden : {allObjects.Get(), goblinPrefab.Get()})
    if (hidden) hidden->SetActive(false);
  for (const Ref<Object>& part :
       {board.whitePlatePrefab, board.blackPlatePrefab, board.whitePlateList, board.blackPlateList})
    if (Object* object = part.Get()) object->SetActive(false);
}

void Quest6::StartQuest() {
  goblinCount = 0;
  switch (questValue) {
    case 1: goblinMaxCount = 1; break;
    case 2:
    case 3: goblinMaxCount = 3; break;
    case 4: goblinMaxCount = 10; break;
    // Any other variant keeps the goblinMaxCount already set on the object.
    default: break;
  }
  if (questValue == 3 || questValue == 4) {
    board.Make(QuestPosition(), questManager->bossDamage);
    QuestZone::Fit(board.Size(), QuestPosition());
    // The routine gets the two plate lists that the board holds, so it starts after Make.
    Start(ChessBoard::ChangeColor(board.whitePlateList, board.blackPlateList, changeTime, platform::Color::White()),
          "ChangeColor");
  }
  // CopyGoblin places the goblins from playerPos, so it is read before the call; without a
  // followed member the stored value stays.
  if (Object* centre = CentreCharacter()) playerPos = centre->Position();
  CopyGoblin();
  isNowQuest = true;
  if (Object* group = allObjects.Get()) group->SetActive(true);
}

void Quest6::CopyGoblin() {
  const QuestManager& manager = *questManager;
  if (!goblinPrefab) return;
  for (int i = 0; i < goblinMaxCount; ++i) {
    Enemy& goblin =
        QuestTargets::Place(*goblinPrefab, allObjects.Get(), playerPos + glm::vec2{0, 2}, 6 * manager.bossHp, 0, true);
    goblinList.push_back(goblin);
    if (auto* wander = goblin.Get<GoblinMove>()) {
      // Goblins appear 2 above the followed member but wander about the quest's centre. That
      // centre is set before QuestStart sets the goblin going.
      wander->centerPos = QuestPosition();
      wander->QuestStart();
    }
    ++goblinCount;
  }
}

void Quest6::OnFrame() {
  if (!isNowQuest) return;
  if (questValue == 1)
    ShowFirstTargetHp(goblinList);
  else
    ShowFallen(goblinCount, goblinMaxCount);
}

void Quest6::OnTargetDied(Enemy& target) {
  Drop(goblinList, target);
  SlainGoblin();
}

void Quest6::SlainGoblin() {
  // The list is the source of the count: after one of three goblins falls, two remain and the
  // panel reads (1/3).
  goblinCount = int(goblinList.size());
  if (goblinCount <= 0) ClearQuest();
}

void Quest6::ClearQuest() {
  // The zone is restored for the same variants that fitted it in StartQuest, so the two conditions
  // must change together.
  if (questValue == 3 || questValue == 4) QuestZone::Restore();
  if (Object* group = allObjects.Get()) group->SetActive(false);
  isNowQuest = false;
  QuestClear();
}

}  // namespace ember
