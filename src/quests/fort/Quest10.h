#pragma once
#include "quests/QuestBase.h"

namespace ember {

class EnemiesManager;
class Enemy;
class FortSpawnEnemy;
class TowerAttack;

/// Storm the enemy fort: a walled lane runs to the right from where the team stands, the team's own fort at
/// its left end and the enemy's near its right, whose gate sends ever larger groups of minions down the lane.
/// Every enemy goes for the own fort, and losing it loses the run; breaking the enemy fort clears the quest.
/// Variants narrow the lane, set a devil statue in its middle or arm the enemy fort with a burning cross.
class Quest10 : public QuestBehaviour<Quest10> {
public:
  Ref<EnemiesManager> enemiesManager;
  Ref<Object> allObjects;
  Ref<Object> horizontalWall;  // a long wall: a stretched picture and a box, both of side 1 before sizing
  Ref<Object> verticalWall;    // an end wall, the same
  Ref<Object> myFort;          // carries a protected Character
  Ref<Enemy> enemyFort;        // under `allObjects`: its fall is the goal
  Ref<FortSpawnEnemy> spawner;
  Ref<Enemy> devilStatue;
  Ref<TowerAttack> cross;  // on the enemy fort
  Ref<Object> myPoint, centerPoint, enemyPoint;
  float distance = 30;  // the lane's reference length; the forts stand well inside its walls
  float breadth = 8;
  float wallThickness = 1;

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnTargetDied(Enemy& target) override;
  void OnFrame() override;

private:
  void BuildLane(glm::vec2 centre);
};

}  // namespace ember
