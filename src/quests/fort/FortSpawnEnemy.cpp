/*
 * Feeds the lane with minions through two routines that share minionCount: SpawnIncrease raises it
 * while SpawnMonster reads it for each group. Both test QuestOnField after every pause, so hiding
 * the quest's objects stops them at their next wake-up.
 */
#include "quests/fort/FortSpawnEnemy.h"

#include "battle/NormalMonsStat.h"
#include "enemies/EnemiesManager.h"
#include "engine/audio/SoundBank.h"
#include "quests/QuestTargets.h"
#include "quests/fort/Quest10.h"

namespace ember {

void FortSpawnEnemy::OnCreate() { enemiesManager = EnemiesManager::instance; }

bool FortSpawnEnemy::QuestOnField() const {
  const Quest10* quest = quest10.Get();
  return quest && quest->allObjects && quest->allObjects->ActiveInHierarchy();
}

Routine FortSpawnEnemy::SpawnIncrease() {
  while (QuestOnField()) {
    // On a first start this adds 0, since originalMinionCount is still 0 until SpawnMonster
    // records it. With 4 minions, the groups at 3, 8, 13 and 18 s have 4 and the one at 23 s has
    // 6.
    minionCount += originalMinionCount / 2;
    co_await Seconds(20);
  }
}

Routine FortSpawnEnemy::SpawnMonster() {
  originalMinionCount = minionCount;
  co_await Seconds(3);
  while (QuestOnField()) {
    if (SoundBank* sounds = SoundBank::Current()) sounds->PlayEffect("quest_gate_horn", 0.5f);
    for (int i = 0; i < minionCount; ++i) SummonMonster({});
    co_await Seconds(coolTime);
  }
}

void FortSpawnEnemy::SummonMonster(const NormalMonsStat&) {
  Quest10* quest = quest10.Get();
  if (!quest || !quest->enemyPoint) return;
  QuestTargets::SummonMinion(GetWorld(), quest->enemyPoint->Position(), spawnDistance, quest->myFort.Get());
}

}  // namespace ember
