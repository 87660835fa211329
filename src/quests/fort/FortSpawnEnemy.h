#pragma once
#include "engine/scene/World.h"

namespace ember {

class EnemiesManager;
class Quest10;
struct NormalMonsStat;

/// The enemy fort's gate: 3 s after the lane is built it sends a group of minions down the lane at the own
/// fort, then another every `coolTime` seconds, each group half the first one larger than the last from
/// every 20 s on. Both routines run on the quest and stop once the quest's objects are put away.
class FortSpawnEnemy : public Behaviour<FortSpawnEnemy> {
public:
  Ref<EnemiesManager> enemiesManager;
  Ref<Quest10> quest10;
  int originalMinionCount = 0;
  int minionCount = 4;  // at least 2, or the groups never grow
  float spawnDistance = 1.2f;
  float coolTime = 5;

  void OnCreate() override;

  /// The growth of the groups: half the first count more every 20 s.
  Routine SpawnIncrease();
  /// The groups themselves.
  Routine SpawnMonster();
  /// One minion at the spawn point, walking at the own fort.
  void SummonMonster(const NormalMonsStat& normalMonsStat);

private:
  bool QuestOnField() const;
};

}  // namespace ember
