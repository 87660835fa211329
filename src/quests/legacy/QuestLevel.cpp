/*
 * Supplies the shared plumbing of the early quests: it filters enemy deaths, looks up centre and
 * boss values with fallbacks for a missing manager, and reports the end.
 */
#include "quests/legacy/QuestLevel.h"

#include "battle/GameManager.h"
#include "enemies/Enemy.h"
#include "quests/QuestManager.h"

namespace ember {

void QuestLevel::OnEnemyDied(Enemy& enemy, bool byDamageZone) {
  if (byDamageZone && isNowQuest) OnTargetFell(enemy);
}

void QuestLevel::ToQuestCentre(Component& self) { self.SetPosition(QuestCentre(self)); }

glm::vec2 QuestLevel::QuestCentre(const Component& self) const {
  const QuestManager* manager = questManager.Get();
  return manager ? manager->Position() : self.Position();
}

void QuestLevel::Clear() {
  // Remembered before the flag is dropped, so a second Clear, or one before the start, hides the
  // group but reports nothing to the manager.
  const bool wasRunning = isNowQuest;
  isNowQuest = false;
  if (Object* group = allObjects.Get()) group->SetActive(false);
  if (QuestManager* manager = questManager.Get(); manager && wasRunning) manager->ClearQuest();
}

int QuestLevel::BossHp() const { return questManager ? questManager->bossHp : 0; }
int QuestLevel::BossDamage() const { return questManager ? questManager->bossDamage : 0; }

Object* QuestLevel::Followed() {
  GameManager* battle = GameManager::instance.Get();
  return battle ? battle->currentCenterCharacter.Get() : nullptr;
}

}  // namespace ember
