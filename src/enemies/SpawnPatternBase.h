#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "battle/NormalMonsStat.h"
#include "battle/StageEvent.h"
#include "engine/scene/World.h"

namespace ember {

struct EnemyData;

/// The request a formation was handed: what to spawn, with which stats.
struct SpawnRequest {
  glm::vec2 position{0, 0};
  const EnemyData* enemyToSpawn = nullptr;
  bool isBoss = false;
  NormalMonsStat normalMonsStat;
  StageEvent stageEvent;
};

/// A formation of spawn points laid out round its centre: placed on the leader, it puts one enemy on each of
/// its points, then again on a timer, and goes back to its pool. The three kinds differ only in how their
/// points are laid out.
class SpawnPatternBase : public Component {
public:
  Ref<Object> center;  // parent of the points
  std::vector<Ref<Object>> spawnAreaList;
  bool isRepeatedSpawnShape = false;
  float repeatedSpawnShapeTimer = 0;
  int repeatedSpawnShapeCount = 0;
  SpawnRequest saved;

  void TakeDeliverySpawnData(glm::vec2 position, const EnemyData& enemyToSpawn, bool isBoss,
                             const NormalMonsStat& normalMonsStat, const StageEvent& stageEvent);
  /// Spawns once at once, then `repeatedSpawnShapeCount` more times when repeated, and switches off.
  void Init(int particleCount, float rangeLenght, bool isRepeated, float repeatedTimer, int repeatedCount);
  /// Lays the points out under `center`, from the layout values; the builders call it once.
  virtual void NewPatten() = 0;
  /// One enemy on each point, in order; the pass ends early at the cap or while spawning is stopped.
  void SpawnInstantiate();

protected:
  Object& AddPoint(glm::vec2 local, float degrees = 0);

private:
  Routine Repeat();
  RoutineHandle repeat_;
};

/// A ring of points; with `UseDistance` the even and odd points stand at two distances (the gap ring).
class SpawnPatternLevel1 : public SpawnPatternBase {
public:
  int spawnAreaCound = 13;
  bool UseDistance = false;
  float basicDistance = 10;
  float distance1 = 1;
  float distance2 = 1;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpawnPatternLevel1>(*this); }
  void NewPatten() override;
};

/// A line above and a line below the centre.
class SpawnPatternLevel2 : public SpawnPatternBase {
public:
  bool isTopLine = true;
  float topHeight = 10, topDistance = 1.5f;
  int topAdd2xCount = 1;
  bool isDownLine = true;
  float downHeight = -10, downDistance = 1.5f;
  int downAdd2xCount = 1;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpawnPatternLevel2>(*this); }
  void NewPatten() override;

protected:
  void CentrePoints();
  void TopDownCopies();
};

/// Lines on all four sides.
class SpawnPatternLevel3 : public SpawnPatternLevel2 {
public:
  bool isLeftLine = true;
  float leftHeight = -7, leftDistance = 1.5f;
  int leftAdd2xCount = 1;
  bool isRightLine = true;
  float rightHeight = 7, rightDistance = 1.5f;
  int rightAdd2xCount = 1;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpawnPatternLevel3>(*this); }
  void NewPatten() override;
};

/// The ring angles of `count` points: whole-degree steps of 360 / count while below 360, so 13 gives 14.
std::vector<int> RingAngles(int count);

}  // namespace ember
