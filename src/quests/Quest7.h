#pragma once
#include <vector>

#include "quests/QuestBase.h"

namespace ember {

class Enemy;

/// Hunt the gargoyles, whose beams burn a team on the move. Variants: 1 one gargoyle, 2 two far apart,
/// 3 one in a smaller zone with minion waves in place of the normal ones, 4 one with a bomber besides (it
/// does not count and leaves when the quest clears).
class Quest7 : public QuestBehaviour<Quest7> {
public:
  Ref<Object> allObjects;
  Ref<Object> gargoylePrefab;
  std::vector<Ref<Enemy>> gargoyleList;
  int gargoyleCount = 0;
  int gargoyleMaxCount = 1;
  glm::vec2 playerPos{0, 0};
  float spawnDistance = 5;
  float sizeX = 30, sizeY = 40;
  Ref<Enemy> bomberMan;

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnFrame() override;
  void OnTargetDied(Enemy& target) override;
  void SlainGargoyle();
  void CopyGargoyle();
};

}  // namespace ember
