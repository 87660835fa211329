#pragma once
#include <vector>

#include "quests/QuestBase.h"

namespace ember {

class Enemy;

/// Break every statue scattered round the quest. Variants: 1 eight statues, 2 twelve, 3 twelve and a square
/// of side towers that do not count, 4 twelve in a safe zone that turns.
class Quest2 : public QuestBehaviour<Quest2> {
public:
  Ref<Object> allObjects;
  Ref<Object> statuePrefab;
  int ststueCount = 10;  // statues standing
  int maxCount = 0;      // statues placed
  float ststueDistance = 5;
  float spawnDistance = 5;
  std::vector<Ref<Enemy>> statues;
  float towerDistance = 10;
  Ref<Object> towerPrefab;
  std::vector<Ref<Enemy>> towers;
  float sizeX = 48, sizeY = 48;

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnFrame() override;
  void OnTargetDied(Enemy& target) override;
  void StatueOnDestroy();
  void CreateStatue(int i);
};

}  // namespace ember
