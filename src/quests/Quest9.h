#pragma once
#include <vector>

#include "quests/QuestBase.h"

namespace ember {

class Enemy;

/// Stop the bombers: walking shooters that each carry a bomb with a 100 s fuse. Killing every bomber clears
/// the quest; once a bomb has gone off, the quest waits out its 120 s instead. Variants: 1 one bomber, 2 two,
/// 3 two in a smaller zone with minion waves in place of the normal ones, 4 three in a zone that turns.
class Quest9 : public QuestBehaviour<Quest9> {
public:
  Ref<Object> allObjects;
  Ref<Object> bomberManPrefab;
  std::vector<Ref<Enemy>> bomberList;
  int bomberCount = 0;
  int bomberMaxCount = 1;
  bool isBoom = false;  // a bomb of this quest has gone off: bomber deaths no longer count
  float spawnDistance = 3;
  float sizeX = 30, sizeY = 40;
  float spinSizeX = 40, spinSizeY = 40;
  glm::vec2 playerPos{0, 0};

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnFrame() override;
  void OnTargetDied(Enemy& target) override;
  void SlainBomberMan();
  void CopyBomberMan();
};

}  // namespace ember
