/*
 * Lets the battle screens be tested without a battle. The host answers the screens' questions from
 * plain fields and keeps a record of much of what they ask for. A test sets fields such as the
 * language or the coins, lets a screen act, and then reads the sums and lists. The fixture puts
 * the host and the canvas into one world, ready for the screens to be built on.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/screens/ingame/IngameScreens.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"
#include "platform/Files.h"
#include "ui/ingame/IngameHost.h"

namespace ember::test {

/// A host that reads the battle's text table itself and writes down what the screens ask of it.
class RecordingHost : public Behaviour<RecordingHost>, public IngameHost {
public:
  // The fields down to stageDataName are what a test sets for the screens to read; `paused` is
  // also changed by the screens' own calls.
  int language = 1, gameMode = 0, coins = 0, tutorialStep = 0;
  float infiniteTime = 0;
  bool won = false, paused = false, missionCleared = false, grantAds = true;
  std::string stageDataName;
  // From here on the fields record calls: speed and gold are summed, returns to the lobby are
  // counted, and sounds, reports and ads are listed in order.
  float speedAdded = 0;
  std::vector<Sound> sounds;
  std::vector<GameResultReport> reports;
  std::vector<int> ads;
  int gold = 0, lobbies = 0;
  std::function<void()> backAction;
  nlohmann::json texts;

  void OnCreate() override {
    auto file = platform::Files::Read(platform::Files::FindAssets() / "text/ingame.json");
    texts = nlohmann::json::parse(file.value_or("{}"));
  }
  void PlaySound(Sound sound) override { sounds.push_back(sound); }
  void StopMusic() override {}
  void SetMusicOn(bool) override {}
  void SetEffectsOn(bool) override {}
  int Language() const override { return language; }
  // Column 0 is Korean and column 1 English; any language other than 0 reads column 1. A row
  // outside the table throws.
  std::string Text(int row) const override {
    const int column = language == 0 ? 0 : 1;
    return texts["texts"].at(size_t(row)).at(size_t(column)).get<std::string>();
  }
  int GameMode() const override { return gameMode; }
  void PauseBattle() override { paused = true; }
  void ResumeBattle() override { paused = false; }
  void AddBattleSpeed(float step) override { speedAdded += step; }
  // Ignores the speed asked for and just ends the pause, as ResumeBattle does.
  void SetTestSpeed(float) override { paused = false; }
  bool IsBattleWon() const override { return won; }
  int CoinCount() const override { return coins; }
  float InfiniteTime() const override { return infiniteTime; }
  std::string StageDataName() const override { return stageDataName; }
  bool SelectedMissionCleared() const override { return missionCleared; }
  void ReturnToLobby() override { ++lobbies; }
  void ClearStage() override {}
  void QuitApp() override {}
  void AddGold(int amount) override { gold += amount; }
  void SendGameResult(const GameResultReport& report) override { reports.push_back(report); }
  // The reward runs inside this call, before it returns. With grantAds off, the ad is still listed
  // but no reward follows.
  void ShowRewardedAd(int code, std::function<void()> reward) override {
    ads.push_back(code);
    if (grantAds) reward();
  }
  // Holds just the latest action, which a test can call in place of a back press.
  void SetBackAction(std::function<void()> action) override { backAction = std::move(action); }
  bool TutorialFinished() const override { return true; }
  void SetTutorialPanelVisible(bool) override {}
  int TutorialStep() const override { return tutorialStep; }
  void TutorialCall() override {}
};

/// The five battle screens on one canvas of a world, with the event system, as the battle scene holds them.
struct IngameFixture {
  // The order of these members matters: they are made from top to bottom, and the others need the
  // world to exist. They are destroyed in reverse, so the world goes last.
  World world;
  UiEvents events{world};
  Object& canvas = MakeCanvas(world);
  RecordingHost& host = world.Create("Host").Add<RecordingHost>();

  // Static because it runs while the fixture's members are still being made; it works on the world
  // it is given and nothing else.
  static Object& MakeCanvas(World& world) {
    Object& object = world.Create("Canvas");
    object.Add<Canvas>();
    RectTransform::Of(object).Stretch();
    return object;
  }
};

}  // namespace ember::test
