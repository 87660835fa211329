/*
 * Statues copied from one template are scattered round the quest's centre, and the quest clears
 * when the last falls. `StartQuest` fills `statues`, and each fall reported to `OnTargetFell`
 * takes one out.
 */
#include "quests/legacy/StatueQuestLevel.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "engine/util/Numbers.h"
#include "quests/QuestTargets.h"

namespace ember {

template <class T>
void StatueQuestLevel<T>::OnFirstFrame() {
  for (Object* hidden : {allObjects.Get(), statuePrefab.Get()})
    if (hidden) hidden->SetActive(false);
  ToQuestCentre(*this);
}

template <class T>
void StatueQuestLevel<T>::StartQuest() {
  statues.clear();
  for (int i = 0; i < ststueCount; ++i) CreateStatue(i);
  if (Object* group = allObjects.Get()) group->SetActive(true);
  isNowQuest = true;
}

// The scatter gives up after a bounded number of tries and keeps the last point: a spacing that cannot fit in
// the disc places every statue all the same.
template <class T>
void StatueQuestLevel<T>::CreateStatue(int i) {
  const Object* source = statuePrefab.Get();
  if (!source) return;
  // Rounded to a whole HP, ties going to the even number: at half a unit, a `BossHp` of 101 gives
  // 50.5 and so 50.
  const int hp = RoundHalfEven(float(BossHp()) * T::kHpUnits);
  const float spacing = static_cast<const T&>(*this).Spacing();
  Enemy& statue = QuestTargets::ScatterStatue(*source, allObjects.Get(), QuestCentre(*this), spawnDistance, spacing,
                                              statues, i, hp, BossDamage(), true);
  statues.push_back(statue);
}

template <class T>
void StatueQuestLevel<T>::OnTargetFell(Enemy& target) {
  const auto found =
      std::find_if(statues.begin(), statues.end(), [&](const Ref<Enemy>& s) { return s.Get() == &target; });
  // A fallen enemy that is not in the list, or has already left it, does not count.
  if (found == statues.end()) return;
  statues.erase(found);
  StatueOnDestroy();
}

template <class T>
void StatueQuestLevel<T>::StatueOnDestroy() {
  // The same field says how many statues to place at the start and, from the first fall on, how
  // many still stand.
  ststueCount = int(statues.size());
  if (ststueCount == 0) Clear();
}

template class StatueQuestLevel<QuestLevel2>;
template class StatueQuestLevel<QuestLevel9>;

}  // namespace ember
