#pragma once

#include <functional>
#include <string>

#include "content/screens/lobby/LobbyScreens.h"
#include "core/BackButton.h"
#include "core/MainManager.h"
#include "core/SoundManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiProbe.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"
#include "ui/lobby/LobbyScreens.h"

namespace ember::test {

/// The real lobby scene, loaded by its build index, for a player with the given record, against a server
/// that never answers.
/// The player's record as the server gives it at the lobby's start.
struct LobbyPlayer {
  int stage = 0, stageLevel = 0, level = 1, food = 10;
  std::string firstMember = "hero_0";
  /// "11" for a player past the first hour, whom the guide leaves alone.
  std::string mainEvent = "11";
  /// Writes the device's store before the lobby loads.
  std::function<void(platform::Preferences&)> stored;
};

struct LobbyFixture {
  using Player = LobbyPlayer;

  testing_net::TemporaryPreferences prefs;
  platform::Files files{prefs.folder, platform::Files::FindAssets()};
  testing_net::FakeTransport transport;
  World world;
  UiEvents events{world};
  UiProbe probe{world};

  explicit LobbyFixture(Player player = Player(), int language = 0) {
    Services::Get() = Services{};
    Services::Get().files = &files;
    Services::Get().preferences = &prefs.store;
    prefs.store.SetInt("language", language);
    MainManager::transportOverride = &transport;
    MainManager& mm = MainManager::Instance();
    api::UserInfoClass& user = mm.records().userInfo;
    user.nickname = "Bramble";
    user.userLevel = std::to_string(player.level);
    user.goldPoint = "12900";
    user.meatPoint = std::to_string(player.food);
    user.meatMaxPoint = "30";
    user.stage = std::to_string(player.stage);
    user.stageLevel = std::to_string(player.stageLevel);
    user.mainEventStatus = player.mainEvent;
    if (player.stored) player.stored(prefs.store);
    mm.dataContainer().stagePage = -1;  // as the title leaves it
    firstMember = player.firstMember;
    // The team as the record has it: the lobby puts "hero_N" at the first position.
    if (firstMember.starts_with("hero_")) {
      api::CharInfoData member;
      member.charType = std::stoi(firstMember.substr(5)) + 1;
      member.charAttackType = "1000";
      user.characterInfoList = {member};
    }
    world.RegisterScene(2, "03.Main", [](World& w) { content::BuildLobbyScene(w); });
    // The battle and its maps, empty: what matters here is which of them the lobby asks for.
    world.RegisterScene(3, "04.MainGame", [](World&) {});
    for (int map : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17})
      world.RegisterScene(map, "Map" + std::to_string(map), [](World&) {});
    world.LoadScene(2);
    Frames(3);
  }
  ~LobbyFixture() {
    MainManager::ForceClose();
    SoundManager::ForceClose();
    MainManager::transportOverride = nullptr;
    Services::Get() = Services{};
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick();
  }
  LobbyScreens& Lobby() { return *world.FindObjectOfType<LobbyScreens>(); }
  DataContainer& Data() { return MainManager::Instance().dataContainer(); }
  /// Taps a control by name as a finger would, and lets a frame pass.
  bool Tap(std::string_view name) {
    const bool tapped = bool(probe.Tap(events, name));
    Frames(1);
    return tapped;
  }
  /// Whether the battle was entered, with this map.
  bool InBattleWithMap(int map) const { return world.ActiveSceneIndex() == 3 && world.IsSceneLoaded(map); }
  bool Shows(std::string_view fragment) const { return probe.FindText(fragment).has_value(); }
  void Back() {
    MainManager::Instance().backButton->EscapeClickButton();
    Frames(1);
  }

  std::string firstMember;
};

}  // namespace ember::test
