#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class CowModeManager;
class Enemy;
class MonsterToPlayerTrigger;

/// One herd of the cow mode. When the team first comes within `playerCheckDistance` the herd appears in a
/// ring round the spawner and stands still; crossing one of its release triggers sets it on the team. A boss
/// spawner's herd is the one cow king, which shows the boss bar when released.
class MonsterSpawner : public Behaviour<MonsterSpawner> {
public:
  static constexpr float kCheckDistance = 15;

  Ref<Object> enemy;          // the herd member's template
  Ref<Object> look;           // the member's look, made again for a member whose look fell with its last life
  Ref<Object> monsterCenter;  // where pooled members are kept
  float moveSpeed = 1;
  Ref<CowModeManager> cowModeManager;
  bool isBoss = false;
  float playerCheckDistance = 1;
  std::vector<Ref<Enemy>> objectPool;
  int poolSize = 30;
  std::vector<Ref<Enemy>> enemyMonster;
  std::vector<Ref<MonsterToPlayerTrigger>> monsterToPlayerTriggersList;
  bool isSpawn = false;
  bool isDistanceCheck = false;
  int herdMin = 30, herdMax = 99;  // an ordinary herd's size is drawn from this range

  void OnFirstFrame() override;
  void OnFrame() override;

  void SpawnEnemy();
  Enemy* GetObjectFromPool();
  void MonsterToPlayerFollow();
  void OnViewSpawnEnemy();

private:
  Enemy* MakePoolMember();
  void ReleaseBoss();
};

}  // namespace ember
