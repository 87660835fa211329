#pragma once
#include "platform/Color.h"
#include "quests/QuestBase.h"
#include "quests/actors/ChessBoard.h"

namespace ember {

class Enemy;

/// Survive the burning board: for 120 s the field is a chess board whose colours take turns to burn, every
/// 5 s in variant 1 and every 3 s after; variant 3 lays a 6 by 6 board of large plates, and variant 4 sets a
/// devil statue beside it. The quest clears itself when the time is up.
class Quest8 : public QuestBehaviour<Quest8> {
public:
  Ref<Object> allObjects;
  ChessBoard board;
  Ref<Enemy> devilStatue;
  float changeTime = 5;
  platform::Color burnColor{0.5f, 0.2f, 0.2f, 1};

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
};

}  // namespace ember
