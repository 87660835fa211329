#pragma once
#include "engine/scene/World.h"

namespace ember {

class Enemy;
class GameManager;
class LevelMainGame;
class Pathfinder;

/// The cow mode's numbers: the herds' and the boss's stats from the player's stage and the server's stage
/// constants, the fleeing goblin's tuning, and the reinforce tickets that the cow king leaves.
class CowModeManager : public Behaviour<CowModeManager> {
public:
  Ref<LevelMainGame> levelMainGame;
  Ref<GameManager> gm;
  int currentStage = 1;     // s
  int currentStageSub = 1;  // t
  int monServerX = 0, monServerY = 0, monServerZ = 0, monServerA = 0, monServerB = 0;
  int bossServerX = 0, bossServerY = 0, bossServerZ = 0, bossServerA = 0, bossServerB = 0;
  int monAttack = 0, monDefence = 0, monHp = 0;
  int bossAttack = 0, bossDefence = 0, bossHp = 0;  // nothing reads the boss's attack and defence yet
  int reinforceTicket = 0;
  Ref<Enemy> cowGoblinEnemy;
  Ref<Pathfinder> cowGoblinPath;  // the goblin's path mover
  int cowGoblinDefensive = 0;
  float cowGoblinSpeed = 0.5f;  // tenths of a world unit per frame

  void OnFirstFrame() override;
  void InitCowMode();
  void SetReinforceTicket(int num) { reinforceTicket += num; }
};

}  // namespace ember
