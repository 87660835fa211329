/*
 * Starts the statue fight with HP scaled by each level's kHpUnits, and clears the quest when the
 * fallen target is that statue.
 */
#include "quests/legacy/DevilQuestLevel.h"

#include "enemies/Enemy.h"
#include "quests/QuestTargets.h"

namespace ember {

template <class T>
void DevilQuestLevel<T>::StartQuest() {
  if (Object* group = allObjects.Get()) group->SetActive(true);
  const Object* followed = Followed();
  playerPos = followed ? followed->Position() : QuestCentre(*this);
  if (Enemy* statue = devilStatue.Get())
    QuestTargets::Ready(*statue, playerPos + glm::vec2{0, 5}, T::kHpUnits * BossHp(), BossDamage(), true);
  isNowQuest = true;
}

template <class T>
void DevilQuestLevel<T>::OnTargetFell(Enemy& target) {
  if (&target == devilStatue.Get()) StatueOnDestroy();
}

// The template's bodies live in this source file, so another level built on it needs its own
// instantiation here to link.
template class DevilQuestLevel<QuestLevel3>;
template class DevilQuestLevel<QuestLevel10>;

}  // namespace ember
