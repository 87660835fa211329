#pragma once

#include "battle/NormalMonsStat.h"
#include "battle/StageEvent.h"

namespace ember {

struct EnemyData;
struct StageData;
class StageProgress;

/// What the battle's timeline and stage events ask of the enemy manager: waves in a spawn shape, queued
/// groups and bosses, the switches that stop normal spawning and dragon flights, and the count of bosses
/// spawned together. The enemy manager implements it beside its own component.
class EnemyWaves {
public:
  virtual ~EnemyWaves() = default;

  bool isStopSpawn = false;   // stops normal waves; bosses and dragons still come
  bool isStopDragon = false;  // stops dragon flights
  int bossCount = 0;          // copies of the boss spawned together, 0 for a single boss
  StageData* stageData = nullptr;
  StageProgress* stageProgress = nullptr;

  /// A normal wave: `enemy` in the event's shape, repeated as the event says.
  virtual void SpawnShapeEnemy(const EnemyData& enemy, bool isBoss, const NormalMonsStat& stats,
                               const StageEvent& event) = 0;
  /// Queues `count` of `enemy`; bosses wait while normal spawning is stopped.
  virtual void AddGroupToSpawn(const EnemyData& enemy, int count, bool isBoss, const NormalMonsStat& stats) = 0;
  /// The template's own walking speed, which the stat formulas hand on.
  virtual float TemplateMoveSpeed(const EnemyData& enemy) const = 0;
};

}  // namespace ember
