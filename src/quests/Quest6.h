#pragma once
#include <vector>

#include "quests/QuestBase.h"
#include "quests/actors/ChessBoard.h"

namespace ember {

class Enemy;

/// Catch the goblins that wander about the quest and run off with the loot. Variants: 1 one goblin, 2 three,
/// 3 three on a burning chess board, 4 ten on the board.
class Quest6 : public QuestBehaviour<Quest6> {
public:
  Ref<Object> allObjects;
  Ref<Object> goblinPrefab;
  std::vector<Ref<Enemy>> goblinList;
  int goblinCount = 0;  // goblins alive
  int goblinMaxCount = 1;
  ChessBoard board;
  float changeTime = 5;
  glm::vec2 playerPos{0, 0};

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnFrame() override;
  void OnTargetDied(Enemy& target) override;
  void SlainGoblin();
  void CopyGoblin();
};

}  // namespace ember
