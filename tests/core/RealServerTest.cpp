#include <unistd.h>

#include "core/LevelLogo.h"
#include "core/LevelMain.h"
#include "core/LevelTitle.h"
#include "core/MainManager.h"
#include "core/Popups.h"
#include "engine/Services.h"
#include "engine/util/Errors.h"
#include "net/ApiHarness.h"
#include "net/CallApiManager.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "server/GameServer.h"

namespace ember {
namespace {

/// The real client against the real game server over loopback HTTP, from the logo on.
class RealServerTest : public ::testing::Test {
protected:
  World world;
  testing_net::TemporaryPreferences store;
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
    world.RegisterScene(2, "03.Main", [](World& w) { w.Create("LevelMain").Add<LevelMain>(); });
  }
  void TearDown() override {
    MainManager::ForceClose();
    Services::Get() = Services{};
    if (server) server->Stop();
  }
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

class RealServer : public RealServerTest, public ::testing::WithParamInterface<int> {};

TEST_P(RealServer, ANewPlayerReachesTheLobbyWithEveryTable) {
  StartServer(0);
  http.DelayReplies(GetParam());
  Services::Get().serverAddress = server->ApiAddress();
  world.LoadScene(0);
  ASSERT_TRUE(Play([&] { return world.ActiveSceneName() == "03.Main"; }, 120));
  ASSERT_TRUE(Play([&] { return !MainManager::Instance().dataContainer().runeInfoList.empty(); }, 60));
  MainManager& mm = MainManager::Instance();
  EXPECT_EQ(Client().iLoadingCountNow, 7);
  EXPECT_FALSE(mm.dataContainer().characterInfoList.empty());
  EXPECT_FALSE(mm.tables->weaponContainer.weaponInfoList.empty());
  EXPECT_FALSE(mm.tables->shopContainer.productList.empty());
  EXPECT_FALSE(mm.tables->charmContainer.charmInfoList.empty());
  EXPECT_FALSE(mm.tables->relicContainer.relicDataList.empty());
  EXPECT_FALSE(Client().sSecureCode.empty());
  EXPECT_LE(std::abs(mm.records().iNowTimeGapSec), 2);  // one machine, one clock
  EXPECT_FALSE(store.store.GetString("uuid").empty());
  EXPECT_FALSE(mm.popupServerError->shown);
  EXPECT_EQ(Errors::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Latencies, RealServer, ::testing::Values(0, 5, 90));

TEST_F(RealServerTest, SevenRetriesWhileTheServerIsDownThenItsReturnIsHeard) {
  // A free port with nobody listening yet.
  StartServer(0);
  const int port = server->Port();
  const std::string address = server->ApiAddress();
  server->Stop();
  server.reset();
  Services::Get().serverAddress = address;
  world.LoadScene(0);
  ASSERT_TRUE(Play([&] { return world.ActiveSceneName() == "02.Title"; }, 5));
  ASSERT_TRUE(Play([&] { return Client().iReConnectTry == 3; }, 30));
  EXPECT_TRUE(MainManager::Instance().popLoading->Owner().ActiveSelf());

  // Back before the last retry: the chain goes on as if nothing happened.
  StartServer(port);
  ASSERT_TRUE(Play([&] { return world.ActiveSceneName() == "03.Main"; }, 120));
  EXPECT_FALSE(MainManager::Instance().popupServerError->shown);
  EXPECT_FALSE(MainManager::Instance().popLoading->Owner().ActiveSelf());

  // Down again for good, once the lobby's own requests are answered: seven retries three seconds apart, then
  // the fatal pop-up.
  ASSERT_TRUE(Play([&] { return !MainManager::Instance().dataContainer().runeInfoList.empty(); }, 60));
  ASSERT_TRUE(Play([&] { return http.Running() == 0; }, 10));
  server->Stop();
  Client().apiCallData.apiType = "GetUserInfo";
  Client().apiCallData.senderName = "AfterPurchase";
  Client().Chain();
  ASSERT_TRUE(Play([&] { return Client().iReConnectTry == 7; }, 30));
  EXPECT_FALSE(MainManager::Instance().popupServerError->shown);
  ASSERT_TRUE(Play([&] { return MainManager::Instance().popupServerError->shown; }, 10));
  EXPECT_THAT(MainManager::Instance().popupServerError->message, ::testing::EndsWith("\n(-123456)"));
  EXPECT_EQ(Client().iReConnectTry, 0);
}

}  // namespace
}  // namespace ember
