#include "quests/legacy/EscortQuestLevel.h"

#include "battle/Character.h"
#include "quests/QuestManager.h"
#include "quests/actors/FairyMove.h"

namespace ember {

// The manager is told which fairy moves but not that one is alive, so the enemies go on chasing the team.
template <class T>
void EscortQuestLevel<T>::StartQuest() {
  Object* escorted = fairy.Get();
  if (!escorted) return;
  const Object* followed = Followed();
  playerPos = followed ? followed->Position() : QuestCentre(*this);
  escorted->SetPosition(playerPos);
  if (QuestManager* manager = questManager.Get()) manager->movingFairy = *escorted;
  if (Character* life = escorted->Get<Character>()) life->maxHp = life->currentHp = 2 * BossHp();
  if (Object* group = allObjects.Get()) group->SetActive(true);
  escorted->SetActive(true);
  if (FairyMove* move = escorted->Get<FairyMove>()) {
    move->centerPos = QuestCentre(*this);
    move->QuestStart();
  }
  isNowQuest = true;
}

template class EscortQuestLevel<QuestLevel5>;
template class EscortQuestLevel<QuestLevel8>;

}  // namespace ember
