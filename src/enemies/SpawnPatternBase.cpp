/*
 * Runs pooled formations: Init makes the first pass over the spawn points, and a routine makes the
 * timed repeats. The formation stays switched on until its last pass, so its pool cannot hand it
 * out meanwhile. The layout methods fill spawnAreaList through AddPoint, and its order is the
 * order in which enemies appear. The spawn data must be delivered before Init.
 */
#include "enemies/SpawnPatternBase.h"

#include <cmath>

#include "enemies/EnemiesManager.h"

namespace ember {

std::vector<int> RingAngles(int count) {
  std::vector<int> angles;
  // Zero would divide by zero, and above 360 the step would be 0 and the loop endless.
  if (count <= 0 || count > 360) return angles;
  // Integer division can yield more points than asked: 100 gives a step of 3 and so 120 angles.
  const int step = 360 / count;
  for (int angle = 0; angle < 360; angle += step) angles.push_back(angle);
  return angles;
}

void SpawnPatternBase::TakeDeliverySpawnData(glm::vec2 position, const EnemyData& enemyToSpawn, bool isBoss,
                                             const NormalMonsStat& normalMonsStat, const StageEvent& stageEvent) {
  saved = {position, &enemyToSpawn, isBoss, normalMonsStat, stageEvent};
}

void SpawnPatternBase::Init(int, float, bool isRepeated, float repeatedTimer, int repeatedCount) {
  isRepeatedSpawnShape = isRepeated;
  repeatedSpawnShapeTimer = repeatedTimer;
  repeatedSpawnShapeCount = repeatedCount;
  SpawnInstantiate();
  if (!isRepeatedSpawnShape) {
    Owner().SetActive(false);
    return;
  }
  Stop(repeat_);
  repeat_ = Start(Repeat());
}

// Init has already made the first pass, so a count of 3 with a 2 second timer adds passes at
// roughly 2, 4 and 6 seconds.
Routine SpawnPatternBase::Repeat() {
  co_await NextFrame();
  for (int i = 0; i < repeatedSpawnShapeCount; ++i) {
    co_await Seconds(repeatedSpawnShapeTimer);
    SpawnInstantiate();
  }
  Owner().SetActive(false);
}

void SpawnPatternBase::SpawnInstantiate() {
  EnemiesManager* manager = EnemiesManager::instance.Get();
  if (!manager || !saved.enemyToSpawn) return;
  for (const Ref<Object>& point : spawnAreaList) {
    // Tested for each point, so a pass can stop partway round the formation.
    if (manager->isStopSpawn || !manager->UnderCap()) return;
    if (!point) continue;
    Object* spawned =
        manager->DropInEnemySpawnPattern(saved.position, *saved.enemyToSpawn, saved.isBoss, saved.normalMonsStat);
    if (!spawned) return;
    // The point overrides the request's position, and is applied before switching on so the enemy
    // is not activated elsewhere.
    spawned->SetPosition(point->Position());
    spawned->SetActive(true);
    manager->EnemyLifeList.push_back(spawned->Get<Enemy>());
  }
}

// The position is relative to center, which must be set, so points move with the formation.
Object& SpawnPatternBase::AddPoint(glm::vec2 local, float degrees) {
  Object& point = center->Child("SpawnPoint");
  point.SetLocalRotation(degrees);
  point.SetLocalPosition(local);
  spawnAreaList.push_back(point);
  return point;
}

void SpawnPatternLevel1::NewPatten() {
  spawnAreaList.clear();
  const std::vector<int> angles = RingAngles(spawnAreaCound);
  for (size_t i = 0; i < angles.size(); ++i) {
    // With two distances, even indexes use distance2 and odd ones distance1.
    const float distance = !UseDistance ? basicDistance : (i % 2 == 0 ? distance2 : distance1);
    const float radians = float(angles[i]) * 3.14159265f / 180.0f;
    AddPoint(distance * glm::vec2(std::cos(radians), std::sin(radians)), float(angles[i]));
  }
}

void SpawnPatternLevel2::CentrePoints() {
  if (isTopLine) AddPoint({0, topHeight});
  if (isDownLine) AddPoint({0, downHeight});
}

// Each count adds a pair, one either side of the centre point: a count of 1 at distance 1.5 gives
// x of -1.5, 0 and 1.5.
void SpawnPatternLevel2::TopDownCopies() {
  if (isTopLine)
    for (int i = 1; i <= topAdd2xCount; ++i) {
      AddPoint({topDistance * float(i), topHeight});
      AddPoint({-topDistance * float(i), topHeight});
    }
  if (isDownLine)
    for (int i = 1; i <= downAdd2xCount; ++i) {
      AddPoint({downDistance * float(i), downHeight});
      AddPoint({-downDistance * float(i), downHeight});
    }
}

void SpawnPatternLevel2::NewPatten() {
  spawnAreaList.clear();
  CentrePoints();
  TopDownCopies();
}

// The centres of all enabled lines come first, so a pass cut short by the cap has served the sides
// before widening them. For the side lines the height is an x offset and the distance runs along
// y.
void SpawnPatternLevel3::NewPatten() {
  spawnAreaList.clear();
  CentrePoints();
  if (isLeftLine) AddPoint({leftHeight, 0});
  if (isRightLine) AddPoint({rightHeight, 0});
  TopDownCopies();
  if (isLeftLine)
    for (int i = 1; i <= leftAdd2xCount; ++i) {
      AddPoint({leftHeight, leftDistance * float(i)});
      AddPoint({leftHeight, -leftDistance * float(i)});
    }
  if (isRightLine)
    for (int i = 1; i <= rightAdd2xCount; ++i) {
      AddPoint({rightHeight, rightDistance * float(i)});
      AddPoint({rightHeight, -rightDistance * float(i)});
    }
}

}  // namespace ember
