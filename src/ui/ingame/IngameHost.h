#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// What was played, as the result screen sends it to the server with `SetGameResult`.
struct GameResultReport {
  std::string gameCode;  // "12" for a mission, "22" for infinite mode
  std::string stage = "0";
  std::string stageLevel = "0";
  std::string winlose = "0";  // "1" won, "2" lost, "0" infinite
  std::string gameTime = "0";
  std::string gameResource;  // the coins booked
  std::string gameData;
  bool operator==(const GameResultReport&) const = default;
};

/// What the battle's screens ask of the game around them: sound, texts, the pause manager and the battle
/// controller, the account's gold and the server, rewarded ads, the back key and the tutorial. A component of
/// the battle scene implements it; without one the screens still show and hide, and ask nothing.
class IngameHost {
public:
  enum class Sound { Click, LevelUp, BossAppear, GameOver };

  virtual ~IngameHost() = default;

  // Sound.
  virtual void PlaySound(Sound sound) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicOn(bool on) = 0;
  virtual void SetEffectsOn(bool on) = 0;

  // Words: the language index (0 Korean, 1 and 2 English) and the rows of the battle's text table.
  virtual int Language() const = 0;
  virtual std::string Text(int row) const = 0;

  // The battle.
  virtual int GameMode() const = 0;
  virtual void PauseBattle() = 0;
  virtual void ResumeBattle() = 0;
  /// The speed-up offer: the battle runs `step` faster from the next resume on.
  virtual void AddBattleSpeed(float step) = 0;
  /// The test speeds: 1 is the normal game speed; resumes the battle.
  virtual void SetTestSpeed(float speed) = 0;
  virtual bool IsBattleWon() const = 0;
  virtual int CoinCount() const = 0;
  virtual float InfiniteTime() const = 0;
  /// The name of the running stage's data ("Stage1_1 Data").
  virtual std::string StageDataName() const = 0;
  /// Whether the chosen stage was cleared before (or the run was sped up from the lobby).
  virtual bool SelectedMissionCleared() const = 0;
  virtual void ReturnToLobby() = 0;
  /// Ends the running stage as won (a test control).
  virtual void ClearStage() = 0;
  virtual void QuitApp() = 0;

  // The account and the server.
  virtual void AddGold(int gold) = 0;
  virtual void SendGameResult(const GameResultReport& report) = 0;
  /// Asks the ad service for reward `code`; `reward` runs once it is granted (at once without ads).
  virtual void ShowRewardedAd(int code, std::function<void()> reward) = 0;

  // The back key's battle action, and the tutorial's overlay.
  virtual void SetBackAction(std::function<void()> action) = 0;
  virtual bool TutorialFinished() const = 0;
  virtual void SetTutorialPanelVisible(bool visible) = 0;
  virtual int TutorialStep() const = 0;
  virtual void TutorialCall() = 0;
};

}  // namespace ember
