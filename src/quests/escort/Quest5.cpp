/*
 * Runs a fairy escort: StartQuest adds the variant's towers and statues, places the fairy at the
 * followed character, tells the quest manager about her and starts the timer routine. OnFrame
 * shows her HP while isNowQuest is set. ClearQuest destroys the added enemies and withdraws the
 * fairy from the manager before it reports the end.
 */
#include "quests/escort/Quest5.h"

#include <fmt/format.h>

#include "battle/Character.h"
#include "battle/LevelMainGame.h"
#include "enemies/Enemy.h"
#include "engine/util/Numbers.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"
#include "quests/actors/FairyMove.h"

namespace ember {

void Quest5::DisableObj() {
  for (Object* hidden : {allObjects.Get(), towerPrefab.Get(), statuePrefab.Get()})
    if (hidden) hidden->SetActive(false);
  if (Character* protectedOne = fairy.Get()) protectedOne->Owner().SetActive(false);
}

// The towers get no parent, so hiding allObjects would leave them standing; ClearQuest has to
// destroy them through the towers list.
void Quest5::CreateTower() {
  const QuestManager* manager = questManager.Get();
  if (!towerPrefab || !manager) return;
  towers = QuestTargets::TowerSquare(*towerPrefab, nullptr, Position(), towerDistance, manager->bossHp,
                                     manager->bossDamage, false);
}

void Quest5::CreateStatue(int i) {
  const QuestManager* manager = questManager.Get();
  if (!statuePrefab || !manager) return;
  // The scatter radius is worked out anew from the normal zone width on each call, so a value set
  // in spawnDistance beforehand has no effect.
  spawnDistance = QuestTargets::ScatterRadius(QuestZone::NormalSize().x);
  // The statues placed so far are passed along with the spacing, so they have to be made one after
  // another. Each gets half of bossHp, and a half left over goes to the even number: 101 gives
  // 50.5 and so 50.
  statues.push_back(QuestTargets::ScatterStatue(*statuePrefab, allObjects.Get(), Position(), spawnDistance,
                                                ststueDistance, statues, i, RoundHalfEven(manager->bossHp * 0.5f),
                                                manager->bossDamage, false));
}

void Quest5::CopyStatue() {
  for (int i = 0; i < ststueCount; ++i) CreateStatue(i);
}

void Quest5::StartQuest() {
  if (questValue == 2 || questValue == 4) CreateTower();
  if (questValue == 3 || questValue == 4) CopyStatue();
  isNowQuest = isWaiting = true;
  // Without a followed character playerPos keeps its earlier value, and the fairy starts there.
  if (Object* centre = CentreCharacter()) playerPos = centre->Position();
  QuestManager* manager = questManager.Get();
  if (Character* protectedOne = fairy.Get()) {
    Object& object = protectedOne->Owner();
    object.SetPosition(playerPos);
    // She starts at the team but wanders about the quest's own position; the centre is set before
    // QuestStart begins the walk.
    if (auto* move = object.Get<FairyMove>()) move->centerPos = Position();
    // Three times bossHp; without a manager she keeps her maximum and is simply filled up to it.
    protectedOne->maxHp = protectedOne->currentHp = manager ? 3 * manager->bossHp : protectedOne->maxHp;
    if (manager) {
      manager->movingFairy = object;
      manager->isFairyAlive = true;
    }
    if (auto* move = object.Get<FairyMove>()) move->QuestStart();
  }
  if (allObjects) allObjects->SetActive(true);
  if (Character* protectedOne = fairy.Get()) {
    protectedOne->Owner().SetActive(true);
    protectedOne->UpdateUI_HP();
  }
  Start(Wait(), "Wait");
}

void Quest5::OnFrame() {
  if (!isNowQuest) return;
  if (const Character* protectedOne = fairy.Get())
    ShowProgress(fmt::format("♥({}/{})", protectedOne->currentHp, protectedOne->maxHp));
}

void Quest5::ClearQuest() {
  // A tower or statue that is already gone leaves an empty Ref, which is skipped.
  for (const Ref<Enemy>& tower : towers)
    if (tower) GetWorld().Destroy(tower->Owner());
  for (const Ref<Enemy>& statue : statues)
    if (statue) GetWorld().Destroy(statue->Owner());
  if (QuestManager* manager = questManager.Get()) manager->isFairyAlive = false;
  if (allObjects) allObjects->SetActive(false);
  isNowQuest = false;
  QuestClear();
}

}  // namespace ember
