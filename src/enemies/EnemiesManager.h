#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "battle/EnemyWaves.h"
#include "battle/NormalMonsStat.h"
#include "battle/StageEvent.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"

namespace ember {

class LimitedArea;
class Slider;
class SpawmShapeHoder;
struct StageData;

/// One queued spawn request, or a group that queues itself again on a timer.
struct EnemiesSpawnGroup {
  const EnemyData* enemyData = nullptr;
  int count = 0;
  bool isBoss = false;
  NormalMonsStat normalMonsStat;
  float repeatTimer = 0;
  float timeBetweenSpawn = 0;
  int repeatCount = 0;

  void SetRepeatSpawn(float timeBetweenSpawns, int repeats) {
    repeatTimer = timeBetweenSpawn = timeBetweenSpawns;
    repeatCount = repeats;
  }
};

/// The enemy side of one battle: the pool of enemy objects, the spawn queue worked off every physics step,
/// the repeated groups, the living bosses with their HP bar, the death puffs and the dragon flocks that cross
/// the field every minute. Everything that puts an enemy on the field goes through here; the timeline and the
/// stage events reach it as `EnemyWaves`.
class EnemiesManager : public Behaviour<EnemiesManager>, public EnemyWaves {
public:
  static Ref<EnemiesManager> instance;

  Ref<Object> enemy;            // the enemy template: Enemy, body, capsule, drop table and one marker child
  glm::vec2 spawnArea{11, 18};  // half size of the spawn rectangle round the leader
  Ref<Object> player;           // the leader as last looked up
  std::vector<Ref<Enemy>> bossEnemiesList;
  int totalBossHealth = 0;
  int currentBossHealth = 0;
  Ref<Slider> bossHealthBar;
  std::vector<EnemiesSpawnGroup> enemiesSpawnGroupList;
  std::vector<EnemiesSpawnGroup> repeatedSpawnGroupList;
  int spawnPerFrame = 2;
  Ref<SpawmShapeHoder> spawmShapeHoder;   // the stage's formations
  Ref<LimitedArea> safeZone;              // found in the scene when not set
  std::vector<Ref<Enemy>> EnemyLifeList;  // every life spawned, in order
  glm::vec2 collSize{0.8f, 0.9f};
  const EnemyData* dragonData = nullptr;
  int dragonCount = 0;
  int dragonSummonCount = 0;
  float dragonPeriod = 60;  // seconds between two dragon attacks
  int objectCount = 10;
  Ref<Object> enemyObjectPool;
  std::vector<Ref<Enemy>> enemyPool;
  int count = 0;  // the pool's rotating cursor
  Ref<Object> dieEffectPool;
  std::vector<Ref<Object>> dieEffectList;
  Ref<Object> dieEffectTemplate;
  std::string bossMapSprite = "icon_boss";
  std::string monStatsText;  // the last normal stat block, for the debug overlay

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnStep() override;

  int Priority() const override;
  float TemplateMoveSpeed(const EnemyData& enemy) const override { return enemy.stats.moveSpeed; }
  void AddGroupToSpawn(const EnemyData& enemyToSpawn, int count, bool isBoss, const NormalMonsStat& stats) override;
  void AddRepeatedSpawn(const StageEvent& stageEvent, bool isBoss, const NormalMonsStat& normalMonsStat);
  /// One enemy on a border point round the leader at once; the new enemy, or nullptr when refused.
  Enemy* SpawnEnemy(const EnemyData& enemyToSpawn, bool isBoss, const NormalMonsStat& normalMonsStat);
  void SpawnShapeEnemy(const EnemyData& enemyToSpawn, bool isBoss, const NormalMonsStat& normalMonsStat,
                       const StageEvent& stageEvent) override;
  /// A pooled enemy readied for a formation point, or nullptr while spawning is stopped.
  Object* DropInEnemySpawnPattern(glm::vec2 position, const EnemyData& enemyToSpawn, bool isBoss,
                                  const NormalMonsStat& normalMonsStat);
  /// A pooled enemy, switched on; nullptr while spawning is stopped.
  Object* DropInEnemy();
  /// A quest's minion of `kind` at `position`, walking at `speed`: the first free enemy of the pool in list
  /// order, or a new one that stays in the pool. Neither a stop of normal spawning nor the cap holds it back.
  Enemy& SummonMinion(const EnemyData& kind, glm::vec2 position, const NormalMonsStat& normalMonsStat, float speed);
  void SpawnBossEnemy(Enemy& newBoss);
  void UpdateBossHealth();
  void ShowBossBar(bool shown);
  /// The boss bar's full length, at least 1.
  void SetBossBarMaximum(int total);
  /// A death puff standing on the visual, switched off; the caller shows it.
  Object& GetDieEffect(const Object& visual);
  Enemy* GetDragon();
  void SpawnDragon(int num);
  int EnemyLifeListCount();
  void ReSpawnEnemy(Object& enemyObject);
  /// A boss's summon at `position`: a pooled enemy of kind `kind` with the stage's stats for it, walking at
  /// `speed` after the team, counted on the field and never refused by the cap. Nullptr without a template.
  Enemy* SummonCreature(const EnemyData& kind, glm::vec2 position, float speed);
  /// The stage's stats for a normal enemy of that kind at this moment of the battle.
  NormalMonsStat NormalStatsFor(const EnemyData& kind);
  /// Whether the cap lets one more normal enemy on: refused only above it, so the count can reach cap + 1.
  bool UnderCap() const;

private:
  Enemy* TakeFromPool(bool activate);
  void MakeVisual(Enemy& target, const EnemyData& data);
  glm::vec2 BorderPoint();
  void AimAtTeam(Enemy& target);
  void CountOnField();
  void ProcessSpawn();
  void ProcessRepeatedSpawnGroups();
  Routine DragonClock();
  Routine SummonDragon();
};

}  // namespace ember
