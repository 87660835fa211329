/*
 * Turns a wave request into a formation placed on the leader. The request is saved first, then its
 * shape is resolved, with Random drawn anew for each request. Ring and line shapes borrow a
 * formation from their pool, while a swirl is instantiated fresh. Either way the formation gets
 * its spawn data and position before Init, because Init may spawn at once.
 */
#include "enemies/SpawmShapeHoder.h"

#include "battle/GameManager.h"
#include "enemies/SpawnPatternLevel4.h"

namespace ember {
namespace {

// Falls back to the world origin when there is no game manager or leader.
glm::vec2 LeaderPosition() {
  GameManager* gm = GameManager::instance.Get();
  Object* centre = gm ? gm->currentCenterCharacter.Get() : nullptr;
  return centre ? centre->Position() : glm::vec2{0, 0};
}

}  // namespace

// Does nothing once the pool has entries, so it can run both on the first frame and on an earlier
// request.
void ShapeObjectPool::Fill() {
  if (!objectPool.empty() || !objectTemplate) return;
  for (int i = 0; i < poolSize; ++i) {
    Object& made = GetWorld().Instantiate(*objectTemplate, &Owner());
    made.SetActive(false);
    objectPool.push_back(made);
  }
}

// Idle means switched off. A formation switches itself off when its passes are done, which is
// enough to make it available again. If two copies are both busy, a third is made and kept in the
// pool.
SpawnPatternBase* ShapeObjectPool::GetObjectFromPool() {
  Fill();
  for (const Ref<Object>& formation : objectPool)
    if (Object* idle = formation.Get(); idle && !idle->ActiveInHierarchy()) {
      idle->SetActive(true);
      return idle->Get<SpawnPatternBase>();
    }
  if (!objectTemplate) return nullptr;
  Object& made = GetWorld().Instantiate(*objectTemplate, &Owner());
  made.SetActive(true);
  objectPool.push_back(made);
  return made.Get<SpawnPatternBase>();
}

// Draws of 1 and 2 both come out as Circle, which gives that shape its double weight. Other draws
// without a case are repeated.
SpawmShapeHoder::Shape SpawmShapeHoder::RamdomSpawnShape() {
  while (true) {
    randomIntShape = GetWorld().GetRandom().Range(1, shapeCount);
    switch (randomIntShape) {
      case 1:
      case 3:
      case 4:
      case 5: return Shape(randomIntShape);
      case 2:
      case 6: return Shape::Circle;
      default:
        if (shapeCount <= 1) return Shape::Circle;  // an empty draw would never end
    }
  }
}

// Swirl, None and Random have no pool and yield nullptr, so the caller spawns nothing for them.
ShapeObjectPool* SpawmShapeHoder::PoolOf(Shape which) const {
  switch (which) {
    case Shape::Circle: return shapeObjectPool_Circle.Get();
    case Shape::CircleMove: return shapeObjectPool_Circle_Move.Get();
    case Shape::CircleMove_GapDistance: return shapeObjectPool_Circle_GapDistance.Get();
    case Shape::TopDownLine: return shapeObjectPool_TopDownLine.Get();
    case Shape::TopDownLine_Move: return shapeObjectPool_TopDownLine_Move.Get();
    default: return nullptr;
  }
}

void SpawmShapeHoder::StartSpawnShape(int particleCount, float rangeLenght, bool isRepeatedSpawmShape,
                                      float repeatedSpawmShapeTimer, int repeatedSpawmShapeCount, glm::vec2 position,
                                      const EnemyData& enemyToSpawn, bool isBoss, const NormalMonsStat& normalMonsStat,
                                      const StageEvent& stageEvent) {
  // Only the address of the enemy data is kept, and formations copy that pointer on, so the data
  // must outlive every pass that spawns from it.
  saved = {position, &enemyToSpawn, isBoss, normalMonsStat, stageEvent};
  shape = Shape(stageEvent.shapeType);
  InstantiateSpawnShape(particleCount, rangeLenght, isRepeatedSpawmShape, repeatedSpawmShapeTimer,
                        repeatedSpawmShapeCount);
}

void SpawmShapeHoder::InstantiateSpawnShape(int particleCount, float rangeLenght, bool isRepeated, float timer,
                                            int repeats) {
  if (shape == Shape::Random) shape = RamdomSpawnShape();
  if (shape == Shape::None) return;
  if (shape == Shape::Swirl) {
    if (!shapeSwirl) return;
    Object& made = GetWorld().Instantiate(*shapeSwirl);
    auto* swirl = made.Get<SpawnPatternLevel4>();
    if (!swirl) return;
    swirl->TakeDeliverySpawnData(saved.position, *saved.enemyToSpawn, saved.isBoss, saved.normalMonsStat,
                                 saved.stageEvent);
    made.SetPosition(LeaderPosition());
    made.SetActive(true);
    swirl->isRepeatedSpawnShape = isRepeated;
    swirl->repeatedSpawnShapeTimer = timer;
    swirl->repeatedSpawnShapeCount = repeats;
    // Must be set before Init, which copies it into each point.
    swirl->enemyTarget = enemySpawnTarget;
    swirl->Init();
    return;
  }
  ShapeObjectPool* pool = PoolOf(shape);
  SpawnPatternBase* formation = pool ? pool->GetObjectFromPool() : nullptr;
  if (!formation) return;
  formation->TakeDeliverySpawnData(saved.position, *saved.enemyToSpawn, saved.isBoss, saved.normalMonsStat,
                                   saved.stageEvent);
  formation->Owner().SetPosition(LeaderPosition());
  // The formation ignores the particle count and range; its layout comes from its own points.
  formation->Init(particleCount, rangeLenght, isRepeated, timer, repeats);
}

}  // namespace ember
