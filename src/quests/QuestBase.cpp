/*
 * Gives the quests their shared machinery: finding the manager, passing on deaths, writing the
 * progress line, and the timed routines for the wait and the minion waves. A death enters at
 * OnEnemyDied and goes on to the concrete quest's OnTargetDied. A finished quest leaves through
 * QuestClear to the manager.
 */
#include "quests/QuestBase.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/ui/Label.h"
#include "quests/QuestIndicator.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"

namespace ember {

void QuestBase::OnCreate() {
  isNowQuest = false;
  isWaiting = false;
  if (!questManager) questManager = GetWorld().FindObjectOfType<QuestManager>(true);
  DisableObj();
}

void QuestBase::QuestClear() {
  isNowQuest = false;
  if (QuestManager* manager = questManager.Get()) manager->ClearQuest();
}

// A death in the damage zone counts like any other. The arrow is retired before the quest hears of
// the death, as that call may already clear the quest.
void QuestBase::OnEnemyDied(Enemy& enemy, bool byDamageZone) {
  (void)byDamageZone;
  if (auto* arrow = enemy.Owner().Get<QuestIndicator>()) arrow->DestroyIndicator();
  OnTargetDied(enemy);
}

glm::vec2 QuestBase::QuestPosition() const {
  const QuestManager* manager = questManager.Get();
  // Without a manager the quest's own position serves as the centre.
  return manager ? manager->Position() : Position();
}

Object* QuestBase::CentreCharacter() {
  GameManager* battle = GameManager::instance.Get();
  return battle ? battle->currentCenterCharacter.Get() : nullptr;
}

void QuestBase::StopNormalSpawning(bool stopped) {
  if (EnemiesManager* manager = EnemiesManager::instance.Get()) manager->isStopSpawn = stopped;
}

void QuestBase::ShowProgress(const std::string& text) const {
  const QuestManager* manager = questManager.Get();
  if (Label* line = manager ? manager->questCount.Get() : nullptr) line->SetText(text);
}

void QuestBase::Drop(std::vector<Ref<Enemy>>& targets, const Enemy& fallen) {
  // Compares by identity, so other targets with the same values stay. A target that is not in the
  // list changes nothing.
  std::erase_if(targets, [&](const Ref<Enemy>& target) { return target.Get() == &fallen; });
}

void QuestBase::ShowFirstTargetHp(const std::vector<Ref<Enemy>>& targets) const {
  const Enemy* first = targets.empty() ? nullptr : targets.front().Get();
  // An overkill that leaves hp at -7 of 200 reads ♥(0/200).
  ShowProgress(first ? fmt::format("♥({}/{})", std::max(first->stats.hp, 0), first->maxHp) : "♥(0)");
}

Routine QuestBase::Wait(bool whileRunning) {
  co_await Seconds(QuestManager::kQuestSeconds);
  // A quest cleared by its goal within the 120 s has isNowQuest lowered, and this keeps the timer
  // from clearing it twice.
  if (whileRunning && !isNowQuest) co_return;
  ClearQuest();
}

Routine QuestBase::MonsterSpawn(float spread) {
  co_await Seconds(5);
  while (isNowQuest) {
    // Started without waiting for it to end, so the 10 s between waves run from start to start.
    Start(SpawnProcess(spread), "SpawnProcess");
    co_await Seconds(10);
  }
}

Routine QuestBase::SpawnProcess(float spread) {
  const LevelMainGame* controller = LevelMainGame::Current();
  const float pause = controller ? controller->spawnTime : 1.5f;
  // Without a timeline this gives 6 + 1 = 7 batches of 20, or 140 minions, with batches at 0, 1.5
  // and so on up to 9 s.
  const int batches = (controller ? controller->spawnCount : 6) + 1;
  for (int batch = 0; batch < batches; ++batch) {
    for (int i = 0; i < 10; ++i)
      for (float side : {20.0f, -20.0f})
        if (Object* centre = CentreCharacter())
          QuestTargets::SummonMinion(GetWorld(), centre->Position() + glm::vec2{0, side}, spread);
    co_await Seconds(pause);
  }
}

}  // namespace ember
