#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace ember {

struct EnemyData;

enum class StageEventType { SpawnEnemy = 0, SpawnEnemyBoss = 1, SpawnObject = 2, WinStage = 3 };

/// One scripted event of a stage: a group of enemies, a boss, an object, or the win. The battle's timeline
/// builds such records for its waves; the spawn-shape fields are read by the spawner.
struct StageEvent {
  StageEventType eventType = StageEventType::SpawnEnemy;
  float time = 0;
  const EnemyData* enemyToSpawn = nullptr;
  Ref<Object> objectToSpawn;
  int shapeType = 0;  // the spawner's shape; 0 is a random point
  int shapeTypeParticleCount = 0;
  float shapeTypeRangeLenght = 0;
  bool isRepeatedSpawmShape = false;
  float repeatedSpawmShapeTimer = 0;
  int repeatedSpawmShapeCount = 0;
  int count = 0;
  bool isRepeatedEvent = false;
  float repeatEverySeconds = 0;
  int repeatCount = 0;
};

}  // namespace ember
