#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

struct EnemyData;
class EnemyWaves;
class PlayerWinManager;
struct StageData;
class StageTime;

/// The map scene's link between its stage record and the battle: it hands the record to the enemy manager and
/// the controller, queues the bosses with the boss formula, and reports the win.
class StageEventManager : public Behaviour<StageEventManager> {
public:
  StageData* stageData = nullptr;
  Ref<EnemyWaves> enemiesManager;
  Ref<StageTime> stageTime;
  int eventIndexer = 0;
  Ref<PlayerWinManager> playerWin;

  int Priority() const override;
  void OnCreate() override;
  void OnFirstFrame() override;

  void MiddleBossSpawnEnemy(const EnemyData& enemyData, int count) { QueueBoss(enemyData, count); }
  void FinalBossSpawnEnemy(const EnemyData& enemyData, int count) { QueueBoss(enemyData, count); }
  void AddBossSpawnEnemy(const EnemyData& enemyData, bool divideDebuff, int count);
  void WinStage();

private:
  void QueueBoss(const EnemyData& enemyData, int count);
};

/// The map scene's choice of stage record: the one of the selected level (or "0" outside missions), with the
/// run's numbers written into it, handed to the stage event manager.
class MapManager : public Behaviour<MapManager> {
public:
  struct StageSpawnData {
    std::string stage;  // the level key
    std::shared_ptr<StageData> stageData;
  };

  std::vector<Ref<Object>> mapList;  // entry 0 carries the map's stage progress
  Ref<EnemyWaves> enemiesManager;
  Ref<StageEventManager> stageEventManager;
  std::vector<StageSpawnData> stageSpawnDataList;
  int currentStage = 0;

  void OnCreate() override;
  void OnEnableMap(int stageSubLevel);
  void FindStageData(const std::string& findName);
};

}  // namespace ember
