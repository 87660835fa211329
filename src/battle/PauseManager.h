#pragma once

#include "engine/scene/World.h"

namespace ember {

/// Pauses and resumes the battle. Resuming returns to the game speed: 1, or 1.5 after the lobby's speed-up.
class PauseManager : public Behaviour<PauseManager> {
public:
  bool isdebugingModeSpeed = false;
  float debugingSpeed = 1;
  bool isPaused = false;

  int Priority() const override;
  void OnFirstFrame() override;
  void PauseGame();
  void UnPauseGame();
};

class PlayerWinManager;
class StageTime;

/// The win report: the stage time rounded to whole seconds, the stage and level and the coins, handed to the
/// result screen, which reports them to the server.
class PlayerWinManager : public Behaviour<PlayerWinManager> {
public:
  Ref<PauseManager> pauseManager;
  Ref<StageTime> stageTime;

  void Win();
};

}  // namespace ember
