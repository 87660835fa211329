#pragma once
#include <vector>

#include "quests/QuestBase.h"

namespace ember {

class Enemy;

/// Bring down the devil statues. Variants: 1 one statue, 2 one statue in a smaller zone with minion waves
/// and no normal spawning, 3 two statues in that zone with the waves, 4 two statues in a zone that turns.
/// With two statues both must fall, and the count shows each one.
class Quest3 : public QuestBehaviour<Quest3> {
public:
  Ref<Object> allObjects;
  Ref<Object> devilStatuePrefab;
  std::vector<Ref<Enemy>> statueList;
  int statueCount = 0;  // statues standing
  int statueMaxCount = 1;
  float spawnDistance = 5;
  float sizeX = 30, sizeY = 40;
  float spinSizeX = 40, spinSizeY = 40;

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnFrame() override;
  void OnTargetDied(Enemy& target) override;
  void StatueOnDestroy();
  void CopyStatue();
};

}  // namespace ember
