#pragma once
#include "quests/QuestBase.h"

namespace ember {

class EnemiesManager;
class LevelMainGame;

/// Survive the narrowed field: for 120 s the safe zone closes round the quest. Variant 1 stops the normal
/// waves and sends the quest's own minions from above and below instead; 2 spins the zone; 3 and 4 halve it
/// and let it drift, slowly or fast. Nothing to destroy: the quest clears itself when the time is up.
class Quest4 : public QuestBehaviour<Quest4> {
public:
  Ref<EnemiesManager> enemiesManager;
  Ref<LevelMainGame> levelMainGame;
  float sizeX = 30, sizeY = 36;  // the quest zone of variants 1 and 2
  float spawnDistance = 5;

  void DisableObj() override {}
  void StartQuest() override;
  void ClearQuest() override;
};

}  // namespace ember
