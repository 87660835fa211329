#pragma once
#include <vector>

#include "enemies/SpawnPatternBase.h"

namespace ember {

class SpawnPatternLevel4;

/// A pool of one formation: switched-off copies of its template, taken in order and grown when all are out.
class ShapeObjectPool : public Behaviour<ShapeObjectPool> {
public:
  Ref<Object> objectTemplate;  // carries a SpawnPatternBase
  int poolSize = 2;
  std::vector<Ref<Object>> objectPool;

  void OnFirstFrame() override { Fill(); }
  void Fill();
  /// An idle formation, switched on.
  SpawnPatternBase* GetObjectFromPool();
  void ReturnObjectToPool(Object& formation) { formation.SetActive(false); }
};

/// The stage's shape dispatcher: turns a wave request into a ring, lines or a swirl round the leader.
class SpawmShapeHoder : public Behaviour<SpawmShapeHoder> {
public:
  enum class Shape {
    None = 0,
    Circle = 1,
    CircleMove = 2,
    CircleMove_GapDistance = 3,
    TopDownLine = 4,
    TopDownLine_Move = 5,
    Swirl = 6,
    Random = 7,
  };

  Ref<ShapeObjectPool> shapeObjectPool_Circle;
  Ref<ShapeObjectPool> shapeObjectPool_Circle_Move;
  Ref<ShapeObjectPool> shapeObjectPool_Circle_GapDistance;
  Ref<ShapeObjectPool> shapeObjectPool_TopDownLine;
  Ref<ShapeObjectPool> shapeObjectPool_TopDownLine_Move;
  Ref<Object> shapeSwirl;  // template
  int shapeCount = 6;
  int randomIntShape = 0;
  Ref<Object> enemySpawnTarget;
  SpawnRequest saved;
  Shape shape = Shape::None;

  void StartSpawnShape(int particleCount, float rangeLenght, bool isRepeatedSpawmShape, float repeatedSpawmShapeTimer,
                       int repeatedSpawmShapeCount, glm::vec2 position, const EnemyData& enemyToSpawn, bool isBoss,
                       const NormalMonsStat& normalMonsStat, const StageEvent& stageEvent);
  /// The random draw: Circle twice as likely as each of the other three; never CircleMove or Swirl.
  Shape RamdomSpawnShape();

private:
  void InstantiateSpawnShape(int particleCount, float rangeLenght, bool isRepeated, float timer, int repeats);
  ShapeObjectPool* PoolOf(Shape which) const;
};

}  // namespace ember
