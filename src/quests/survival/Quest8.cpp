/*
 * Runs the quest as two timed routines side by side: one alternates the burning plates, the other
 * waits out the quest. StartQuest settles the variant's settings, makes the board and fits the
 * zone to it before starting them; ClearQuest puts the zone back and reports the quest cleared.
 */
#include "quests/survival/Quest8.h"

#include "enemies/Enemy.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"

namespace ember {

void Quest8::DisableObj() {
  for (const Ref<Object>* object :
       {&allObjects, &board.whitePlatePrefab, &board.blackPlatePrefab, &board.whitePlateList, &board.blackPlateList})
    if (Object* hidden = object->Get()) hidden->SetActive(false);
  if (Enemy* statue = devilStatue.Get()) statue->Owner().SetActive(false);
}

void Quest8::StartQuest() {
  const QuestManager* manager = questManager.Get();
  // Without a manager the board and the statue get zero damage, and the statue zero health.
  const int bossDamage = manager ? manager->bossDamage : 0, bossHp = manager ? manager->bossHp : 0;
  changeTime = questValue == 1 ? 5 : 3;
  if (questValue == 3) {
    // These have to be set before the board is made and measured below.
    board.plateSize = 4;
    board.widthCount = board.heightCount = 6;
  }
  // The statue gets twice the boss's health: a bossHp of 500 gives 1000.
  if (questValue == 4)
    if (Enemy* statue = devilStatue.Get())
      QuestTargets::Ready(*statue, Position() + glm::vec2{0, 5}, 2 * bossHp, bossDamage, false);
  ShowProgress("");
  if (allObjects) allObjects->SetActive(true);
  isNowQuest = isWaiting = true;
  board.Make(QuestPosition(), bossDamage);
  QuestZone::Fit(board.Size(), QuestPosition());
  Start(ChessBoard::ChangeColor(board.whitePlateList, board.blackPlateList, changeTime, burnColor), "ChangeColor");
  Start(Wait(), "Wait");
}

void Quest8::ClearQuest() {
  if (questValue == 4)
    if (Enemy* statue = devilStatue.Get()) statue->Disappear();
  if (allObjects) allObjects->SetActive(false);
  isNowQuest = false;
  QuestZone::Restore();
  QuestClear();
}

}  // namespace ember
