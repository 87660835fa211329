#pragma once
#include <string>

#include "battle/BattleScreens.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "ui/ingame/IngameHost.h"

namespace ember {

class UI_Ingame;

/// The end of a battle: "WIN" or "LOSE", the time survived, the enemies slain and the coins, and two ways back
/// to the lobby: Complete books the coins, the rewarded ad doubles them. Either reports the run to the server
/// once; the server's reply takes the player back to the lobby.
class UI_GameResult : public Behaviour<UI_GameResult>, public BattleResultScreen {
public:
  static constexpr int kDoubleCoinsAd = 9998;

  Ref<Object> all_GameResult, IgnorePanel, resultImage, button_2x, button_Complete;
  Ref<Label> textResult;
  std::string messageWin = "WIN", messageGameOver = "LOSE";
  Ref<Label> text_SurvivalTime, text_EnemiesKilled, text_Gold;
  Ref<Object> reward_Gold, reward_Rune;
  int winSelectedStage = 0, winSelectedStageLevel = 0, winTotalSeconds = 0;
  std::string winGoldCount;
  Ref<IngameHost> host;
  Ref<UI_Ingame> uI_Ingame;

  void Init_UI_GameResult();
  void Enable_GameResult(bool isOn);
  bool IsOpen() const;
  void PrintTextResult_WIN() override;
  void PrintTextResult_GameOver() override;
  /// What a won run reports: seconds played, stage and level, and the coins at the win.
  void SetWinReport(int totalSeconds, int stage, int stageLevel, const std::string& gold) override;
  void Start_UI_GameResult() override;
  void UpdateSurvivalTime();
  void UpdateReward();
  void UpdateGold();
  void UpdateEnemyValue();
  void ClickButton_Complete();
  void ClickButton_AD2x();
  void Callback_AfterWatchAD_AD2X();

  /// The report of this run with `coins` booked.
  GameResultReport Report(int coins) const;
  bool HasReported() const { return reported_; }

private:
  /// Books the coins and sends the report, once per battle.
  void Finish(int coinFactor);
  bool IsWon() const { return textResult && textResult->text == messageWin; }
  bool IsLost() const { return textResult && textResult->text == messageGameOver; }
  bool outcomeKnown_ = false;
  bool reported_ = false;
};

}  // namespace ember
