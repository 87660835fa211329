#pragma once

#include <string>

namespace ember {

/// The head-up display as the battle drives it: the rush banner, the phase icons, the coin total, the quest
/// message, the pause button and the stage slider. The in-game screens implement it.
class IngameHud {
public:
  enum class Phase { Quest, MiddleBoss, FinalBoss };
  virtual ~IngameHud() = default;

  bool isTimeSliderLock = false;  // the stage slider stands still while a boss is up

  virtual void ShowRushMessage() = 0;
  /// Grey while the phase is ahead, white once it is done.
  virtual void SetPhaseDone(Phase phase, bool done) = 0;
  virtual void SetCoinsText(int coins) = 0;
  virtual void ShowQuestMessage(const std::string& text) = 0;
  virtual void HideQuestMessage() = 0;
  virtual void SetPauseButtonVisible(bool visible) = 0;
  virtual void SetStageSliderVisible(bool visible) = 0;
  /// As the pause button: its click, the pause and the pause screen.
  virtual void ClickButton_Pause() = 0;
};

/// The result screen as the battle's end drives it.
class BattleResultScreen {
public:
  virtual ~BattleResultScreen() = default;
  /// Opens the screen; a lost battle is paused by it, a won one already is.
  virtual void Start_UI_GameResult() = 0;
  virtual void PrintTextResult_WIN() = 0;
  /// Shows the loss and plays its sound.
  virtual void PrintTextResult_GameOver() = 0;
  /// What a won run reports: seconds played, stage and level, coins collected.
  virtual void SetWinReport(int totalSeconds, int stage, int stageLevel, const std::string& gold) = 0;
};

}  // namespace ember
