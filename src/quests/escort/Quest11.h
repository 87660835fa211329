#pragma once
#include <vector>

#include "quests/QuestBase.h"

namespace ember {

class Character;
class EnemiesManager;

/// Hold the castle: for 120 s groups of minions march from a ring of eight points on a castle inside four
/// L-shaped walls, and every enemy on the field goes for it; if it falls the run is lost. The walls soak up
/// blows until they break. Each wave comes from 2, 3 or 4 of the points, the last two variants with twice
/// and three times the minions.
class Quest11 : public QuestBehaviour<Quest11> {
public:
  static constexpr int kSpawnPoints = 8;

  Ref<EnemiesManager> enemiesManager;
  Ref<Object> allObjects;
  Ref<Object> LShapeWall;  // one wall, its corner at its origin and its two arms along +x and +y
  Ref<Character> myCastle;
  std::vector<glm::vec2> wallPointList;
  std::vector<Ref<Object>> wallList;
  Ref<Object> spawnPos;   // the centre of the spawn ring
  Ref<Object> spawnMark;  // what marks a spawn point on the ground, hidden
  std::vector<Ref<Object>> spawnPosList;
  std::vector<Ref<Object>> randomList;
  float breadth = 14;  // the walls' square side and the spawn ring's radius
  int groupCount = 2;  // spawn points a wave, at most the eight of the ring
  int minionCount = 5;
  float spawnDistance = 1.5f;
  float coolTime = 6;

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnFrame() override;

  void CreateWall();
  void SetSpawnPos();
  void SelectRandomElements(int count);
  void SummonGroup(glm::vec2 pos);

private:
  Routine SpawnMonster();
};

}  // namespace ember
