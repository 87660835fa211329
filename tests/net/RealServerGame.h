#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/LevelLogo.h"
#include "core/LevelMain.h"
#include "core/LevelTitle.h"
#include "core/MainManager.h"
#include "engine/Services.h"
#include "engine/util/Errors.h"
#include "net/ApiHarness.h"
#include "net/CallApiManager.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "server/GameServer.h"

namespace ember::testing_net {

/// The real client, from the logo on, against the real game server over loopback HTTP, in a fresh data folder.
class RealServerGame : public ::testing::Test {
protected:
  World world;
  TemporaryPreferences store;
  platform::Files files{store.folder, platform::Files::FindAssets()};
  platform::Settings settings;
  platform::Http http;
  platform::DeviceInfo device{"en", "test", "1"};
  std::unique_ptr<server::GameServer> server;

  void SetUp() override {
    Errors::Reset();
    // The shipped settings, pass phrases and all; the server is given the same first phrase.
    settings = platform::Settings::Load(files.Asset("settings/emberguard.conf"), store.folder / "none.conf");
    Services& services = Services::Get();
    services = Services{};
    services.preferences = &store.store;
    services.files = &files;
    services.settings = &settings;
    services.http = &http;
    services.device = &device;
    world.RegisterScene(0, "01.Logo", [](World& w) { w.Create("LevelLogo").Add<LevelLogo>(); });
    world.RegisterScene(1, "02.Title", [](World& w) { w.Create("LevelTitle").Add<LevelTitle>(); });
    world.RegisterScene(2, "03.Main", [this](World& w) { BuildLobby(w); });
  }
  void TearDown() override {
    MainManager::ForceClose();
    Services::Get() = Services{};
    if (server) server->Stop();
  }
  /// The lobby scene; a test that needs its screens builds them here too.
  virtual void BuildLobby(World& w) { w.Create("LevelMain").Add<LevelMain>(); }

  /// Port 0 takes a free one.
  void StartServer(int port) {
    server::GameServerConfig config;
    config.database = store.folder / "server.db";
    config.port = port;
    config.tables = files.Asset("tables");
    config.settings.passPhrase = settings.Get("cipher.decrypt_pass_phrase");
    server = std::make_unique<server::GameServer>(config);
    server->Start();
  }
  /// Plays frames, polling the network, until `done` holds or `seconds` of game time pass.
  bool Play(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      http.Poll();
      world.Tick();
      if (done()) return true;
      if (http.Running() > 0) http.Wait(2);
    }
    return false;
  }
  CallApiManager& Client() { return *MainManager::Instance().callApiManager; }
};

}  // namespace ember::testing_net
