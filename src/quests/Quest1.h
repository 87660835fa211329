#pragma once
#include <vector>

#include "quests/QuestBase.h"

namespace ember {

class Enemy;

/// Destroy the four towers standing on a square round the quest. Variants: 1 a wide square, 2 a tight one,
/// 3 a devil statue besides (it does not count), 4 a safe zone that turns.
class Quest1 : public QuestBehaviour<Quest1> {
public:
  Ref<Object> allObjects;
  Ref<Object> towerPrefab;
  Ref<Enemy> devilStatue;
  std::vector<Ref<Enemy>> towers;
  int towerCount = 0;
  float towerDistance = 15;
  float sizeX = 48, sizeY = 48;

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnFrame() override;
  void OnTargetDied(Enemy& target) override;
  void TowerOnDestroy();
};

}  // namespace ember
