#pragma once
#include <vector>

#include "enemies/SpawnPatternBase.h"

namespace ember {

class SpawnPatternLevel4;

/// One point of a swirl: spawns the swirl's enemy where it stands.
class StorageMonsterSpawn : public Behaviour<StorageMonsterSpawn> {
public:
  Ref<SpawnPatternLevel4> spawnPatternLevel4;
  Ref<Object> spawntarget;
  void SpawnArea();
};

/// The swirl: a ring of points that spawn one after another, half a second apart, for one pass and then a
/// pass more per repeat after the repeat timer. Made fresh for each request; it destroys itself at the end.
class SpawnPatternLevel4 : public Behaviour<SpawnPatternLevel4> {
public:
  static constexpr float kPointSeconds = 0.5f;
  int spawnAreaCound = 13;
  float basicDistance = 10;
  Ref<Object> center;
  std::vector<Ref<StorageMonsterSpawn>> spawnAreaList;
  Ref<Object> enemyTarget;
  int currentIndex = 0;
  bool isRepeatedSpawnShape = false;
  float repeatedSpawnShapeTimer = 0;
  int repeatedSpawnShapeCount = 0;
  int repreatedCount = 0;
  SpawnRequest saved;
  float currentTimer = 0;
  float repeateSpawnTimer = 0;
  bool repeatedSpawnShapeTimerBool = false;
  bool isSpawnStart = false;

  void TakeDeliverySpawnData(glm::vec2 position, const EnemyData& enemyToSpawn, bool isBoss,
                             const NormalMonsStat& normalMonsStat, const StageEvent& stageEvent);
  /// Lays the ring out and starts the first pass.
  void Init();
  void OnLateFrame() override;

private:
  void SpawnNext();
};

}  // namespace ember
