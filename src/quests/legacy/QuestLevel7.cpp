/*
 * Starting the quest readies the goblin's life near the team and sets it running, and its fall
 * clears the quest.
 */
#include "quests/legacy/QuestLevel7.h"

#include "enemies/Enemy.h"
#include "quests/QuestTargets.h"
#include "quests/actors/GoblinMove.h"

namespace ember {

void QuestLevel7::StartQuest() {
  Object* runner = goblin.Get();
  Enemy* life = runner ? runner->Get<Enemy>() : nullptr;
  // Without a goblin to hunt the quest does not start: the group stays hidden and `isNowQuest`
  // false.
  if (!life) return;
  const Object* followed = Followed();
  playerPos = followed ? followed->Position() : QuestCentre(*this);
  if (Object* group = allObjects.Get()) group->SetActive(true);
  // Its damage stays the template's.
  QuestTargets::Ready(*life, playerPos + glm::vec2{0, 2}, 3 * BossHp(), life->stats.damage, true);
  if (GoblinMove* move = runner->Get<GoblinMove>()) {
    move->centerPos = QuestCentre(*this);
    move->QuestStart();
  }
  isNowQuest = true;
}

void QuestLevel7::OnTargetFell(Enemy& target) {
  // Matched by address, so another enemy's fall changes nothing.
  if (&target == goblin->Get<Enemy>()) GoblinDead();
}

}  // namespace ember
