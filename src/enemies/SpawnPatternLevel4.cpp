/*
 * Builds a ring of spawn points and visits them one by one from the late frame update. Init lays
 * out the ring and arms the first pass; later passes alternate between a long wait and spaced
 * spawns. All points read the spawn data saved on the swirl, so it must be delivered before the
 * first spawn.
 */
#include "enemies/SpawnPatternLevel4.h"

#include <cmath>

#include "enemies/EnemiesManager.h"

namespace ember {

void StorageMonsterSpawn::SpawnArea() {
  EnemiesManager* manager = EnemiesManager::instance.Get();
  SpawnPatternLevel4* swirl = spawnPatternLevel4.Get();
  if (!manager || !swirl || !swirl->saved.enemyToSpawn) return;
  // A point reached at the cap or while spawning is stopped is skipped for this pass, since the
  // index moves on regardless.
  if (!manager->UnderCap() || manager->isStopSpawn) return;
  const SpawnRequest& request = swirl->saved;
  Object* spawned =
      manager->DropInEnemySpawnPattern(request.position, *request.enemyToSpawn, request.isBoss, request.normalMonsStat);
  if (!spawned) return;
  spawned->SetPosition(Position());
  spawned->SetActive(true);
  manager->EnemyLifeList.push_back(spawned->Get<Enemy>());
}

void SpawnPatternLevel4::TakeDeliverySpawnData(glm::vec2 position, const EnemyData& enemyToSpawn, bool isBoss,
                                               const NormalMonsStat& normalMonsStat, const StageEvent& stageEvent) {
  saved = {position, &enemyToSpawn, isBoss, normalMonsStat, stageEvent};
}

void SpawnPatternLevel4::Init() {
  if (!center) center = Owner();
  spawnAreaList.clear();
  for (int angle : RingAngles(spawnAreaCound)) {
    Object& point = center->Child("SwirlPoint");
    const float radians = float(angle) * 3.14159265f / 180.0f;
    point.SetLocalRotation(float(angle));
    point.SetLocalPosition(basicDistance * glm::vec2(std::cos(radians), std::sin(radians)));
    auto& spot = point.Add<StorageMonsterSpawn>();
    spot.spawnPatternLevel4 = this;
    spot.spawntarget = enemyTarget;
    spawnAreaList.push_back(spot);
  }
  currentIndex = 0;
  currentTimer = 0;
  isSpawnStart = true;
}

// Callers must check that currentIndex is below the list size. A destroyed point still uses up its
// turn.
void SpawnPatternLevel4::SpawnNext() {
  if (StorageMonsterSpawn* spot = spawnAreaList[size_t(currentIndex)].Get()) spot->SpawnArea();
  ++currentIndex;
}

// The first pass is paced by currentTimer, later ones by repeateSpawnTimer, because currentTimer
// then measures the wait between passes. Every branch returns after its step, so at most one point
// spawns per frame.
void SpawnPatternLevel4::OnLateFrame() {
  const float deltaTime = GetWorld().GetTime().delta;
  const int points = int(spawnAreaList.size());
  if (isSpawnStart) {
    if (currentTimer <= kPointSeconds) {
      currentTimer += deltaTime;
      return;
    }
    currentTimer = 0;
    // The end is tested right after the spawn, so the pass closes with its last point; an empty
    // ring closes without indexing the list.
    if (currentIndex < points) SpawnNext();
    if (currentIndex >= points) {
      isSpawnStart = false;
      if (!isRepeatedSpawnShape) {
        GetWorld().Destroy(Owner());
        return;
      }
      repeatedSpawnShapeTimerBool = true;
      currentIndex = 0;
    }
    return;
  }
  if (!repeatedSpawnShapeTimerBool) return;
  if (currentTimer < repeatedSpawnShapeTimer) {
    currentTimer += deltaTime;
    return;
  }
  if (repeateSpawnTimer <= kPointSeconds) {
    repeateSpawnTimer += deltaTime;
    return;
  }
  repeateSpawnTimer = 0;
  if (currentIndex < points) {
    SpawnNext();
    return;
  }
  if (repreatedCount >= repeatedSpawnShapeCount) {
    GetWorld().Destroy(Owner());
    return;
  }
  currentIndex = 0;
  ++repreatedCount;
  // Clearing the timer brings back the long wait before the next pass.
  currentTimer = 0;
}

}  // namespace ember
