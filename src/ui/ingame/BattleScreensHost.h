#pragma once
#include "data/LanguageData.h"
#include "engine/scene/World.h"
#include "net/ReplyScreens.h"
#include "ui/ingame/IngameHost.h"

namespace ember {

class LevelMainGame;
class UI_GameResult;
class UI_Ingame;
class UI_Pause;
class UI_SettingMainGame;
class UI_WeaponSelect;

/// The battle's screens' way to the rest of the game: the sound manager, the language, the battle controller
/// and its pause manager, the account's gold, the server client, the ads, the back key and the tutorial. It
/// readies the screens at the battle's start and takes the player back to the lobby once the server has the
/// result.
class BattleScreensHost : public Behaviour<BattleScreensHost>, public IngameHost, public BattleHooks {
public:
  Ref<UI_Ingame> uI_Ingame;
  Ref<UI_WeaponSelect> uI_WeaponSelect;
  Ref<UI_Pause> uI_Pause;
  Ref<UI_SettingMainGame> uI_SettingMainGame;
  Ref<UI_GameResult> uI_GameResult;
  LanguageData texts;

  /// Reads the battle's text table; the builders ask for its words before the scene's objects are created.
  void LoadTexts();
  void OnCreate() override;
  void OnFirstFrame() override;

  void PlaySound(Sound sound) override;
  void StopMusic() override;
  void SetMusicOn(bool on) override;
  void SetEffectsOn(bool on) override;
  int Language() const override;
  std::string Text(int row) const override { return texts.GetText(row); }
  int GameMode() const override;
  void PauseBattle() override;
  void ResumeBattle() override;
  void AddBattleSpeed(float step) override;
  void SetTestSpeed(float speed) override;
  bool IsBattleWon() const override;
  int CoinCount() const override;
  float InfiniteTime() const override;
  std::string StageDataName() const override;
  bool SelectedMissionCleared() const override;
  /// Both the pause screen's way out and the server's answer to the result.
  void ReturnToLobby() override;
  void ClearStage() override;
  void QuitApp() override;
  void AddGold(int gold) override;
  void SendGameResult(const GameResultReport& report) override;
  void ShowRewardedAd(int code, std::function<void()> reward) override;
  void SetBackAction(std::function<void()> action) override;
  bool TutorialFinished() const override;
  void SetTutorialPanelVisible(bool visible) override;
  int TutorialStep() const override;
  void TutorialCall() override;

private:
  static LevelMainGame* Battle();
};

}  // namespace ember
