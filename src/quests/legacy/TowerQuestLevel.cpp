/*
 * One call to `CreateTower` lays the whole square of towers and starts the quest; the quest clears
 * once `towers` has been emptied by their falls.
 */
#include "quests/legacy/TowerQuestLevel.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "engine/util/Numbers.h"
#include "quests/QuestTargets.h"

namespace ember {

template <class T>
void TowerQuestLevel<T>::CreateTower() {
  Object* source = towerPrefab.Get();
  // With no template the quest stays unstarted.
  if (!source) return;
  // At one and a half units, a `BossHp` of 101 gives 151.5, which rounds to the even 152.
  const int hp = RoundHalfEven(float(BossHp()) * T::kHpUnits);
  towers = QuestTargets::TowerSquare(*source, allObjects.Get(), QuestCentre(*this), distance, hp, BossDamage(), true);
  towerCount = int(towers.size());
  // The template itself is hidden only after the towers have been copied from it.
  source->SetActive(false);
  if (Object* group = allObjects.Get()) group->SetActive(true);
  isNowQuest = true;
}

template <class T>
void TowerQuestLevel<T>::OnTargetFell(Enemy& target) {
  const auto found =
      std::find_if(towers.begin(), towers.end(), [&](const Ref<Enemy>& t) { return t.Get() == &target; });
  if (found == towers.end()) return;
  towers.erase(found);
  TowerOnDestroy();
}

template <class T>
void TowerQuestLevel<T>::TowerOnDestroy() {
  towerCount = int(towers.size());
  if (towerCount == 0) Clear();
}

template class TowerQuestLevel<QuestLevel1>;
template class TowerQuestLevel<QuestLevel6>;

}  // namespace ember
